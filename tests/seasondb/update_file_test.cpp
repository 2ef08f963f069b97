#include "seasondb/update_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "seasondb/schedule_file.h"
#include "seasondb/stat_file.h"
#include "seasondb/text_file.h"

namespace {

// A well-formed update of `week`: team n's record is n repeated in its first
// two digits after the week, so records are told apart.
std::vector<std::string> SampleUpdate(const std::string& week_text) {
  std::vector<std::string> lines = {week_text};
  for (int team = 1; team <= kTeamCount; ++team) {
    lines.push_back(ZeroPad(std::stoi(week_text), 2) + ZeroPad(team, 2) + std::string(64, '1'));
  }
  lines.push_back(std::string(kMatchupLineLength, '2'));
  lines.push_back(std::string(kSidesLineLength, '3'));
  lines.push_back(std::string(kTotalsLineLength, '4'));
  lines.push_back(std::string(kScoresLineLength, '5'));
  return lines;
}

TEST(UpdateFile, SplitsAWellFormedFile) {
  std::vector<std::string> lines = SampleUpdate("5");
  lines[3] += "  trailing text";  // team 3: only the first 68 characters count
  lines.push_back("a 36th line is not read");
  const UpdateCheck check = ParseWeeklyUpdate(lines);
  ASSERT_EQ(check.fault, UpdateFault::None) << "line " << check.line;
  EXPECT_EQ(check.update.week, 5);
  EXPECT_EQ(check.update.stat_records[0], lines[1]);
  EXPECT_EQ(check.update.stat_records[2], lines[3].substr(0, 68));
  EXPECT_EQ(check.update.stat_records[29], lines[30]);
  EXPECT_EQ(check.update.matchup_line, lines[31]);
  EXPECT_EQ(check.update.sides_line, lines[32]);
  EXPECT_EQ(check.update.totals_line, lines[33]);
  EXPECT_EQ(check.update.scores_line, lines[34]);
}

TEST(UpdateFile, WeekForms) {
  struct Case {
    const char* text;
    int week;  // 0: refused
  };
  for (const Case& c : {Case{"1", 1}, Case{"01", 1}, Case{"21", 21}, Case{"9", 9}, Case{"0", 0},
                        Case{"00", 0}, Case{"22", 0}, Case{"99", 0}, Case{"005", 0},
                        Case{"", 0}, Case{" 5", 0}, Case{"5 ", 0}, Case{"-1", 0},
                        Case{"x", 0}}) {
    std::vector<std::string> lines = SampleUpdate("5");
    lines[0] = c.text;
    const UpdateCheck check = ParseWeeklyUpdate(lines);
    if (c.week == 0) {
      EXPECT_EQ(check.fault, UpdateFault::BadWeek) << "week line \"" << c.text << "\"";
      EXPECT_EQ(check.line, 1) << c.text;
    } else {
      EXPECT_EQ(check.fault, UpdateFault::None) << "week line \"" << c.text << "\"";
      EXPECT_EQ(check.update.week, c.week) << c.text;
    }
  }
}

TEST(UpdateFile, RefusesDamagedLines) {
  struct Case {
    int line;  // from 1
    std::string text;
    UpdateFault fault;
  };
  const std::vector<Case> cases = {
      {2, std::string(67, '0'), UpdateFault::WrongLength},
      {31, "", UpdateFault::WrongLength},
      {17, std::string(30, '0') + "x" + std::string(37, '0'), UpdateFault::NotDigits},
      {32, std::string(59, '0'), UpdateFault::WrongLength},
      {32, std::string(61, '0'), UpdateFault::WrongLength},
      {33, std::string(89, '0') + " ", UpdateFault::NotDigits},
      {34, std::string(46, '0'), UpdateFault::WrongLength},
      {35, std::string(59, '0') + "-", UpdateFault::NotDigits},
      {35, std::string(60, '0') + "\r", UpdateFault::WrongLength},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = SampleUpdate("7");
    lines[static_cast<std::size_t>(c.line - 1)] = c.text;
    const UpdateCheck check = ParseWeeklyUpdate(lines);
    EXPECT_EQ(check.fault, c.fault) << "line " << c.line << " \"" << c.text << "\"";
    EXPECT_EQ(check.line, c.line) << "line " << c.line;
  }
}

TEST(UpdateFile, RefusesAShortFile) {
  std::vector<std::string> lines = SampleUpdate("3");
  lines.pop_back();
  EXPECT_EQ(ParseWeeklyUpdate(lines).fault, UpdateFault::TooFewLines);
  EXPECT_EQ(ParseWeeklyUpdate({}).fault, UpdateFault::TooFewLines);
}

}  // namespace
