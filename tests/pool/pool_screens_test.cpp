// The pool screens run in the real program on installations made here: the
// files they write byte for byte and chosen pixels of their shots.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "seasondb/member_files.h"
#include "seasondb/text_file.h"
#include "shell/installation.h"
#include "shell/screen_check.h"
#include "shell/script_steps.h"
#include "toolkit/toolkit_internal.h"
#include "toolkit/week_board.h"

namespace fs = std::filesystem;

namespace {

// Each of these scripts clicks the menu bar at y 20 and then an entry below it in the same column.
// The entries used lie 40 pixels apart, so a changed menu order breaks them here in one place.
constexpr const char* kAddMember = "click 440 20\nclick 440 60\n";
constexpr const char* kRemoveMember = "click 440 20\nclick 440 100\n";
constexpr const char* kMakePicks = "click 440 20\nclick 440 140\n";
constexpr const char* kUserPicks = "click 200 20\nclick 200 140\n";
constexpr const char* kUserResults = "click 200 20\nclick 200 180\n";
// The middle of the 640 by 480 screen. The tests click it to close a notice, and the same point is
// also the middle button of the views' choice box.
constexpr const char* kDismiss = "click 320 240\n";
// This is a script line that clicks DONE in the member chooser, not the value its hit test
// returns.
constexpr const char* kChooserDone = "click 550 15\n";
// A classic week without picks: 15 slots of three characters each.
const std::string kZeros(45, '0');

// The last line gets its CR LF as well, and an empty list gives an empty text, so the result can
// be compared with a whole file byte for byte.
std::string CrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// A chooser row of member k (1..60).
std::string MemberClick(int member) {
  // The click lands 5 pixels below the top of the row. Member 3 gives (10, 65) in the row from y
  // 60, and member 31 starts the second column at (330, 35).
  const int x = member <= 30 ? 10 : 330;
  return "click " + std::to_string(x) + " " + std::to_string(35 + 15 * ((member - 1) % 30)) + "\n";
}

// The first line of a message box's text, as the box lays it out.
std::string FirstMessageLine(std::string_view title, std::string_view icon,
                             std::string_view message) {
  // The line break comes from the program's own layout function, so the tests need not repeat
  // where the box wraps. The message has to give at least one line.
  return LayoutMessageBox(title, icon, message).lines[0];
}

// Text in the standard style whose box the rows above or below may touch
// (the layouts of 10 and 12 pixel pitches): at most one pixel in 20 differs.
bool MostlyTextAt(const RgbImage& shot, int x, int y, std::string_view text, int colour) {
  const TextCheck check = CompareText(shot, x, y, text, colour, TextStyle::Standard);
  // A text without pixels would match anywhere, so it counts as a failure. Multiplying by 20 keeps
  // the test in whole numbers: 100 text pixels allow 5 mismatches, 99 allow 4.
  return check.text_pixels > 0 && check.mismatches * 20 <= check.text_pixels;
}

// Pixels of one colour in a rectangle of a shot (corners inclusive).
int PixelsOf(const RgbImage& shot, int colour, int x1, int y1, int x2, int y2) {
  // Each comparison adds 0 or 1. A rectangle whose right end lies left of its left end counts
  // nothing and gives 0.
  int count = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) count += ColourAt(shot, x, y) == colour;
  }
  return count;
}

// Non-black pixels in a rectangle of a shot (corners inclusive).
int LitPixels(const RgbImage& shot, int x1, int y1, int x2, int y2) {
  // Colour 0 is black, so a count of 0 says that nothing is drawn in the rectangle.
  int lit = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) lit += ColourAt(shot, x, y) != 0;
  }
  return lit;
}

// The base of the pool tests. Each test gets an installation of its own, prepares its data files
// with the Set helpers, runs a script in the program with Run, and then checks the files left
// behind and the shots taken. Derived fixtures add games and members, or pass another league.
class PoolScreens : public ::testing::Test {
 protected:
  explicit PoolScreens(const League& league = kClassicLeague)
      : league_(league), install_(2001, league) {}
  void SetUp() override {
    // The shots go into a folder inside the test's own installation, so equal shot names in two
    // tests do not meet. A failed assertion here keeps the test body from running.
    shots_ = install_.Dir() / "shots";
    ASSERT_TRUE(install_.AddSetupPictures()) << "the installer's icon libraries are needed";
  }
  RgbImage Shot(const std::string& name) const {
    // The name is the one the script gave to its shot step. A later run in the same test may take
    // a shot of the same name, so read a shot before running again if both matter.
    return ReadPng((shots_ / (name + ".png")).string());
  }
  RunResult Run(const std::string& script) {
    // The script runs between the steps that pass the title and those that leave the program. It
    // therefore has to close the screens it opens, or the leaving clicks would land on the wrong
    // screen.
    return RunGzr(install_, kPastTitle + script + kExit, shots_, "2001-10-20");
  }
  void SetMembers(const std::vector<std::string>& names) {
    // The file starts with a heading line, so member k stands on line k + 1. The whole list is
    // replaced, and no pick files are made or removed.
    std::vector<std::string> lines = {"Pool Members"};
    lines.insert(lines.end(), names.begin(), names.end());
    install_.WriteLines("data/users.dat", lines);
  }
  void SetPicks(const std::string& name, int week, const std::string& line) {
    // The file name is derived from the member's name, so two names with the same derived name
    // would share one file.
    const std::string path = "data/" + MemberFileName(name);
    const auto length = static_cast<std::size_t>(league_.PickLineLength());
    // A missing file starts as 25 lines of zeros, one for each week; an existing one keeps its
    // other weeks.
    std::vector<std::string> lines = fs::exists(install_.Path(path))
                                         ? install_.ReadLines(path)
                                         : std::vector<std::string>(25, std::string(length, '0'));
    // The given text is filled up with zeros to the league's line length, so it must not be longer
    // than that. In the classic league "051" becomes "051" and 42 zeros. The week counts from 1.
    lines[static_cast<std::size_t>(week - 1)] = line + std::string(length - line.size(), '0');
    install_.WriteLines(path, lines);
  }
  // One slot of a week: match-up, sides, total, scores.
  void SetGame(int week, int slot, const std::string& matchup, const std::string& sides,
               const std::string& total, const std::string& scores) {
    std::vector<std::string> schedule = install_.ReadLines("data/schedule.dat");
    // Replaces one slot's field in a line, both counted from 1. The text must be exactly as wide
    // as the field, or the later slots of the line would shift. For slot 2 of the match-ups,
    // characters 4 to 7 counted from 0 are replaced.
    auto put = [&](int line, int width, const std::string& text) {
      schedule[static_cast<std::size_t>(line - 1)].replace(
          static_cast<std::size_t>(width * (slot - 1)), static_cast<std::size_t>(width), text);
    };
    put(week, 4, matchup);
    // Sides are two numbers of three digits in tenths of a point, the home team's first: "035000"
    // favours the home team by 3.5 and "000030" the visitor by 3.0. Totals are in tenths too, so
    // "450" is 45.0.
    put(25 + week, 6, sides);
    put(50 + week, 3, total);
    put(75 + week, 4, scores);
    install_.WriteLines("data/schedule.dat", schedule);
  }

  League league_;
  Installation install_;
  fs::path shots_;
};

// --- Adding members -----------------------------------------------------------------

TEST_F(PoolScreens, AddStoresTheLowerCaseNameAndAnEmptyPickFile) {
  // The name is typed in mixed case on purpose: the file must hold it in lower case, while the
  // notice shows it as "John Smith".
  const RunResult run = Run(std::string(kAddMember) + "shot prompt\ntype John SMITH\nkey Enter\n" +
                            "shot success\n" + kDismiss);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_EQ(install_.ReadBytes("data/users.dat"), CrLf({"Pool Members", "john smith"}));
  // The new pick file has a line for each of 25 weeks. Its name takes the last three letters of
  // the first name and the first four of the last name: "ohn" and "smit".
  EXPECT_EQ(install_.ReadBytes("data/ohn_smit.dat"), CrLf(std::vector<std::string>(25, kZeros)));
  EXPECT_FALSE(fs::exists(install_.Path("temp")));

  const RgbImage prompt = Shot("prompt");
  EXPECT_TRUE(TextAt(prompt, 208, 202, "Add a Member", 15, TextStyle::Standard));
  const RgbImage success = Shot("success");
  EXPECT_TRUE(TextAt(success, 208, 202, "SUCESS", 15, TextStyle::Standard));
  const std::string first_line = FirstMessageLine(
      "SUCESS", "1",
      "John Smith has been successfully added to the Pool database. Click either Mouse BUTTON "
      "or press any KEY to continue.");
  // Makes sure that the first wrapped line really contains the name; otherwise the pixel check
  // below could pass without covering it.
  ASSERT_EQ(first_line.rfind("John Smith has been", 0), 0u) << first_line;
  EXPECT_TRUE(TextAt(success, 243, 218, first_line, 0, TextStyle::Standard)) << first_line;
}

TEST_F(PoolScreens, AddRefusesBadNamesAndAsksAgain) {
  SetMembers({"john smith"});
  // The picks are not all zero, so a file wrongly replaced by an empty one would show in the
  // comparison below.
  SetPicks("john smith", 4, "051");
  const std::string old_picks = install_.ReadBytes("data/ohn_smit.dat");
  install_.WriteLines("data/com_pick.dat",
                      std::vector<std::string>(25, "011" + std::string(42, '0')));
  const std::string computer_picks = install_.ReadBytes("data/com_pick.dat");

  // Five names are refused in turn: one equal to a listed name apart from case, one without a
  // space, one with a slash, and two whose derived file names, ohn_smit.dat and com_pick.dat, are
  // taken. The prompt returns after each notice, so the menu is clicked only once, and the sixth
  // name is accepted.
  const RunResult run =
      Run(std::string(kAddMember) + "type JOHN SMITH\nkey Enter\nshot duplicate\n" + kDismiss +
          "type johnsmith\nkey Enter\nshot no_blank\n" + kDismiss + "type a/b c\nkey Enter\n" +
          kDismiss + "type john smithson\nkey Enter\n" + kDismiss +
          "type Malcom Pickford\nkey Enter\nshot kept_file\n" + kDismiss +
          "type Al Li\nkey Enter\nshot success\n" + kDismiss);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_EQ(install_.ReadBytes("data/users.dat"), CrLf({"Pool Members", "john smith", "al li"}));
  EXPECT_EQ(install_.ReadBytes("data/ohn_smit.dat"), old_picks) << "the listed member's picks";
  // Short names are filled up with x: "al" in front to "xal" and "li" behind to "lixx".
  EXPECT_EQ(install_.ReadBytes("data/xal_lixx.dat"), CrLf(std::vector<std::string>(25, kZeros)));
  EXPECT_FALSE(fs::exists(install_.Path("data/a"))) << "no folder made for a/b c";
  EXPECT_EQ(install_.ReadBytes("data/com_pick.dat"), computer_picks)
      << "com_pick.dat is no pick file";

  struct Box {
    const char* shot;
    const char* message;
  };
  // The three notices share the title ERROR, so only the message text tells which rule refused the
  // name.
  for (const Box& box :
       {Box{"duplicate",
            "The members name already exists in the Users file.  Click either Mouse "
            "BUTTON or press any KEY to continue."},
        Box{"no_blank",
            "You MUST use a SPACE between the first and last name.  Click either "
            "Mouse BUTTON or press any KEY to continue."},
        Box{"kept_file",
            "The members name gives the pick file name of a file already in the "
            "data folder.  Please add the name in another form.  Click either Mouse "
            "BUTTON or press any KEY to continue."}}) {
    const RgbImage shot = Shot(box.shot);
    EXPECT_TRUE(TextAt(shot, 208, 202, "ERROR", 15, TextStyle::Standard)) << box.shot;
    // Text in a box with an icon starts at x 243. The notice without an icon, in the test of an
    // empty pool's views, starts at 208.
    EXPECT_TRUE(
        TextAt(shot, 243, 218, FirstMessageLine("ERROR", "5", box.message), 0, TextStyle::Standard))
        << box.shot;
  }
  const RgbImage success = Shot("success");
  const std::string first_line = FirstMessageLine(
      "SUCESS", "1",
      "Al Li has been successfully added to the Pool database. Click either Mouse BUTTON or "
      "press any KEY to continue.");
  EXPECT_TRUE(TextAt(success, 243, 218, first_line, 0, TextStyle::Standard)) << first_line;
}

TEST_F(PoolScreens, AddLeavesOnAnEmptyAnswerAndRefusesA61stMember) {
  // Enter on an empty answer closes the prompt without a notice, so the script needs no dismissing
  // click.
  RunResult run = Run(std::string(kAddMember) + "key Enter\n");
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_EQ(install_.ReadBytes("data/users.dat"), CrLf({"Pool Members"}));

  // Sixty names fill both columns of the chooser.
  std::vector<std::string> sixty;
  for (int k = 1; k <= 60; ++k) sixty.push_back("member n" + std::to_string(k));
  SetMembers(sixty);
  const std::string before = install_.ReadBytes("data/users.dat");
  // The shot comes right after the menu clicks with nothing typed: a full pool is refused before a
  // name is asked for.
  run = Run(std::string(kAddMember) + "shot full\n" + kDismiss);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_EQ(install_.ReadBytes("data/users.dat"), before);
  EXPECT_TRUE(TextAt(Shot("full"), 208, 202, "ERROR", 15, TextStyle::Standard));
}

// A click in the prompt's box while the name is typed belongs to the prompt:
// the notice that answers the name stays until it is dismissed.
TEST_F(PoolScreens, AClickWhileThePromptWaitsLeavesTheNextNoticeOpen) {
  SetMembers({"john smith"});
  // One click comes before the name and one between the name and Enter. The wait gives a click
  // left in the queue time to close the notice before the shot. The last Enter answers the
  // returned prompt with nothing and so leaves it.
  const RunResult run = Run(std::string(kAddMember) +
                            "click 320 250\ntype john smith\nclick 330 280\nkey Enter\n"
                            "wait 500\nshot duplicate\n" +
                            kDismiss + "shot asked_again\nkey Enter\n");
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_TRUE(TextAt(Shot("duplicate"), 208, 202, "ERROR", 15, TextStyle::Standard));
  EXPECT_TRUE(TextAt(Shot("asked_again"), 208, 202, "Add a Member", 15, TextStyle::Standard));
  EXPECT_EQ(install_.ReadBytes("data/users.dat"), CrLf({"Pool Members", "john smith"}));
}

TEST_F(PoolScreens, KeysTypedAtTheMenuNeverAnswerThePrompt) {
  // The name and Enter are sent while the menu is showing. If they were kept for the prompt, Bob
  // Jones would be added and the member list would have a second line.
  const RunResult run =
      Run(std::string("type Bob Jones\nkey Enter\n") + kAddMember + "shot prompt\nkey Enter\n");
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_EQ(install_.ReadBytes("data/users.dat"), CrLf({"Pool Members"}));
  EXPECT_TRUE(TextAt(Shot("prompt"), 208, 202, "Add a Member", 15, TextStyle::Standard));
}

TEST_F(PoolScreens, ALongAnswerScrollsInsideThePromptAndLeavesNothingBehind) {
  const std::string long_name(70, 'w');
  // The 70 letters hold no space, so as an answer they would be refused with a notice. The script
  // dismisses none: Esc followed by Enter has to end the prompt without adding anybody.
  const RunResult run = Run(std::string(kAddMember) + "shot before\ntype " + long_name +
                            "\nshot typing\nkey Esc\nkey Enter\nwait 1\nshot after\n");
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_EQ(install_.ReadBytes("data/users.dat"), CrLf({"Pool Members"}));
  const RgbImage before = Shot("before");
  const RgbImage typing = Shot("typing");
  // The typed text (light cyan) stays within the prompt's input strip, whose
  // right end is the first dark grey edge pixel to the right of the answer.
  int strip_right = 640;
  // Looks along row 285 of the shot taken before typing for the first black pixel with a lit one
  // to its right. That lit pixel is the strip's right edge; working it out from the shot spares
  // the test a fixed box width.
  for (int x = 205; x < 640 && strip_right == 640; ++x) {
    if (ColourAt(before, x, 285) == 0 && ColourAt(before, x + 1, 285) != 0) strip_right = x + 1;
  }
  // The first count shows that the answer is drawn at all. Without it, the check for light cyan
  // beyond the strip would also pass on a prompt that shows nothing.
  EXPECT_GT(PixelsOf(typing, 11, 200, 0, strip_right - 1, 479), 0) << "the answer is shown";
  EXPECT_EQ(PixelsOf(typing, 11, strip_right, 0, 639, 479), 0) << "nothing beyond the box";
  EXPECT_EQ(PixelsOf(Shot("after"), 11, 0, 41, 639, 479), 0) << "nothing left below the menu bar";
}

TEST_F(PoolScreens, LongMemberNamesAreCutToTheirPlaces) {
  const std::string long_name =
      "bartholomew featherstonehaugh-smythe of the lower valley and the far hills";
  SetMembers({long_name, "al li"});
  // One run visits the three places that show a name: the chooser, the bar of the week selector
  // and the season table. The click at (320, 222) leaves the selector through its EXIT bar, and
  // the chooser comes back and needs its own DONE.
  const RunResult run = Run(std::string(kMakePicks) + "shot chooser\n" + MemberClick(1) +
                            "shot selector\nclick 320 222\n" + kChooserDone + kUserResults +
                            "click 320 240\nshot year\nclick 320 240\nclick 400 240\n");
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  // The chooser: the name ends inside its column, left of its closing rule.
  const RgbImage chooser = Shot("chooser");
  // The name must leave yellow pixels inside the first column and none from the rule at x 319 on,
  // where a long name would run into the second column.
  EXPECT_GT(PixelsOf(chooser, 14, 0, 36, 318, 49), 0);
  EXPECT_EQ(PixelsOf(chooser, 14, 319, 36, 639, 49), 0);
  // The week selector's EXIT bar (170 to 472) holds its whole text, clear
  // of the bar's ends.
  const RgbImage selector = Shot("selector");
  // Black text must appear inside the bar, while two strips of five pixels near its ends stay free
  // of it. Text cut too late would reach into one of them.
  EXPECT_GT(PixelsOf(selector, 0, 180, 214, 460, 228), 0);
  EXPECT_EQ(PixelsOf(selector, 0, 172, 214, 176, 228) + PixelsOf(selector, 0, 466, 214, 470, 228),
            0);
  // The whole width less the part from 170 on leaves the yellow pixels to the left of 170, and
  // there must be none.
  EXPECT_EQ(PixelsOf(selector, 14, 0, 250, 639, 268) - PixelsOf(selector, 14, 170, 250, 639, 268),
            0)
      << "the hint line starts at 170";
  // The season table: the name ends before the rule at 190 and the Win figure.
  const RgbImage year = Shot("year");
  // A row of the table may use colour 3 or colour 12, so both are added up, and the check does not
  // depend on which one this member gets.
  EXPECT_GT(PixelsOf(year, 3, 22, 74, 187, 85) + PixelsOf(year, 12, 22, 74, 187, 85), 0);
  EXPECT_EQ(PixelsOf(year, 3, 191, 74, 199, 85) + PixelsOf(year, 12, 191, 74, 199, 85), 0);
}

// --- Removing members ----------------------------------------------------------------

TEST_F(PoolScreens, RemoveAfterNoAndYes) {
  SetMembers({"ann able", "bob best", "cy cole"});
  // Each member gets a pick file, so the test can see that only the removed member's file goes.
  for (const char* name : {"ann able", "bob best", "cy cole"}) SetPicks(name, 2, "011");
  const std::string bob_picks = install_.ReadBytes("data/bob_best.dat");

  // Member 1 is first kept with NO and then removed with YES. Two members are left after that, so
  // row 3 is empty, and so is (320, 240), row 15 of the second column: both clicks must open
  // nothing, and the chooser still answers DONE.
  const RunResult run =
      Run(std::string(kRemoveMember) + "shot chooser\n" + MemberClick(1) + "shot confirm\n" +
          "click 320 210\nshot after_no\n" + MemberClick(1) + "click 220 210\nshot after_yes\n" +
          MemberClick(3) + "click 320 240\n" + kChooserDone);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_EQ(install_.ReadBytes("data/users.dat"), CrLf({"Pool Members", "bob best", "cy cole"}));
  EXPECT_FALSE(fs::exists(install_.Path("data/ann_able.dat")));
  EXPECT_EQ(install_.ReadBytes("data/bob_best.dat"), bob_picks);
  EXPECT_TRUE(fs::exists(install_.Path("data/xcy_cole.dat")));

  const RgbImage chooser = Shot("chooser");
  EXPECT_TRUE(TextAt(chooser, 0, 30, "ann able", 14, TextStyle::Standard));
  EXPECT_TRUE(TextAt(chooser, 0, 60, "cy cole", 14, TextStyle::Standard));
  EXPECT_EQ(ColourAt(chooser, 100, 30), 8) << "rule above an entry";
  EXPECT_EQ(ColourAt(chooser, 319, 50), 8) << "rule at its right";
  // Three rows of 15 pixels from y 30 end at 30 + 3 * 15 = 75, where the closing rule is drawn.
  EXPECT_EQ(ColourAt(chooser, 100, 75), 8) << "the column closed under the last";
  EXPECT_EQ(ColourAt(chooser, 550, 20), 7) << "DONE";
  const RgbImage confirm = Shot("confirm");
  EXPECT_TRUE(
      TextAt(confirm, 200, 180, "Delete ann able are you SURE ???", 14, TextStyle::Standard));
  EXPECT_EQ(ColourAt(confirm, 205, 218), 7) << "YES bar";
  EXPECT_TRUE(TextAt(confirm, 313, 202, "NO", 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(Shot("after_no"), 0, 30, "ann able", 14, TextStyle::Standard));
  // The list is drawn again after the removal, and the second member has moved up into the first
  // row.
  EXPECT_TRUE(TextAt(Shot("after_yes"), 0, 30, "bob best", 14, TextStyle::Standard));
}

TEST_F(PoolScreens, RemoveGoesOnWhenThePickFileIsGoneAndEmptyPoolSaysSo) {
  // No pick file is written for this member, so the removal finds none to delete and must still
  // take the name off the list. The later click on row 1 meets an empty list and does nothing.
  SetMembers({"ann able"});
  RunResult run = Run(std::string(kRemoveMember) + MemberClick(1) + "click 220 210\n" +
                      "shot empty\n" + MemberClick(1) + kChooserDone);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_EQ(install_.ReadBytes("data/users.dat"), CrLf({"Pool Members"}));
  EXPECT_TRUE(TextAt(Shot("empty"), 200, 200, "No Members in Pool", 10, TextStyle::Standard));
}

// A name of a megabyte (a damaged member list) is cut to its place in moments
// and removed like any other.
TEST_F(PoolScreens, RemovingAMemberWithAHugeNameTakesMoments) {
  // The shift gives 1,048,576 letters. A second member shows that the rest of the list survives
  // the removal.
  SetMembers({"ann " + std::string(1 << 20, 'x'), "bob best"});
  // A steady clock is used because a change of the system time during the run must not alter the
  // measured span. The span covers the whole run of the program, hence the generous limit of 30
  // seconds.
  const auto start = std::chrono::steady_clock::now();
  const RunResult run =
      Run(std::string(kRemoveMember) + MemberClick(1) + "click 220 210\n" + kChooserDone);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_LT(seconds, 30.0);
  EXPECT_EQ(install_.ReadBytes("data/users.dat"), CrLf({"Pool Members", "bob best"}));
}

// --- Making picks ---------------------------------------------------------------------

class PickBoardScreen : public PoolScreens {
 protected:
  void SetUp() override {
    // The base has to run first: it sets the shots folder and adds the pictures.
    PoolScreens::SetUp();
    SetGame(3, 1, "0102", "035000", "450", "0000");  // open, home favoured
    SetGame(3, 2, "0304", "000030", "410", "1714");  // scored
    SetGame(3, 3, "0506", "000000", "000", "0000");  // totals off
    SetMembers({"ann able"});
    for (int week = 1; week <= 25; ++week) {
      // Each line starts with its week's last digit and a 2, so week 14 begins with "42". Most
      // neighbouring lines differ this way, and a board that writes to the wrong line is noticed.
      SetPicks("ann able", week, std::to_string(week % 10) + "2");
    }
    // A slot takes three characters: two digits for the team, then 1 for over, 2 for under or 0
    // for no choice. This line leaves slot 1 empty and holds team 04 with the over in slot 2. It
    // replaces the whole line written by the loop.
    SetPicks("ann able", 3, "000041");
  }
  std::string PickLine(int week) {
    // The week counts from 1 and the list of lines from 0.
    return install_.ReadLines("data/ann_able.dat")[static_cast<std::size_t>(week - 1)];
  }
  std::string OpenBoard() { return std::string(kMakePicks) + MemberClick(1) + WeekClick(3); }
};

TEST_F(PickBoardScreen, PicksAreTakenRefusedAndStoredOnExit) {
  const std::string before = install_.ReadBytes("data/ann_able.dat");
  // In slot 1 the visitor replaces the home pick and the under replaces the over, since a later
  // click wins. Slot 2 is scored and refuses both a new pick and RESET. Slot 3 takes a side but no
  // total. The clicks between the buttons and on the empty slot 4 must change nothing.
  const RunResult run =
      Run(OpenBoard() + "shot board\n" + "click 10 10\nclick 190 10\nclick 500 20\nclick 480 20\n" +
          "shot picked\n" + "click 10 40\nshot refused_make\n" + kDismiss +  // scored: logo
          "click 480 40\nshot refused_change\n" + kDismiss +                 // scored: RESET
          "click 480 84\nshot refused_totals\n" + kDismiss +                 // total off: UN
          "click 190 70\n" +                                                 // total off: ATS
          "click 490 20\n" +                                                 // between UN/OV
          "click 10 100\n" +                                                 // empty slot
          "click 500 116\n" + kDismiss +                                     // empty slot OV
          "shot final\nclick 560 415\n" + kChooserDone);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  std::vector<std::string> expected = SplitLines(before);
  // Slot 1 is team 02 with the under, "022"; slot 2 keeps "041"; slot 3 is team 06 without a
  // total, "060". Twelve empty slots of three characters follow. The other 24 lines must stay as
  // they were.
  expected[2] = "022041060" + std::string(36, '0');
  EXPECT_EQ(install_.ReadBytes("data/ann_able.dat"), CrLf(expected));
  EXPECT_FALSE(fs::exists(install_.Path("temp")));

  const RgbImage board = Shot("board");
  const TeamNameRows home = SplitTeamName(TestTeamName(1));
  const TeamNameRows visitor = SplitTeamName(TestTeamName(2));
  EXPECT_TRUE(TextAt(board, 45, 17, home.second, 4, TextStyle::Standard)) << "favourite in red";
  EXPECT_TRUE(TextAt(board, 225, 17, visitor.second, 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(board, 140, 5, "00", 1, TextStyle::Triplex));
  EXPECT_TRUE(TextAt(board, 140, 37, "17", 1, TextStyle::Triplex));
  EXPECT_TRUE(TextAt(board, 320, 37, "14", 1, TextStyle::Triplex));
  // The spread of "035000" and the total of "450" are shown with one decimal, one above the other.
  // Slot 2 starts 32 pixels lower, so its spread stands at y 34.
  EXPECT_TRUE(TextAt(board, 370, 2, "03.5", 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(board, 370, 17, "45.0", 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(board, 370, 34, "03.0", 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(board, 445, 39, "OV", 0, TextStyle::Standard)) << "the stored pick 041";
  EXPECT_TRUE(TextAt(board, 474, 0, "RESET", 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(board, 494, 15, "OV", 15, TextStyle::Standard));
  EXPECT_EQ(ColourAt(board, 200, 31), 15) << "row rule";
  // Slot 4 starts at 3 * 32 = 96. The checked rows reach down to 127, so an empty slot does not
  // get a row rule either.
  EXPECT_EQ(LitPixels(board, 0, 97, 511, 127), 0) << "an empty slot's row stays empty";
  EXPECT_TRUE(TextAt(board, 520, 0, "ann able", 10, TextStyle::Standard));
  EXPECT_TRUE(TextAt(board, 520, 15, "Picks for Week 3", 10, TextStyle::Standard));
  EXPECT_TRUE(TextAt(board, 520, 305, "scores are entered", 12, TextStyle::Standard));
  EXPECT_TRUE(TextAt(board, 544, 407, "EXIT", 0, TextStyle::Standard));

  // The visiting logo is drawn at x 403 as at x 180; the under in its box.
  const RgbImage picked = Shot("picked");
  int differing = 0;
  // Compares the same 31 by 31 pixels of both places, offset by one from their left edges.
  for (int y = 0; y < 31; ++y) {
    for (int x = 1; x < 32; ++x) differing += picked.At(180 + x, y) != picked.At(403 + x, y);
  }
  EXPECT_EQ(differing, 0);
  // Two blank areas would also be equal, so the drawn logo has to have a fair number of lit
  // pixels.
  EXPECT_GT(LitPixels(picked, 404, 0, 435, 31), 100);
  EXPECT_TRUE(TextAt(picked, 445, 7, "UN", 0, TextStyle::Standard));

  struct Refusal {
    const char* shot;
    const char* message;
  };
  for (const Refusal& r : {
           Refusal{"refused_make",
                   "The scores for this game have already been entered.  You are NOT allowed to "
                   "make picks for this game.  Click either MOUSE button or press any KEY to to "
                   "continue."},
           Refusal{"refused_change",
                   "The scores for this game have already been entered.  You are NOT allowed to "
                   "change picks for this game.  Click either MOUSE button or press any KEY to "
                   "to continue."},
           Refusal{"refused_totals",
                   "The TOTALS spread for this game is OFF.  You are NOT allowed to make picks "
                   "for this game.  Click either MOUSE button or press any KEY to to continue."},
       }) {
    const RgbImage shot = Shot(r.shot);
    EXPECT_TRUE(TextAt(shot, 208, 202, "ILLEGAL PICK", 15, TextStyle::Standard)) << r.shot;
    // The messages for making and for changing a pick begin with the same words, so the second
    // line is compared as well as the first.
    const MessageLayout layout = LayoutMessageBox("ILLEGAL PICK", "5", r.message);
    EXPECT_TRUE(TextAt(shot, 243, 218, layout.lines[0], 0, TextStyle::Standard)) << r.shot;
    EXPECT_TRUE(TextAt(shot, 243, 232, layout.lines[1], 0, TextStyle::Standard)) << r.shot;
  }
}

TEST_F(PickBoardScreen, ResetClearsASlotAndExitAloneRewritesTheLineUnchanged) {
  const std::string before = install_.ReadBytes("data/ann_able.dat");
  // Opening the board and leaving it writes the line again. The comparison covers the whole file,
  // so the other weeks and the line ends must come through unchanged too.
  RunResult run = Run(OpenBoard() + "click 560 415\n" + kChooserDone);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_EQ(install_.ReadBytes("data/ann_able.dat"), before);

  // Team 05 plays in neither seat of slot 1. RESET has to clear the side and the under together,
  // whatever team is stored, and leave slot 2 alone.
  SetPicks("ann able", 3, "052041");
  run = Run(OpenBoard() + "click 480 5\nshot reset\nclick 560 415\n" + kChooserDone);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  // Two slots take six characters, and the 39 zeros are the other 13 slots.
  EXPECT_EQ(PickLine(3), "000041" + std::string(39, '0'));
  EXPECT_EQ(install_.ReadLines("data/ann_able.dat").size(), 25u);
  EXPECT_EQ(LitPixels(Shot("reset"), 403, 0, 469, 30), 0) << "logo and O/U box erased";
}

TEST_F(PickBoardScreen, AWeekWithoutGamesEndsThePickScreen) {
  // The fixture has games only in week 3. After the notice the script does not click DONE as the
  // others do, because the screen must end by itself and not return to the chooser.
  const RunResult run =
      Run(std::string(kMakePicks) + MemberClick(1) + WeekClick(9) + "shot no_games\n" + kDismiss);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_TRUE(TextAt(Shot("no_games"), 208, 202, "ERROR", 15, TextStyle::Standard));
}

// --- Member picks and results --------------------------------------------------------------

class PoolViews : public PoolScreens {
 protected:
  void SetUp() override {
    PoolScreens::SetUp();
    SetGame(2, 1, "0102", "035000", "440", "2417");  // M 35: home covers; N -30: under
    SetGame(2, 2, "0304", "000030", "435", "1720");  // M 0: push; N -65: under
    SetGame(2, 3, "0506", "000000", "000", "1013");  // pick'em, visitor wins; total off
    SetGame(2, 4, "0708", "030000", "400", "0000");  // not played yet
    SetGame(2, 5, "0910", "000000", "440", "2420");  // N 0: push
    SetMembers({"ann able", "bob best", "cy cole", "di dunn"});
    // Ann's sides: 01 wins, 03 ties, 06 wins, 07 is not played, and slot 5 has none, giving 2 - 0
    // - 1. Her totals: over loses, under wins, over is not played, and under ties in slot 5,
    // giving 1 - 1 - 1.
    SetPicks("ann able", 2, "011032060071002");
    // Bob's sides lose, tie and lose in the first three slots. His totals are an under that wins,
    // an over that loses and, in slot 5, an over that ties.
    SetPicks("bob best", 2, "022041050000301");  // team 30 plays in neither seat of slot 5
    SetPicks("cy cole", 2, "010");
    SetPicks("di dunn", 2, "010");
  }
};

TEST_F(PoolViews, WeekResultsMemberAfterMemberAndTheSeasonTable) {
  // The first button and week 2 lead to Ann. Each click then turns to the next member, and the
  // click after the fourth member returns to the choice box. There the same point is the second
  // button and opens the season table.
  const RunResult run =
      Run(std::string(kUserResults) + "shot choice\nclick 240 240\n" + WeekClick(2) +
          "shot ann\nclick 320 240\nshot bob\nclick 320 240\nclick 320 240\nclick 320 240\n" +
          "click 320 240\nshot year\nclick 320 240\nclick 400 240\n");
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  const RgbImage choice = Shot("choice");
  EXPECT_TRUE(TextAt(choice, 215, 202, "View member results:", 15, TextStyle::Standard));
  EXPECT_TRUE(TextAt(choice, 213, 237, "  Week", 0, TextStyle::Standard));
  EXPECT_EQ(ColourAt(choice, 210, 250), 7) << "button";
  EXPECT_EQ(ColourAt(choice, 203, 205), 1) << "box";

  const RgbImage ann = Shot("ann");
  EXPECT_TRUE(TextAt(ann, 543, 15, "ann able", 9, TextStyle::Standard));
  EXPECT_TRUE(TextAt(ann, 543, 50, "Week 02", 10, TextStyle::Standard));
  // The upper record counts the picks of sides and the lower one those of totals, each as wins,
  // losses and ties.
  EXPECT_TRUE(TextAt(ann, 543, 410, "2 - 0 - 1", 10, TextStyle::TriplexHalf));
  EXPECT_TRUE(TextAt(ann, 543, 460, "1 - 1 - 1", 2, TextStyle::TriplexHalf));
  EXPECT_TRUE(TextAt(ann, 440, 7, "WIN", 14, TextStyle::Standard));
  EXPECT_TRUE(TextAt(ann, 505, 7, "LOSE", 14, TextStyle::Standard));
  EXPECT_TRUE(TextAt(ann, 440, 39, "TIE", 14, TextStyle::Standard));
  EXPECT_TRUE(TextAt(ann, 480, 39, "UN", 0, TextStyle::Standard));
  // Slot 5 starts at y 128. Ann has only an under there, so the grade stands in the column for
  // totals.
  EXPECT_TRUE(TextAt(ann, 505, 135, "TIE", 14, TextStyle::Standard));
  // The unplayed game: the logo and the O/U box, no grade.
  EXPECT_GT(LitPixels(ann, 406, 96, 437, 127), 100);
  EXPECT_EQ(LitPixels(ann, 440, 96, 474, 126), 0);
  EXPECT_EQ(LitPixels(ann, 505, 96, 539, 126), 0);

  const RgbImage bob = Shot("bob");
  EXPECT_TRUE(TextAt(bob, 543, 15, "bob best", 9, TextStyle::Standard));
  // The week's record leaves the team in neither seat out and shows two losses, while the season
  // table below counts it and shows three.
  EXPECT_TRUE(TextAt(bob, 543, 410, "0 - 2 - 1", 10, TextStyle::TriplexHalf));
  EXPECT_TRUE(TextAt(bob, 543, 460, "1 - 1 - 1", 2, TextStyle::TriplexHalf));
  EXPECT_EQ(LitPixels(bob, 440, 128, 474, 158), 0) << "no grade for a team in neither seat";

  const RgbImage year = Shot("year");
  EXPECT_TRUE(
      TextAt(year, 10, 0, "Pool Members - Results for the Year", 9, TextStyle::TriplexFull));
  struct Row {
    const char* name;
    std::array<const char*, 6> counts;
    int colour;
  };
  // The first three columns are wins, losses and ties of sides, the last three those of totals.
  const std::array<int, 6> count_x = {200, 280, 380, 420, 500, 600};
  const std::array<Row, 4> rows = {{
      {"ann able", {"2", "0", "1", "1", "1", "1"}, 12},  // holds a pick on the unplayed game
      {"bob best", {"0", "3", "1", "1", "1", "1"}, 3},   // neither seat: a loss
      {"cy cole", {"1", "0", "0", "0", "0", "0"}, 3},
      {"di dunn", {"1", "0", "0", "0", "0", "0"}, 3},
  }};
  // The table's rows are 12 pixels apart. The names are compared with some tolerance and in colour
  // 3 in each row, the counts exactly and in the row's own colour.
  for (std::size_t m = 0; m < rows.size(); ++m) {
    const int y = 72 + 12 * static_cast<int>(m);
    EXPECT_TRUE(MostlyTextAt(year, 22, y, rows[m].name, 3)) << rows[m].name;
    for (std::size_t k = 0; k < 6; ++k) {
      EXPECT_TRUE(
          TextAt(year, count_x[k], y, rows[m].counts[k], rows[m].colour, TextStyle::Standard))
          << rows[m].name << " count " << k;
    }
  }
  EXPECT_EQ(ColourAt(year, 300, 72), 8) << "rule under the heads";
  // Four rows from y 72 end at 72 + 4 * 12 = 120, and the rule follows at 121.
  EXPECT_EQ(ColourAt(year, 300, 121), 8) << "rule under the last member";
  EXPECT_EQ(ColourAt(year, 190, 118), 8) << "column rule down to the last member";
}

TEST_F(PoolViews, ViewAllWritesInitialsBesideThePickedTeams) {
  // The second button shows the picks of the whole pool. After Done the week selector is showing
  // again, and the click at (300, 215) leaves it through its EXIT bar.
  const RunResult run =
      Run(std::string(kUserPicks) + WeekClick(2) + "shot choice\n" +
          "click 320 240\nshot all\nclick 320 240\nclick 400 240\n" + "click 300 215\n");
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  EXPECT_TRUE(
      TextAt(Shot("choice"), 215, 202, "View members picks for Week 2", 15, TextStyle::Standard));

  const RgbImage all = Shot("all");
  EXPECT_TRUE(TextAt(all, 420, 0, "Pool Members", 9, TextStyle::Triplex));
  EXPECT_GT(PixelsOf(all, 14, 420, 30, 520, 39), 50) << "the first name";
  EXPECT_TRUE(MostlyTextAt(all, 420, 60, "di dunn", 14));
  EXPECT_TRUE(TextAt(all, 420, 460, "Click mouse button when done", 12, TextStyle::Standard));
  // Initials stand 18 pixels apart in the order of the member list, from x 40 on the home side and
  // x 240 on the visitor's. Ann, Cy and Di picked team 01, and Bob picked 02.
  EXPECT_TRUE(TextAt(all, 40, 0, "aa", 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(all, 58, 0, "cc", 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(all, 76, 0, "dd", 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(all, 240, 0, "bb", 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(all, 40, 32, "aa", 0, TextStyle::Standard)) << "slot 2 home";
  EXPECT_TRUE(TextAt(all, 240, 32, "bb", 0, TextStyle::Standard)) << "slot 2 visitor";
  EXPECT_TRUE(TextAt(all, 40, 64, "bb", 0, TextStyle::Standard)) << "slot 3 home";
  // Only Ann picked team 03, so the places from the second one at x 58 on stay empty.
  EXPECT_EQ(PixelsOf(all, 0, 58, 32, 199, 41), 0) << "one member on slot 2's home side";
}

TEST_F(PoolViews, ViewOneShowsTheBoardInViewMode) {
  // Here the first button asks for one member, so the chooser comes up in between, and row 2 is
  // Bob.
  const RunResult run =
      Run(std::string(kUserPicks) + WeekClick(2) + "click 240 240\n" + MemberClick(2) +
          "shot one\nclick 320 240\nclick 400 240\n" + "click 300 215\n");
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  const RgbImage one = Shot("one");
  EXPECT_TRUE(TextAt(one, 520, 15, "Picks for ", 9, TextStyle::Standard));
  EXPECT_TRUE(TextAt(one, 520, 30, "bob best", 9, TextStyle::Standard));
  EXPECT_TRUE(TextAt(one, 520, 45, "Week 2", 9, TextStyle::Standard));
  EXPECT_TRUE(MostlyTextAt(one, 520, 70, "Click either MOUSE", 12));
  EXPECT_TRUE(MostlyTextAt(one, 520, 80, "button when done", 12));
  EXPECT_TRUE(TextAt(one, 445, 7, "UN", 0, TextStyle::Standard));
  // These are points where the board for making picks has its buttons, so black there shows that
  // the view offers none.
  EXPECT_EQ(ColourAt(one, 480, 5), 0) << "no RESET button in view mode";
  EXPECT_EQ(ColourAt(one, 560, 415), 0) << "no EXIT button in view mode";
}

TEST_F(PoolScreens, ViewsOfAnEmptyPoolSaySo) {
  // The installation starts without members, and the notice comes before the choice box would ask
  // anything.
  const RunResult run = Run(std::string(kUserResults) + "shot empty\n" + kDismiss);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
  const RgbImage empty = Shot("empty");
  EXPECT_TRUE(TextAt(empty, 208, 202, "Error", 15, TextStyle::Standard));
  const std::string line = FirstMessageLine(
      "Error", "",
      "There is no-one entered in the football pool.  Click either mouse button to continue.");
  EXPECT_TRUE(TextAt(empty, 208, 218, line, 0, TextStyle::Standard)) << line;
}

// --- The modern league ------------------------------------------------------------------

// An installation of 32 teams: week 9 holds games in its first and its
// sixteenth slot (the rows of 30 pixels reach y 479), week 22 a scored game.
class ModernPool : public PoolScreens {
 protected:
  // The base hands the league on to the installation and to SetPicks, which then writes lines of
  // 16 slots, 48 characters.
  ModernPool() : PoolScreens(kModernLeague) {}
  void SetUp() override {
    PoolScreens::SetUp();
    SetGame(9, 1, "0102", "035000", "450", "0000");
    // Slot 15 is scored and slot 16 open, so the last two rows of the board show both cases side
    // by side.
    SetGame(9, 15, "2930", "000000", "440", "2417");
    SetGame(9, 16, "3132", "000030", "410", "0000");
    SetGame(22, 16, "3231", "000030", "410", "2714");
  }
  // The row of slot g: y from 30 (g - 1).
  static int RowY(int slot) { return 30 * (slot - 1); }
  std::vector<std::string> PickLines(const std::string& name) {
    return install_.ReadLines("data/" + MemberFileName(name));
  }
};

TEST_F(ModernPool, PicksReachSlot16AndThePickFileKeepsItsShape) {
  SetMembers({"ann able"});
  // An empty text still creates the file: 25 lines of 48 zeros.
  SetPicks("ann able", 9, "");
  // In slot 16 the second click is 20 pixels into the row, below the 15 pixels of RESET, and so
  // hits OV. The click on slot 15 is refused because that game has its scores.
  const RunResult run =
      Run(std::string(kMakePicks) + MemberClick(1) + WeekClick(kModernLeague, 9) + "shot board\n" +
          Click(10, RowY(16) + 5) + Click(500, RowY(16) + 20) +  // 31, OV
          Click(190, 10) + Click(480, 22) +                      // slot 1: the visitor, UN
          "shot picked\n" + Click(10, RowY(15) + 5) + "shot refused\n" + kDismiss +
          Click(560, 415) + kChooserDone);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  const std::vector<std::string> lines = PickLines("ann able");
  ASSERT_EQ(lines.size(), 25u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].size(), 48u) << "line " << i + 1;
  }
  // Slot 1 holds team 02 with the under, slots 2 to 15 are 14 * 3 = 42 zeros, and slot 16 holds
  // team 31 with the over.
  EXPECT_EQ(lines[8], "022" + std::string(42, '0') + "311");

  const RgbImage board = Shot("board");
  const TeamNameRows home = SplitTeamName(TestTeamName(31));
  const TeamNameRows visitor = SplitTeamName(TestTeamName(32));
  EXPECT_TRUE(TextAt(board, 45, RowY(16) + 15, home.second, 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(board, 225, RowY(16) + 15, visitor.second, 4, TextStyle::Standard))
      << "the favourite in red";
  EXPECT_TRUE(TextAt(board, 140, RowY(15) + 4, "24", 1, TextStyle::Triplex));
  EXPECT_TRUE(TextAt(board, 370, RowY(16) + 1, "03.0", 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(board, 370, RowY(16) + 15, "41.0", 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(board, 474, RowY(16), "RESET", 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(board, 474, RowY(16) + 14, "UN", 15, TextStyle::Standard));
  EXPECT_TRUE(TextAt(board, 494, RowY(16) + 14, "OV", 15, TextStyle::Standard));
  // Each row ends with its white rule, the buttons above it.
  for (int slot : {1, 15, 16}) {
    // The last line of a 30 pixel row is the white rule. The cell ends one line above it, and the
    // OV button is still grey two lines above it.
    EXPECT_EQ(ColourAt(board, 300, RowY(slot) + 29), 15) << "rule under slot " << slot;
    EXPECT_EQ(ColourAt(board, 300, RowY(slot) + 28), 7) << "cell of slot " << slot;
    EXPECT_EQ(ColourAt(board, 500, RowY(slot) + 27), 8) << "OV of slot " << slot;
  }
  EXPECT_EQ(ColourAt(board, 300, RowY(2) + 10), 0) << "slot 2 is empty";

  const RgbImage picked = Shot("picked");
  EXPECT_TRUE(TextAt(picked, 445, RowY(16) + 6, "OV", 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(picked, 445, 6, "UN", 0, TextStyle::Standard));
  EXPECT_GT(LitPixels(picked, 404, RowY(16), 437, RowY(16) + 28), 200) << "team 31's logo";
  EXPECT_EQ(ColourAt(picked, 420, RowY(16) + 29), 15) << "the logo ends above the rule";
  EXPECT_TRUE(TextAt(Shot("refused"), 208, 202, "ILLEGAL PICK", 15, TextStyle::Standard))
      << "slot 15 is scored";
}

TEST_F(ModernPool, ViewAllKeepsThreeLinesOfInitialsInsideTheirRow) {
  // 27 members on slot 15's home side, one on slot 16's home side.
  std::vector<std::string> names;
  // The first 26 names run from "maa x" to "mza x" and the last is "mab x". They share the
  // initials "mx" but differ in their first three letters, so each member gets a separate pick
  // file.
  for (int m = 0; m < 27; ++m) {
    names.push_back(std::string("m") + static_cast<char>('a' + m % 26) +
                    static_cast<char>('a' + m / 26) + " x");
  }
  names.push_back("zed zulu");
  SetMembers(names);
  // The 42 zeros are slots 1 to 14, so "290" falls into slot 15 as team 29 without a total.
  for (int m = 0; m < 27; ++m)
    SetPicks(names[static_cast<std::size_t>(m)], 9, std::string(42, '0') + "290");
  // Three more zeros skip slot 15, and team 31 stands in slot 16.
  SetPicks("zed zulu", 9, std::string(42, '0') + "000310");
  const RunResult run =
      Run(std::string(kUserPicks) + WeekClick(kModernLeague, 9) +
          "click 320 240\nshot all\nclick 320 240\nclick 400 240\n" + kModernSelectorExit);
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  const RgbImage all = Shot("all");
  EXPECT_TRUE(TextAt(all, 40, RowY(15) - 1, "mx", 0, TextStyle::Standard));
  // The ninth initials start at 40 + 8 * 18 = 184. A tenth would start at 202, beyond the cell, so
  // 27 members need three lines.
  EXPECT_TRUE(TextAt(all, 184, RowY(15) - 1, "mx", 0, TextStyle::Standard)) << "the ninth";
  EXPECT_TRUE(TextAt(all, 40, RowY(16) - 1, "zz", 0, TextStyle::Standard));
  // The third line ends above slot 15's white rule, and slot 16's cell
  // holds only its own member's initials.
  EXPECT_EQ(PixelsOf(all, 15, 0, RowY(15) + 29, 399, RowY(15) + 29), 400);
  EXPECT_EQ(PixelsOf(all, 0, 60, RowY(16), 199, RowY(16) + 28), 0);
  EXPECT_GT(PixelsOf(all, 0, 40, RowY(15) + 19, 199, RowY(15) + 28), 20) << "the third line";
  EXPECT_TRUE(MostlyTextAt(all, 420, 30, "maa x", 14)) << "the first name in the list";
}

TEST_F(ModernPool, ResultsGradeSlot16AndTheSeasonCountsWeek22) {
  SetMembers({"ann able"});
  // Week 9 has team 29 with the under in slot 15 and team 31 with the over in slot 16, which is
  // not played yet.
  SetPicks("ann able", 9, std::string(42, '0') + "292" + "311");
  // The 45 zeros are slots 1 to 15, so the pick is for slot 16, where team 32 plays at home.
  SetPicks("ann able", 22, std::string(45, '0') + "321");
  const RunResult run =
      Run(std::string(kUserResults) + "click 240 240\n" + WeekClick(kModernLeague, 9) +
          "shot week\nclick 320 240\nclick 320 240\nshot year\nclick 320 240\nclick 400 240\n");
  ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

  const RgbImage week = Shot("week");
  EXPECT_TRUE(TextAt(week, 543, 50, "Week 09", 10, TextStyle::Standard));
  // Slot 15 (24-17, total 44.0): the home team's win and an under of 41.
  EXPECT_TRUE(TextAt(week, 440, RowY(15) + 6, "WIN", 14, TextStyle::Standard));
  EXPECT_TRUE(TextAt(week, 480, RowY(15) + 6, "UN", 0, TextStyle::Standard));
  EXPECT_TRUE(TextAt(week, 505, RowY(15) + 6, "WIN", 14, TextStyle::Standard));
  // Slot 16, not played: the logo and the O/U box without grades.
  EXPECT_GT(LitPixels(week, 406, RowY(16), 437, RowY(16) + 28), 100);
  EXPECT_TRUE(TextAt(week, 480, RowY(16) + 6, "OV", 0, TextStyle::Standard));
  // The grade's place is checked down to the last line of the screen, since slot 16 is the bottom
  // row.
  EXPECT_EQ(LitPixels(week, 440, RowY(16), 474, 479), 0);
  EXPECT_EQ(ColourAt(week, 480, RowY(15) + 29), 0) << "a box ends above the next row";
  EXPECT_TRUE(TextAt(week, 543, 410, "1 - 0 - 0", 10, TextStyle::TriplexHalf));

  // The season: week 9's slot 15 and week 22's slot 16 (27-14 for 32 at
  // home, 3 points given: a win; 41 points over 41.0: a push).
  const RgbImage year = Shot("year");
  const std::array<int, 6> count_x = {200, 280, 380, 420, 500, 600};
  // Two wins on sides, then one win and one tie on totals. The open game of week 9 adds nothing to
  // either record.
  const std::array<const char*, 6> counts = {"2", "0", "0", "1", "0", "1"};
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_TRUE(TextAt(year, count_x[k], 72, counts[k], 12, TextStyle::Standard)) << "count " << k;
  }
}

}  // namespace
