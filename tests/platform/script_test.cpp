// Script parsing and the order in which a played script takes effect.

#include "platform/script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/backend_internal.h"
#include "platform/input.h"
#include "platform/script_backend.h"
#include "platform/script_test_support.h"

namespace {

// Checks scripts in two steps: the parser turns text into actions, and the player feeds those
// actions to the input functions a program calls. Parse is for text that must be valid; the test
// of malformed lines calls ParseScript itself to see the error. The playing tests install a script
// backend with Start and reach it through CurrentBackend. Polls made by KeyPressed, ReadKey and
// MouseDriverStatus move the script on, so the number and order of these calls matter, and a poll
// too many ends the process. Tests of that ending therefore run in a child process.
std::vector<ScriptAction> Parse(const std::string& text) {
  std::vector<ScriptAction> actions;
  std::string error;
  EXPECT_TRUE(ParseScript(text, actions, error)) << error;
  return actions;
}

TEST(ScriptParse, EveryAction) {
  const auto actions = Parse(
      "# a comment\n"
      "\n"
      "move 10 20\r\n"
      "  click 639 479   # trailing note\n"
      "rclick 0 0\n"
      "wait 250\n"
      "shot menu_01\n"
      "type Hello, world  #1 \n"
      "key Enter\n");
  ASSERT_EQ(actions.size(), 7u);
  EXPECT_EQ(actions[0].kind, ScriptActionKind::Move);
  EXPECT_EQ(actions[0].x, 10);
  EXPECT_EQ(actions[0].y, 20);
  EXPECT_EQ(actions[0].line_number, 3);
  EXPECT_EQ(actions[1].kind, ScriptActionKind::Click);
  // The blanks before "click" and the note after it are dropped, and the carriage return on the
  // line before did no harm.
  EXPECT_EQ(actions[1].x, 639);
  EXPECT_EQ(actions[1].y, 479);
  EXPECT_EQ(actions[2].kind, ScriptActionKind::RightClick);
  EXPECT_EQ(actions[3].kind, ScriptActionKind::Wait);
  EXPECT_EQ(actions[3].milliseconds, 250);
  EXPECT_EQ(actions[4].kind, ScriptActionKind::Shot);
  EXPECT_EQ(actions[4].name, "menu_01");
  EXPECT_EQ(actions[5].kind, ScriptActionKind::Type);
  // After "type" the rest of the line is taken as it stands, including the double blank, the '#'
  // and the blank at the end: 17 keys.
  const std::string typed = "Hello, world  #1 ";
  ASSERT_EQ(actions[5].keys.size(), typed.size()) << "blanks and '#' are typed";
  for (std::size_t i = 0; i < typed.size(); ++i) EXPECT_EQ(actions[5].keys[i], typed[i]);
  EXPECT_EQ(actions[6].keys, std::vector<int>{13});
  EXPECT_EQ(actions[6].line_number, 9);
}

TEST(ScriptParse, KeyNames) {
  // Keys with a character of their own give one code. Arrows, Home, End, Delete and F1 give two:
  // 0, then a second code that names the key. Ctrl with a letter gives the letter's place in the
  // alphabet, so Ctrl-Z is 26. "enter" works as well as "Enter", and '#' after "key" is a key, not
  // a comment.
  const struct {
    const char* name;
    std::vector<int> codes;
  } cases[] = {
      {"Enter", {13}},   {"Esc", {27}},     {"Backspace", {8}},  {"Tab", {9}},
      {"Up", {0, 72}},   {"Down", {0, 80}}, {"Left", {0, 75}},   {"Right", {0, 77}},
      {"Home", {0, 71}}, {"End", {0, 79}},  {"Delete", {0, 83}}, {"Ctrl-A", {1}},
      {"Ctrl-D", {4}},   {"Ctrl-Z", {26}},  {"a", {'a'}},        {"#", {'#'}},
      {"7", {'7'}},      {"Space", {32}},   {"F1", {0, 59}},     {"enter", {13}},
  };
  for (const auto& c : cases) {
    const auto actions = Parse(std::string("key ") + c.name + "\n");
    // Fatal, because the next line would read past an empty vector.
    ASSERT_EQ(actions.size(), 1u) << c.name;
    EXPECT_EQ(actions[0].keys, c.codes) << c.name;
  }
}

TEST(ScriptParse, MalformedLinesNameTheirNumber) {
  // Each expected text is only the start of the message; where it stops after the number, the
  // wording is left open. The clicks at 640 and 480 are one past the last column and row. Unlike
  // key names, actions must match in case: "Move" is unknown.
  const struct {
    const char* script;
    const char* expected;
  } cases[] = {
      {"jump 1 2\n", "line 1: unknown action \"jump\""},
      {"move 1 2\nmove 5\n", "line 2: "},
      {"\n\nclick 640 0\n", "line 3: "},
      {"click 1 480\n", "line 1: "},
      {"rclick a b\n", "line 1: "},
      {"move 1 2 3\n", "line 1: "},
      {"key Foo\n", "line 1: "},
      {"key\n", "line 1: "},
      {"key a b\n", "line 1: "},
      {"wait -1\n", "line 1: "},
      {"wait soon\n", "line 1: "},
      {"shot ../escape\n", "line 1: "},
      {"shot\n", "line 1: "},
      {"# fine\ntype\n", "line 2: "},
      {"Move 1 2\n", "line 1: unknown action \"Move\""},
  };
  for (const auto& c : cases) {
    std::vector<ScriptAction> actions;
    std::string error;
    EXPECT_FALSE(ParseScript(c.script, actions, error)) << c.script;
    // A search limited to position 0 can match only at the front, so this tests for a prefix.
    EXPECT_EQ(error.rfind(c.expected, 0), 0u) << c.script << " gave: " << error;
  }
}

// --- Playing, through the input functions the program calls -----------------

void Start(const std::string& script) {
  std::string error;
  // Fatal assertions are allowed only in functions returning void, so the error text goes into the
  // failure message and not back to the caller.
  ASSERT_TRUE(StartScriptBackendFromText(script, error)) << error;
}

TEST(ScriptPlay, ClickArrivesThenPressesThenReleases) {
  Start("click 100 200\nmove 5 6\n");
  MouseDriverReset();
  // The reset above played no line, so this first poll is the one that brings the click's pointer.
  // One click takes three polls: arrive, press, release.
  MouseDriverState state = MouseDriverStatus();
  EXPECT_EQ(state.x, 100);
  EXPECT_EQ(state.y, 200);
  EXPECT_EQ(state.buttons, 0) << "the pointer arrives with the buttons up";
  EXPECT_EQ(MouseDriverStatus().buttons, 1) << "pressed at the next poll";
  state = MouseDriverStatus();
  EXPECT_EQ(state.buttons, 0) << "released at the poll after";
  EXPECT_EQ(state.x, 100) << "the next line waits for the poll after the release";
  state = MouseDriverStatus();
  EXPECT_EQ(state.x, 5);
  EXPECT_EQ(state.y, 6);
}

TEST(ScriptPlay, PressMadeWhileTheKeyboardWasPolledIsStillSeen) {
  // The two waits give the two MouseDriverStatus polls below something to play; with the script
  // used up, a poll would end the process.
  Start("click 50 60\nwait 1\nwait 1\n");
  EXPECT_FALSE(KeyPressed());  // the pointer arrives at this poll
  EXPECT_FALSE(KeyPressed());  // the press comes at this one
  EXPECT_FALSE(KeyPressed());  // and the release at this one
  MouseDriverState state = MouseDriverStatus();
  // The button is already up again by now. The press is remembered until a mouse poll has reported
  // it, so a program busy reading keys does not miss a click.
  EXPECT_EQ(state.buttons, 1) << "the press was never read: it is reported once";
  EXPECT_EQ(state.x, 50);
  EXPECT_EQ(MouseDriverStatus().buttons, 0);
}

TEST(ScriptPlay, RightClickSetsTheRightButton) {
  Start("rclick 7 8\n");
  EXPECT_EQ(MouseDriverStatus().buttons, 0);
  // The buttons are bits: 1 for the left and 2 for the right.
  EXPECT_EQ(MouseDriverStatus().buttons, 2);
  EXPECT_EQ(MouseDriverStatus().buttons, 0);
}

TEST(ScriptPlay, WaitingKeysHoldTheNextLine) {
  // Keys typed and not yet read are input the program has not taken: a
  // keyboard poll then plays no further line.
  Start("type ab\nmove 9 9\nwait 1\n");
  // This poll plays "type ab". The second finds the keys still unread and plays nothing.
  EXPECT_TRUE(KeyPressed());
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 'a');
  EXPECT_EQ(ReadKey(), 'b');
  EXPECT_FALSE(KeyPressed());  // plays the move
  // This is a poll too and plays the final wait; the position comes from the move before it.
  EXPECT_EQ(MouseDriverStatus().x, 9);
}

TEST(ScriptPlay, KeysArriveInOrderAtTheirPoll) {
  Start("key Up\ntype ab c\nkey Enter\n");
  EXPECT_TRUE(KeyPressed());
  // A key with two codes takes two reads, 0 first.
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_EQ(ReadKey(), 72);
  // KeyWaiting only looks at the keys already delivered and does not move the script on, unlike
  // KeyPressed.
  EXPECT_FALSE(CurrentBackend().KeyWaiting()) << "nothing more before the next poll";
  // ReadKey waits by polling: the next line arrives.
  EXPECT_EQ(ReadKey(), 'a');
  EXPECT_EQ(ReadKey(), 'b');
  EXPECT_EQ(ReadKey(), ' ');
  EXPECT_EQ(ReadKey(), 'c');
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 13);
}

TEST(ScriptPlay, FlushKeysDiscardsWhatIsWaiting) {
  Start("type xyz\nkey q\n");
  EXPECT_TRUE(KeyPressed());
  // Drops only keys that have arrived. The line "key q" has not been played yet and so survives.
  FlushKeys();
  EXPECT_FALSE(CurrentBackend().KeyWaiting());
  EXPECT_EQ(ReadKey(), 'q');
}

TEST(ScriptPlay, TimeIsVirtual) {
  Start("wait 5000\nmove 1 1\n");
  // The cast holds because Start has just made a ScriptBackend the current one.
  auto& backend = static_cast<ScriptBackend&>(CurrentBackend());
  Delay(60 * 60 * 1000);  // an hour, returning at once
  // Delay adds its time to the virtual clock but plays no line: the 5000 ms of the wait are not in
  // yet. The poll below adds them, giving 3605000.
  EXPECT_EQ(backend.ElapsedMilliseconds(), 3600000);
  MouseDriverStatus();
  EXPECT_EQ(backend.ElapsedMilliseconds(), 3605000);
}

TEST(ScriptPlay, MouseDriverLimitsAndReset) {
  Start("move 600 10\nmove 10 470\nmove 300 100\n");
  // The reset hides the pointer and puts it in the middle, 640 / 2 and 480 / 2, without using up a
  // line of the script.
  EXPECT_EQ(MouseDriverReset(), 3);
  auto& backend = static_cast<ScriptBackend&>(CurrentBackend());
  EXPECT_FALSE(backend.PointerVisible());
  EXPECT_EQ(backend.Pointer().x, 320);
  EXPECT_EQ(backend.Pointer().y, 240);
  MouseDriverShow();
  EXPECT_TRUE(backend.PointerVisible());
  MouseDriverHide();
  EXPECT_FALSE(backend.PointerVisible());

  MouseDriverLimits(170, 50, 472, 232);
  MouseDriverState state = MouseDriverStatus();
  // Each coordinate is limited on its own: of the move to (600, 10), x is cut to the upper limit
  // 472 and y raised to the lower limit 50.
  EXPECT_EQ(state.x, 472);
  EXPECT_EQ(state.y, 50);
  state = MouseDriverStatus();
  // The move to (10, 470) meets the opposite limits: x rises to 170 and y is cut to 232.
  EXPECT_EQ(state.x, 170);
  EXPECT_EQ(state.y, 232);
  MouseDriverMoveTo(0, 479);
  EXPECT_EQ(backend.Pointer().x, 170) << "a move is kept inside the limits";
  EXPECT_EQ(backend.Pointer().y, 232);

  MouseDriverReset();  // full screen again
  state = MouseDriverStatus();
  EXPECT_EQ(state.x, 300);
  EXPECT_EQ(state.y, 100);
}

TEST(ScriptPlay, DateSetting) {
  Date date;
  // 29 February exists in 2024, a leap year, but not in 2023, the first of the bad dates below.
  EXPECT_TRUE(ParseDate("2024-02-29", date));
  EXPECT_EQ(date.year, 2024);
  EXPECT_EQ(date.month, 2);
  EXPECT_EQ(date.day, 29);
  // Besides days and months that do not exist, the list holds short fields and other separators:
  // the form is exactly four, two and two digits joined by '-'.
  for (const char* bad : {"2023-02-29", "2024-13-01", "2024-00-10", "2024-1-01", "24-01-01",
                          "2024-01-32", "2024/01/01", "", "abcd-ef-gh"}) {
    EXPECT_FALSE(ParseDate(bad, date)) << bad;
  }
}

// --- Ending ------------------------------------------------------------------------

TEST(ScriptPlayDeathTest, UsedUpScriptEndsWithCode3) {
  // In this style the child starts the test program afresh and runs only this test, rather than
  // going on from a fork of the current process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The exit has to come from the poll itself. The codes 10 and 11 tell which step went wrong: a
  // wrong key, or a poll that returned although the script was used up.
  EXPECT_EXIT(
      {
        Start("key a\n");
        if (ReadKey() != 'a') std::exit(10);
        KeyPressed();  // the script has nothing more
        std::exit(11);
      },
      ::testing::ExitedWithCode(3), "script finished");
}

TEST(ScriptPlayDeathTest, KeysLeftAreReadBeforeTheEnd) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The first poll plays the only line. As long as x or y is unread, keyboard polls return true
  // instead of ending the process; the poll after both are read ends it with 3.
  EXPECT_EXIT(
      {
        Start("type xy\n");
        KeyPressed();
        // The script is used up, but keys are waiting: polls go on.
        if (!KeyPressed() || ReadKey() != 'x') std::exit(10);
        if (!KeyPressed() || ReadKey() != 'y') std::exit(11);
        KeyPressed();
        std::exit(12);
      },
      ::testing::ExitedWithCode(3), "script finished");
}

TEST(ScriptPlayDeathTest, UnreadKeysDoNotHangAProgramWaitingForAClick) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Mouse polls never take keys, so waiting for the keys to be read would loop for ever here. The
  // backend therefore ends the process despite them and reports how many were left, three for
  // "abc".
  EXPECT_EXIT(
      {
        Start("type abc\n");
        for (;;) MouseDriverStatus();
      },
      ::testing::ExitedWithCode(3), "3 keys left unread");
}

TEST(ScriptPlayDeathTest, NoBackendStartedEndsAtTheFirstPoll) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // With no backend running, a poll acts like one on a used-up script: same code, same message.
  // The 10 would show that it had returned.
  EXPECT_EXIT(
      {
        StopBackend();
        MouseDriverStatus();
        std::exit(10);
      },
      ::testing::ExitedWithCode(3), "script finished");
}

}  // namespace
