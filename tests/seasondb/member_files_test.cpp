// The pool's member list and pick files.

#include "seasondb/member_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace {

const std::string kZeros(45, '0');

std::string CrLf(const std::vector<std::string>& lines) { return JoinLines(lines); }

TEST(MemberNames, StoredLowerCaseWithOtherCharactersKept) {
  EXPECT_EQ(StoredMemberName("John SMITH"), "john smith");
  EXPECT_EQ(StoredMemberName("Mary-Ann O'Neil 3rd"), "mary-ann o'neil 3rd");
  EXPECT_EQ(StoredMemberName("\xc4ngel Z"), "\xc4ngel z") << "bytes outside A-Z stay";
}

TEST(MemberNames, FileNameRule) {
  struct Case {
    const char* name;
    const char* file;
  };
  for (const Case& c : {Case{"john smith", "ohn_smit.dat"}, Case{"al li", "xal_lixx.dat"},
                        Case{"j smith", "xxj_smit.dat"}, Case{"john s", "ohn_sxxx.dat"},
                        Case{" smith", "xxx_smit.dat"}, Case{"mary ann smith", "ary_ann .dat"},
                        Case{"john ", "ohn_xxxx.dat"}, Case{"nospace", "ace_xxxx.dat"},
                        Case{"", "xxx_xxxx.dat"}}) {
    const std::string file = MemberFileName(c.name);
    EXPECT_EQ(file, c.file) << "'" << c.name << "'";
    EXPECT_EQ(file.size(), 12u) << "'" << c.name << "'";
  }
}

TEST(MemberNames, DisplayAndInitials) {
  EXPECT_EQ(DisplayMemberName("john smith"), "John Smith");
  EXPECT_EQ(DisplayMemberName("al li"), "Al Li");
  EXPECT_EQ(DisplayMemberName("mary ann smith"), "Mary Ann smith");
  EXPECT_EQ(DisplayMemberName("john "), "John ");
  EXPECT_EQ(MemberInitials("john smith"), "js ");
  EXPECT_EQ(MemberInitials(" smith"), " s ");
  EXPECT_EQ(MemberInitials(""), "   ");
}

TEST(MemberNames, NewMemberChecks) {
  const std::vector<std::string> list = {"Pool Members", "john smith", "al li"};
  struct Case {
    const char* name;
    NewMemberCheck expected;
  };
  for (const Case& c : {Case{"mary jones", NewMemberCheck::Accepted},
                        Case{"johnsmith", NewMemberCheck::NoBlank},
                        Case{"", NewMemberCheck::NoBlank},
                        Case{"john smith", NewMemberCheck::AlreadyListed},
                        Case{"john smithson", NewMemberCheck::SharedPickFile},
                        Case{"xal lixx", NewMemberCheck::SharedPickFile},
                        Case{"a/b c", NewMemberCheck::BadCharacter},
                        Case{"ab c\\d", NewMemberCheck::BadCharacter},
                        Case{"ab c\td", NewMemberCheck::BadCharacter},
                        Case{"pool members", NewMemberCheck::Accepted}}) {
    EXPECT_EQ(CheckNewMember(c.name, list), c.expected) << "'" << c.name << "'";
  }
}

TEST(MemberList, HeaderOnlyIsAnEmptyPool) {
  TempInstall install;
  install.WriteData("users.dat", EmptyMemberList());
  const auto names = ReadMemberNames();
  ASSERT_TRUE(names.ok());
  EXPECT_TRUE(names.value().empty());
}

TEST(MemberList, AppendAndRemoveKeepOrderAndHeader) {
  TempInstall install;
  install.WriteData("users.dat", {"Pool Members", "ann a", "bob b", "cy c"});
  ASSERT_TRUE(AppendMember("dee d").ok());
  EXPECT_EQ(ReadBytes(install.Data("users.dat")),
            CrLf({"Pool Members", "ann a", "bob b", "cy c", "dee d"}));

  ASSERT_TRUE(RemoveMemberLine(1).ok());
  EXPECT_EQ(ReadBytes(install.Data("users.dat")), CrLf({"Pool Members", "bob b", "cy c", "dee d"}));
  ASSERT_TRUE(RemoveMemberLine(3).ok());
  EXPECT_EQ(ReadBytes(install.Data("users.dat")), CrLf({"Pool Members", "bob b", "cy c"}));
  ASSERT_TRUE(RemoveMemberLine(3).ok()) << "no such member: nothing changes";
  ASSERT_TRUE(RemoveMemberLine(0).ok());
  EXPECT_EQ(ReadBytes(install.Data("users.dat")), CrLf({"Pool Members", "bob b", "cy c"}));

  const auto name = ReadMemberName(2);
  ASSERT_TRUE(name.ok());
  EXPECT_EQ(name.value(), "cy c");
  EXPECT_FALSE(Exists(install.Work("temp"))) << "the temporary file is consumed";
}

TEST(MemberList, MissingFileIsAFileError) {
  TempInstall install;
  EXPECT_FALSE(ReadMemberNames().ok());
  EXPECT_FALSE(AppendMember("a b").ok());
  EXPECT_FALSE(Exists(install.Data("users.dat")));
}

TEST(PickFiles, CreatedWith25ZeroLinesReplacingAnOldFile) {
  TempInstall install;
  install.WriteData("ohn_smit.dat", {"old", "picks"});
  ASSERT_TRUE(CreatePickFile("john smith").ok());
  EXPECT_EQ(ReadBytes(install.Data("ohn_smit.dat")), CrLf(std::vector<std::string>(25, kZeros)));
  const auto week = ReadWeekPicks("john smith", 7);
  ASSERT_TRUE(week.ok());
  EXPECT_EQ(week.value(), kZeros);
}

TEST(PickFiles, ReplacingAWeekKeepsTheOtherLines) {
  TempInstall install;
  std::vector<std::string> lines;
  for (int w = 1; w <= 25; ++w) lines.push_back(std::string(43, '0') + (w < 10 ? "0" : "") + std::to_string(w));
  install.WriteData("xal_lixx.dat", lines);
  const std::string picks = "051" + std::string(39, '0') + "302";
  for (const int week : {1, 25}) {
    ASSERT_TRUE(ReplaceWeekPicks("al li", week, picks).ok()) << week;
    std::vector<std::string> expected = lines;
    expected[static_cast<std::size_t>(week - 1)] = picks;
    EXPECT_EQ(ReadBytes(install.Data("xal_lixx.dat")), CrLf(expected)) << week;
    lines = expected;
  }
  ASSERT_TRUE(ReplaceWeekPicks("al li", 26, picks).ok());
  EXPECT_EQ(ReadBytes(install.Data("xal_lixx.dat")), CrLf(lines)) << "week 26 writes nothing";
  EXPECT_FALSE(Exists(install.Work("temp")));
}

TEST(PickFiles, ShortLinesReadAsZerosAndMissingFilesFail) {
  TempInstall install;
  install.WriteData("ohn_smit.dat", {"0511", ""});
  const auto week1 = ReadWeekPicks("john smith", 1);
  ASSERT_TRUE(week1.ok());
  EXPECT_EQ(week1.value(), "0511" + std::string(41, '0'));
  const auto week9 = ReadWeekPicks("john smith", 9);
  ASSERT_TRUE(week9.ok());
  EXPECT_EQ(week9.value(), kZeros);

  EXPECT_FALSE(ReadWeekPicks("mary jones", 1).ok());
  EXPECT_FALSE(ReplaceWeekPicks("mary jones", 1, kZeros).ok());
  EXPECT_FALSE(Exists(install.Data("ary_jone.dat")));
}

TEST(PickFiles, EraseRemovesTheFileAndAGoneFileIsNoFailure) {
  TempInstall install;
  ASSERT_TRUE(CreatePickFile("john smith").ok());
  ASSERT_TRUE(ErasePickFile("john smith").ok());
  EXPECT_FALSE(Exists(install.Data("ohn_smit.dat")));
  EXPECT_TRUE(ErasePickFile("john smith").ok());
}

}  // namespace
