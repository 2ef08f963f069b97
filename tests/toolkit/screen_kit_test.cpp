// The screens' shared pieces: the prompt asked until its answer is taken,
// the "week has no games" check, and the tables of texts and the team tile
// drawn into the in-memory screen.

#include "toolkit/screen_kit.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/framebuffer.h"
#include "platform/script_test_support.h"
#include "toolkit/toolkit.h"

namespace {

// Each test calls Start with its own script, as SetUp could not know it. TearDown stops the
// backend so that no steps left over from one test feed the next.
class ScreenKit : public testing::Test {
 protected:
  void TearDown() override { StopBackend(); }
  // The headless backend playing `script`, on a fresh screen.
  static void Start(std::string_view script) {
    // ASSERT_TRUE may only stand in a function returning void, which is why Start reports a bad
    // script this way and not by a result.
    std::string error;
    ASSERT_TRUE(StartScriptBackendFromText(script, error)) << error;
    InitGraph();
  }
};

TEST_F(ScreenKit, PromptIsAskedAgainUntilTheAnswerIsTaken) {
  // Three answers, each ended by Enter. The callback refuses "x" and "0" by returning nullopt and
  // takes "7", so it must run exactly three times, in the order typed.
  Start("type x\nkey Enter\ntype 0\nkey Enter\ntype 7\nkey Enter\n");
  std::vector<std::string> answers;
  const int value = AskUntilValid({.title = "Question"}, "How many?",
                                  [&answers](std::string_view answer) -> std::optional<int> {
                                    answers.emplace_back(answer);
                                    if (answer == "7") return 7;
                                    return std::nullopt;
                                  });
  EXPECT_EQ(value, 7);
  EXPECT_EQ(answers, (std::vector<std::string>{"x", "0", "7"}));
}

TEST_F(ScreenKit, WeekWithoutGamesShowsTheNoticeUntilDismissed) {
  Start("key x\n");
  // A classic week is 60 characters, 15 slots of four. Here "0102" fills slot 1 and 56 zeros leave
  // the other 14 empty, so a single game is enough.
  const std::string games = "0102" + std::string(56, '0');
  EXPECT_TRUE(WeekHasGames(kClassicLeague, games, {.title = "ERROR"}, "No games."));
  EXPECT_FALSE(WeekHasGames(kClassicLeague, std::string(60, '0'), {.title = "ERROR"}, "No games."));
}

TEST_F(ScreenKit, LabelTableSkipsUnusedRowsAndTileIsLightGrey) {
  Start("");
  ClearViewPort();
  SetColor(Colour::White);
  SetTextStyle(SmallFont, HorizDir, 4);
  const std::array<Label, 2> labels = {{{10, 10, "Text"}, {10, 100, nullptr}}};
  DrawLabels(labels);
  int lit_first = 0, lit_second = 0;
  // Both windows are 100 by 40 pixels, at rows 10 to 49 and 100 to 139, so ink of one label cannot
  // count for the other.
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 100; ++x) {
      lit_first += GetPixel(x, 10 + y) == Colour::White ? 1 : 0;
      lit_second += GetPixel(x, 100 + y) == Colour::White ? 1 : 0;
    }
  }
  EXPECT_GT(lit_first, 0) << "the text of the first row";
  EXPECT_EQ(lit_second, 0) << "the unused row draws nothing";

  DrawTeamTile({200, 200, 260, 232}, 3);  // no teams.lib: the cell only
  EXPECT_EQ(GetPixel(200, 200), Colour::LightGrey);
  EXPECT_EQ(GetPixel(260, 232), Colour::LightGrey) << "both corners inclusive";
  EXPECT_EQ(GetPixel(261, 232), Colour::Black);
}

}  // namespace
