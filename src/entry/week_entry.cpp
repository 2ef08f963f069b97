// The parts that the spread entry and score entry week screens share.

#include <cstdio>
#include <span>

#include "entry/week_entry_internal.h"
#include "seasondb/seasondb.h"
#include "toolkit/screen_kit.h"
#include "toolkit/toolkit.h"

namespace {

// Compares the range directly, so a negative char is simply no digit; std::isdigit would need a
// cast to unsigned char first.
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The two buttons: panels 32 high and 100 wide, hit strictly inside their
// x range and below y = 448.
struct EntryButton {
  SaveCancelHit hit;
  int left;
  int caption_x;  // the white caption; its black shadow is 2 pixels right
  const char* caption;
};
constexpr std::array<EntryButton, 2> kEntryButtons = {{
    {SaveCancelHit::Save, 380, 395, "Save"},
    {SaveCancelHit::Cancel, 500, 501, "Cancel"},
}};
constexpr int kButtonTop = 448, kButtonHeight = 32, kButtonWidth = 100, kCaptionY = 442;
constexpr int kShadowOffset = 2;

}  // namespace

// Turns a typed number into three digits without the point: "7" becomes "070", "7.5" becomes "075"
// and "13.5" becomes "135". An empty answer, ".5", "7.", "123" and "-3" give nullopt.
std::optional<std::string> TenthsFromAnswer(std::string_view answer) {
  const std::size_t point = answer.find('.');
  const std::string_view whole = answer.substr(0, point);
  // Testing the first and last characters covers the whole part only because it has at most two; a
  // longer limit would need a test of each character. The empty test must stay first, since
  // whole[0] needs a character.
  if (whole.empty() || whole.size() > 2 || !IsDigit(whole[0]) || !IsDigit(whole.back())) {
    return std::nullopt;
  }
  char tenth = '0';
  if (point != std::string_view::npos) {
    const std::string_view fraction = answer.substr(point + 1);
    // Exactly one digit may follow the first point, which refuses "7." as well as "7.25" and
    // "7.5.5".
    if (fraction.size() != 1 || !IsDigit(fraction[0])) return std::nullopt;
    tenth = fraction[0];
  }
  std::string stored = whole.size() == 1 ? "0" + std::string(whole) : std::string(whole);
  stored += tenth;
  return stored;
}

// Accepts 0 to 99 and pads to two digits, so "7" becomes "07". "7." has an allowed length but
// fails on its last character.
std::optional<std::string> ScoreFromAnswer(std::string_view answer) {
  if (answer.empty() || answer.size() > 2 || !IsDigit(answer[0]) || !IsDigit(answer.back())) {
    return std::nullopt;
  }
  return answer.size() == 1 ? "0" + std::string(answer) : std::string(answer);
}

// Goes through every slot instead of stopping at the first empty one, so games after a gap still
// count.
int EntryGameCount(const League& league, std::string_view matchup_line) {
  int games = 0;
  for (int slot = 1; slot <= league.slots; ++slot) {
    if (MatchupGroup(matchup_line, slot) != "0000") ++games;
  }
  return games;
}

bool EntryWeekHasGames(std::string_view matchup_line) {
  return WeekHasGames(OrStop(ReadLeague()), matchup_line,
                      {.x = 180, .y = 180, .title = "ERROR", .icon = IconText(Symbol::FileError)},
                      "There are no games entered for the week that you have selected. "
                      "Either select a week with games entered or Exit this "
                      "section and enter a schedule.  Press any key or click "
                      "either mouse button to continue");
}

// Changes the current text settings and does not put them back; a caller that must keep its own
// needs a GraphicsStateSaver, as in DrawHelpLines.
void SetNameText() {
  SetTextStyle(SmallFont, HorizDir, UserCharSize);
  SetUserCharSize(7, 6, 5, 4);
  SetTextJustify(LeftText, TopText);
}

// Same width as SetNameText but taller, 5/3 against 5/4.
void SetValueText() {
  SetTextStyle(SmallFont, HorizDir, UserCharSize);
  SetUserCharSize(7, 6, 5, 3);
  SetTextJustify(LeftText, TopText);
}

void DrawEntryHeading(std::string_view heading, int week) {
  // Declared before the first style change, so that it holds the caller's settings and not the
  // heading's.
  GraphicsStateSaver saver;
  SetTextStyle(TriplexFont, HorizDir, UserCharSize);
  SetUserCharSize(2, 2, 2, 2);
  SetTextJustify(CenterText, TopText);
  SetColor(Colour::LightCyan);
  char week_text[16];
  std::snprintf(week_text, sizeof week_text, "WEEK %02d", week);
  // With CenterText, x = 500 is the middle of both lines, so headings of different lengths stay
  // centred over the week.
  OutTextXY(500, 0, heading);
  OutTextXY(500, 35, week_text);
}

void DrawHelpLines(std::span<const HelpLine> lines) {
  GraphicsStateSaver saver;
  SetValueText();
  SetColor(Colour::Yellow);
  for (const HelpLine& line : lines) OutTextXY(380, line.y, line.text);
}

void DrawSaveCancel() {
  GraphicsStateSaver saver;
  SetTextStyle(TriplexFont, HorizDir, 1);
  SetTextJustify(LeftText, TopText);
  // Panels, shadows and white captions are drawn in three passes, because the captions at y = 442
  // overlap panels that start at 448 and the white must lie on top of the black.
  for (const EntryButton& button : kEntryButtons) {
    RaisedPanel(button.left, kButtonTop, kButtonHeight, kButtonWidth, Colour::LightGrey);
  }
  for (const EntryButton& button : kEntryButtons) {
    SetColor(Colour::Black);
    OutTextXY(button.caption_x + kShadowOffset, kCaptionY, button.caption);
  }
  for (const EntryButton& button : kEntryButtons) {
    SetColor(Colour::White);
    OutTextXY(button.caption_x, kCaptionY, button.caption);
  }
}

// Save answers x = 381 to 479 and Cancel 501 to 599; the gap between them, the edges themselves
// and y = 448 give None.
SaveCancelHit SaveCancelAt(int x, int y) {
  if (y <= kButtonTop) return SaveCancelHit::None;
  for (const EntryButton& button : kEntryButtons) {
    if (x > button.left && x < button.left + kButtonWidth) return button.hit;
  }
  return SaveCancelHit::None;
}

// Only shows the message: keeping the old value, as the text promises, is up to the caller.
// `what_it_must_be` should be a whole sentence with its full stop, since another sentence follows
// it directly.
void ShowAnswerRefused(std::string_view answer, std::string_view what_it_must_be) {
  ShowNotice({.y = 180, .title = "ERROR", .icon = IconText(Symbol::Warning)},
             "\"" + std::string(answer) + "\" cannot be stored: " + std::string(what_it_must_be) +
                 "  The old value is kept.  Press any key or click either mouse button to "
                 "continue.");
}
