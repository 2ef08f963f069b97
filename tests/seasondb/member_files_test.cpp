// The pool's member list and pick files.

#include "seasondb/member_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fault_support.h"
#include "test_support.h"

namespace {

// A week without picks. Missing weeks, and weeks of a missing file, read back as this same text.
const std::string kZeros(45, '0');

// Builds the bytes a file is expected to hold. Comparing them with ReadBytes checks the line ends
// as well as the text, which a comparison of split lines would miss.
std::string CrLf(const std::vector<std::string>& lines) {
  return JoinLines(lines);
}

TEST(MemberNames, StoredLowerCaseWithOtherCharactersKept) {
  EXPECT_EQ(StoredMemberName("John SMITH"), "john smith");
  EXPECT_EQ(StoredMemberName("Mary-Ann O'Neil 3rd"), "mary-ann o'neil 3rd");
  // The hex escape stops at c4 only because n is no hex digit; a following letter from a to f
  // would become part of it.
  EXPECT_EQ(StoredMemberName("\xc4ngel Z"), "\xc4ngel z") << "bytes outside A-Z stay";
}

TEST(MemberNames, FileNameRule) {
  struct Case {
    const char* name;
    const char* file;
  };
  // The name is split at its first blank. The last three characters before it are padded with x on
  // the left, the first four after it with x on the right: "al li" gives "xal" and "lixx". A
  // second blank is an ordinary character, as in "ary_ann .dat", and a name without a blank has an
  // empty second part.
  for (const Case& c :
       {Case{"john smith", "ohn_smit.dat"}, Case{"al li", "xal_lixx.dat"},
        Case{"j smith", "xxj_smit.dat"}, Case{"john s", "ohn_sxxx.dat"},
        Case{" smith", "xxx_smit.dat"}, Case{"mary ann smith", "ary_ann .dat"},
        Case{"john ", "ohn_xxxx.dat"}, Case{"nospace", "ace_xxxx.dat"}, Case{"", "xxx_xxxx.dat"}}) {
    const std::string file = MemberFileName(c.name);
    EXPECT_EQ(file, c.file) << "'" << c.name << "'";
    // 3 characters, the underscore, 4 characters and ".dat" make 12.
    EXPECT_EQ(file.size(), 12u) << "'" << c.name << "'";
  }
}

TEST(MemberNames, DisplayAndInitials) {
  EXPECT_EQ(DisplayMemberName("john smith"), "John Smith");
  EXPECT_EQ(DisplayMemberName("al li"), "Al Li");
  // Only the first character and the one after the first blank are raised, so a third word stays
  // in lower case.
  EXPECT_EQ(DisplayMemberName("mary ann smith"), "Mary Ann smith");
  EXPECT_EQ(DisplayMemberName("john "), "John ");
  EXPECT_EQ(MemberInitials("john smith"), "js ");
  // The initials are the first character, the one after the first blank, and a blank to fill three
  // places. Here the first character is itself the blank.
  EXPECT_EQ(MemberInitials(" smith"), " s ");
  EXPECT_EQ(MemberInitials(""), "   ");
}

TEST(MemberNames, NewMemberChecks) {
  // The first entry is the header, and "pool members" below is accepted although it differs from
  // it only in case.
  const std::vector<std::string> list = {"Pool Members", "john smith", "al li"};
  struct Case {
    const char* name;
    NewMemberCheck expected;
  };
  // Different names can lead to one pick file, which is why comparing names is not enough. "john
  // smithson" gives ohn_smit.dat like "john smith", and "xal lixx" spells out the padding of "al
  // li". "malcom pickford" gives com_pick.dat, a file that is no member's.
  for (const Case& c :
       {Case{"mary jones", NewMemberCheck::Accepted}, Case{"johnsmith", NewMemberCheck::NoBlank},
        Case{"", NewMemberCheck::NoBlank}, Case{"john smith", NewMemberCheck::AlreadyListed},
        Case{"john smithson", NewMemberCheck::SharedPickFile},
        Case{"xal lixx", NewMemberCheck::SharedPickFile},
        Case{"a/b c", NewMemberCheck::BadCharacter}, Case{"ab c\\d", NewMemberCheck::BadCharacter},
        Case{"ab c\td", NewMemberCheck::BadCharacter},
        Case{"pool members", NewMemberCheck::Accepted},
        // Pick file names of files the system keeps or that are already there.
        Case{"malcom pickford", NewMemberCheck::KeptFile},
        Case{"com pick", NewMemberCheck::KeptFile}, Case{"tom note", NewMemberCheck::OtherFile}}) {
    const std::vector<std::string> taken = {"tom_note.dat", "01_stat.dat"};
    EXPECT_EQ(CheckNewMember(c.name, list, taken), c.expected) << "'" << c.name << "'";
  }
  for (const char* kept : {"com_pick.dat", "users.dat", "schedule.dat", "football.dat",
                           "history.dat", "temp.dat", "update.dat", "00_stat.dat", "99_stat.dat"}) {
    EXPECT_TRUE(IsKeptDataFile(kept)) << kept;
  }
  EXPECT_FALSE(IsKeptDataFile("ohn_smit.dat"));
  // The kept statistics names need two digits before "_stat.dat"; a letter in the first place
  // makes it an ordinary name.
  EXPECT_FALSE(IsKeptDataFile("a1_stat.dat"));
}

// The files in the data folder decide as well: any that is no listed
// member's is taken, except a pick file of zeros left by a stopped add.
TEST(MemberNames, NewMemberChecksOnDisk) {
  TempInstall install;
  install.WriteData("users.dat", {"Pool Members", "john smith"});
  install.WriteData("com_pick.dat", std::vector<std::string>(25, "011" + std::string(42, '0')));
  install.WriteData("ohn_smit.dat", EmptyPickFile(kClassicLeague));
  install.WriteData("ary_jone.dat", {"a note of mine"});
  auto old_picks = EmptyPickFile(kClassicLeague);
  old_picks[0] = "051" + std::string(42, '0');
  install.WriteData("xal_lixx.dat", old_picks);  // last season's picks of an unlisted member
  install.WriteData("xxb_bbbb.dat",
                    EmptyPickFile(kClassicLeague));  // left by an add that was stopped
  struct Case {
    const char* name;
    NewMemberCheck expected;
  };
  for (const Case& c :
       {Case{"malcom pickford", NewMemberCheck::KeptFile},
        Case{"mary jones", NewMemberCheck::OtherFile}, Case{"al li", NewMemberCheck::OtherFile},
        Case{"b bbbb", NewMemberCheck::Accepted}, Case{"sue storm", NewMemberCheck::Accepted},
        Case{"john smithers", NewMemberCheck::SharedPickFile}}) {
    const auto check = CheckNewMemberOnDisk(c.name);
    ASSERT_TRUE(check.ok());
    EXPECT_EQ(check.value(), c.expected) << c.name;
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

  // Members are numbered from 1 after the header, and those behind a removed one move up. After
  // this call "dee d" is number 3, and after the next one number 3 no longer exists.
  ASSERT_TRUE(RemoveMemberLine(1).ok());
  EXPECT_EQ(ReadBytes(install.Data("users.dat")), CrLf({"Pool Members", "bob b", "cy c", "dee d"}));
  ASSERT_TRUE(RemoveMemberLine(3).ok());
  EXPECT_EQ(ReadBytes(install.Data("users.dat")), CrLf({"Pool Members", "bob b", "cy c"}));
  ASSERT_TRUE(RemoveMemberLine(3).ok()) << "no such member: nothing changes";
  // 0 would be the header's place; the call succeeds and leaves the header alone.
  ASSERT_TRUE(RemoveMemberLine(0).ok());
  EXPECT_EQ(ReadBytes(install.Data("users.dat")), CrLf({"Pool Members", "bob b", "cy c"}));

  const auto name = ReadMemberName(2);
  ASSERT_TRUE(name.ok());
  EXPECT_EQ(name.value(), "cy c");
  EXPECT_FALSE(Exists(install.Work("temp"))) << "the temporary file is consumed";
}

// An empty users.dat is an empty pool, and a member added to it is listed
// under the header; bare CR line ends part the names too.
TEST(MemberList, EmptyFileAndBareCrLineEnds) {
  TempInstall install;
  WriteBytes(install.Data("users.dat"), "");
  ASSERT_TRUE(ReadMemberNames().ok());
  EXPECT_TRUE(ReadMemberNames().value().empty());
  ASSERT_TRUE(AddMember(kClassicLeague, "ann a").ok());
  EXPECT_EQ(ReadBytes(install.Data("users.dat")), CrLf({"Pool Members", "ann a"}));

  WriteBytes(install.Data("users.dat"), "Pool Members\rann a\rbob b\r\ncy c");
  EXPECT_EQ(OrStop(ReadMemberNames()), (std::vector<std::string>{"ann a", "bob b", "cy c"}));
  ASSERT_TRUE(RemoveMemberLine(2).ok());
  EXPECT_EQ(ReadBytes(install.Data("users.dat")), CrLf({"Pool Members", "ann a", "cy c"}));
}

// An empty line names no member: not at the end of the file, not between
// two names. Member numbers count the members alone, and a change writes
// the list back without the empty lines.
TEST(MemberList, EmptyLinesAreNoMembers) {
  TempInstall install;
  WriteBytes(install.Data("users.dat"), "Pool Members\r\nann a\r\n\r\nbob b\r\n\r\n");
  EXPECT_EQ(OrStop(ReadMemberNames()), (std::vector<std::string>{"ann a", "bob b"}));
  EXPECT_EQ(OrStop(ReadMemberName(2)), "bob b");
  EXPECT_EQ(OrStop(ReadMemberName(3)), "");
  EXPECT_EQ(MemberNames(std::vector<std::string>{"Pool Members", "", "cy c", ""}),
            std::vector<std::string>{"cy c"});
  ASSERT_TRUE(AddMember(kClassicLeague, "cy c").ok());
  EXPECT_EQ(ReadBytes(install.Data("users.dat")), CrLf({"Pool Members", "ann a", "bob b", "cy c"}));
  WriteBytes(install.Data("users.dat"), "Pool Members\r\n\r\nann a\r\nbob b\r\n");
  ASSERT_TRUE(RemoveMember(2).ok());
  EXPECT_EQ(ReadBytes(install.Data("users.dat")), CrLf({"Pool Members", "ann a"}));
}

TEST(MemberList, MissingFileIsAFileError) {
  TempInstall install;
  EXPECT_FALSE(ReadMemberNames().ok());
  EXPECT_FALSE(AppendMember("a b").ok());
  // A failed append must not start a new list in place of the missing one.
  EXPECT_FALSE(Exists(install.Data("users.dat")));
}

TEST(PickFiles, CreatedWith25ZeroLinesReplacingAnOldFile) {
  TempInstall install;
  install.WriteData("ohn_smit.dat", {"old", "picks"});
  ASSERT_TRUE(CreatePickFile(kClassicLeague, "john smith").ok());
  EXPECT_EQ(ReadBytes(install.Data("ohn_smit.dat")), CrLf(std::vector<std::string>(25, kZeros)));
  const auto week = ReadWeekPicks(kClassicLeague, "john smith", 7);
  ASSERT_TRUE(week.ok());
  EXPECT_EQ(week.value(), kZeros);
}

TEST(PickFiles, ReplacingAWeekKeepsTheOtherLines) {
  TempInstall install;
  std::vector<std::string> lines;
  for (int w = 1; w <= 25; ++w)
    lines.push_back(std::string(43, '0') + (w < 10 ? "0" : "") + std::to_string(w));
  install.WriteData("xal_lixx.dat", lines);
  const std::string picks = "051" + std::string(39, '0') + "302";
  for (const int week : {1, 25}) {
    ASSERT_TRUE(ReplaceWeekPicks(kClassicLeague, "al li", week, picks).ok()) << week;
    std::vector<std::string> expected = lines;
    expected[static_cast<std::size_t>(week - 1)] = picks;
    EXPECT_EQ(ReadBytes(install.Data("xal_lixx.dat")), CrLf(expected)) << week;
    lines = expected;
  }
  ASSERT_TRUE(ReplaceWeekPicks(kClassicLeague, "al li", 26, picks).ok());
  EXPECT_EQ(ReadBytes(install.Data("xal_lixx.dat")), CrLf(lines)) << "week 26 writes nothing";
  EXPECT_FALSE(Exists(install.Work("temp")));
}

TEST(PickFiles, ShortLinesAndMissingFilesReadAsZeros) {
  TempInstall install;
  install.WriteData("ohn_smit.dat", {"0511", ""});
  const auto week1 = ReadWeekPicks(kClassicLeague, "john smith", 1);
  ASSERT_TRUE(week1.ok());
  EXPECT_EQ(week1.value(), "0511" + std::string(41, '0'));
  const auto week9 = ReadWeekPicks(kClassicLeague, "john smith", 9);
  ASSERT_TRUE(week9.ok());
  EXPECT_EQ(week9.value(), kZeros);

  // A listed member whose pick file is gone is a member without picks; the
  // first save makes the file.
  EXPECT_EQ(OrStop(ReadWeekPicks(kClassicLeague, "mary jones", 1)), kZeros);
  EXPECT_EQ(OrStop(ReadPickFile(kClassicLeague, "mary jones")), EmptyPickFile(kClassicLeague));
  EXPECT_FALSE(Exists(install.Data("ary_jone.dat")));
  const std::string picks = "051" + std::string(42, '0');
  ASSERT_TRUE(ReplaceWeekPicks(kClassicLeague, "mary jones", 3, picks).ok());
  auto expected = EmptyPickFile(kClassicLeague);
  expected[2] = picks;
  EXPECT_EQ(ReadBytes(install.Data("ary_jone.dat")), CrLf(expected));

  WriteBytes(install.Data("ary_jone.dat"), "011\r022\r");
  EXPECT_EQ(OrStop(ReadWeekPicks(kClassicLeague, "mary jones", 2)), "022" + std::string(42, '0'));
}

TEST(PickFiles, EraseRemovesTheFileAndAGoneFileIsNoFailure) {
  TempInstall install;
  ASSERT_TRUE(CreatePickFile(kClassicLeague, "john smith").ok());
  ASSERT_TRUE(ErasePickFile("john smith").ok());
  EXPECT_FALSE(Exists(install.Data("ohn_smit.dat")));
  EXPECT_TRUE(ErasePickFile("john smith").ok());
}

// A member listed before names were checked against the data folder: his
// removal must not take a file the system keeps or another member's.
TEST(PickFiles, RemovalKeepsSystemFilesAndSharedFiles) {
  TempInstall install;
  const auto picks = std::vector<std::string>(25, "011" + std::string(42, '0'));
  // "com pick" leads to com_pick.dat, and both Johns lead to ohn_smit.dat. Each removal moves the
  // next member up to number 1, so the same call takes them in turn, and the shared file may go
  // only with the last member using it.
  install.WriteData("users.dat", {"Pool Members", "com pick", "john smith", "john smithers"});
  install.WriteData("com_pick.dat", picks);
  install.WriteData("ohn_smit.dat", picks);
  ASSERT_TRUE(RemoveMember(1).ok());
  EXPECT_EQ(ReadBytes(install.Data("com_pick.dat")), CrLf(picks));
  ASSERT_TRUE(RemoveMember(1).ok());
  EXPECT_EQ(ReadBytes(install.Data("ohn_smit.dat")), CrLf(picks)) << "john smithers' file too";
  ASSERT_TRUE(RemoveMember(1).ok());
  EXPECT_FALSE(Exists(install.Data("ohn_smit.dat")));
  EXPECT_EQ(ReadBytes(install.Data("users.dat")), CrLf({"Pool Members"}));
}

// The pool as the member screens read it: every listed member's picks.
void ExpectPoolReadable(int point) {
  const auto names = ReadMemberNames();
  ASSERT_TRUE(names.ok()) << point;
  for (const auto& name : names.value()) {
    EXPECT_TRUE(ReadPickFile(kClassicLeague, name).ok()) << name << " at point " << point;
  }
}

struct PoolFiles {
  std::vector<std::string> members = {"Pool Members", "ann a", "bob b"};
  std::vector<std::string> ann_picks = EmptyPickFile(kClassicLeague);
  std::vector<std::string> bob_picks = EmptyPickFile(kClassicLeague);
  PoolFiles() {
    ann_picks[0] = "051" + std::string(42, '0');
    bob_picks[4] = "102" + std::string(42, '0');
  }
  void Install(const TempInstall& install) const {
    std::filesystem::remove_all(install.root() + "/data");
    std::filesystem::create_directory(install.root() + "/data");
    std::filesystem::remove(install.Work("temp"));
    install.WriteData("users.dat", members);
    install.WriteData("ann_axxx.dat", ann_picks);
    install.WriteData("bob_bxxx.dat", bob_picks);
  }
};

// A kill at every write step of adding a member: the pool is the old one or
// the new one, every listed member's picks can be read, and adding the name
// again ends as an add that was never stopped.
TEST(PoolWrites, KillAtEveryStepOfAnAdd) {
  TempInstall install;
  const PoolFiles pool;
  pool.Install(install);
  ASSERT_TRUE(AddMember(kClassicLeague, "cy c").ok());
  const auto added = install.Listing();
  const std::string added_list = ReadBytes(install.Data("users.dat"));

  const auto add = [] { (void)AddMember(kClassicLeague, "cy c"); };
  pool.Install(install);
  const int points = CountFaultPoints(add);
  ASSERT_GE(points, 30) << "every line of the pick file and both commits";
  for (int point = 1; point <= points; ++point) {
    pool.Install(install);
    EXPECT_TRUE(RunKilledAt(point, add)) << point;
    const std::string list = ReadBytes(install.Data("users.dat"));
    EXPECT_TRUE(list == CrLf(pool.members) || list == added_list) << point;
    ExpectPoolReadable(point);
    if (list == CrLf(pool.members)) {
      ASSERT_EQ(OrStop(CheckNewMemberOnDisk("cy c")), NewMemberCheck::Accepted) << point;
      ASSERT_TRUE(AddMember(kClassicLeague, "cy c").ok());
    }
    EXPECT_EQ(install.Listing(), added) << point;
    EXPECT_EQ(ReadBytes(install.Data("xcy_cxxx.dat")), CrLf(EmptyPickFile(kClassicLeague)))
        << point;
    EXPECT_EQ(ReadBytes(install.Data("users.dat")), added_list) << point;
  }
  std::printf("add member kill points tried: %d\n", points);
}

// A kill at every write step of removing a member, then a restart: the pool
// is wholly the old one (and removing again ends as one removal) or wholly
// the new one, without the member and the member's picks, so that the name
// can be added again.
TEST(PoolWrites, KillAtEveryStepOfARemovalThenRestart) {
  TempInstall install;
  const PoolFiles pool;
  const auto remove = [] { (void)RemoveMember(1); };
  pool.Install(install);
  const int points = CountFaultPoints(remove);
  ASSERT_GE(points, 8) << "the list's commit, the journal and the erase";
  const std::string removed_list = CrLf({"Pool Members", "bob b"});
  int old_state = 0;
  for (int point = 1; point <= points; ++point) {
    pool.Install(install);
    EXPECT_TRUE(RunKilledAt(point, remove)) << point;
    ASSERT_TRUE(FinishInterruptedRemoval().ok()) << point;
    ASSERT_TRUE(RemoveStrayTemporaries().ok()) << point;
    const std::string list = ReadBytes(install.Data("users.dat"));
    ExpectPoolReadable(point);
    EXPECT_EQ(ReadBytes(install.Data("bob_bxxx.dat")), CrLf(pool.bob_picks)) << point;
    if (list == CrLf(pool.members)) {
      ++old_state;
      EXPECT_EQ(ReadBytes(install.Data("ann_axxx.dat")), CrLf(pool.ann_picks)) << point;
      ASSERT_TRUE(RemoveMember(1).ok());
    }
    EXPECT_EQ(ReadBytes(install.Data("users.dat")), removed_list) << point;
    EXPECT_FALSE(Exists(install.Data("ann_axxx.dat")))
        << "the picks went with the member at " << point;
    EXPECT_FALSE(Exists(install.Data("member.jnl"))) << point;
    EXPECT_FALSE(Exists(install.Work("temp"))) << point;
    EXPECT_EQ(OrStop(CheckNewMemberOnDisk("ann a")), NewMemberCheck::Accepted) << point;
  }
  std::printf("remove member kill points tried: %d (%d left the old pool)\n", points, old_state);
}

// users.dat may be edited by hand: a listed name is checked where it is
// read. A name whose pick file would be a file the system keeps, or that
// holds a NUL or a "/", never reaches a file: its picks read as none, are
// not written, and its removal takes only its line.
TEST(PoolWrites, UnusableListedNamesReachNoFile) {
  TempInstall install;
  const auto computer = std::vector<std::string>(25, "011" + std::string(42, '0'));
  const std::string nul_name("\0ann a", 6);
  const std::vector<std::string> names = {"com pick", "xcom pickle", nul_name, "x/y z"};
  for (const std::string& name : names) {
    install.WriteData("users.dat", {"Pool Members", name, "bob b"});
    install.WriteData("com_pick.dat", computer);
    const auto before = install.Files();
    EXPECT_FALSE(UsableMemberName(name)) << name;
    EXPECT_EQ(OrStop(ReadPickFile(kClassicLeague, name)), EmptyPickFile(kClassicLeague)) << name;
    EXPECT_EQ(OrStop(ReadWeekPicks(kClassicLeague, name, 1)), kZeros) << name;
    EXPECT_FALSE(ReplaceWeekPicks(kClassicLeague, name, 1, "021" + std::string(42, '0')).ok())
        << name;
    EXPECT_FALSE(CreatePickFile(kClassicLeague, name).ok()) << name;
    EXPECT_EQ(install.Files(), before) << name;

    ASSERT_TRUE(RemoveMember(1).ok()) << name;
    EXPECT_EQ(ReadBytes(install.Data("users.dat")), CrLf({"Pool Members", "bob b"})) << name;
    EXPECT_EQ(ReadBytes(install.Data("com_pick.dat")), CrLf(computer)) << name;
    EXPECT_TRUE(std::filesystem::is_directory(install.root() + "/data")) << name;
  }
  EXPECT_TRUE(UsableMemberName("john smith"));
}

}  // namespace
