// The printed computer picks: a week of the computer picks screen as an
// 80-column text report, favourites in capitals instead of red. The same
// predictions and decisions as the screen, but nothing is stored.

#include <cctype>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "reports/reports.h"
#include "reports/reports_internal.h"
#include "seasondb/seasondb.h"
#include "toolkit/screen_kit.h"
#include "toolkit/toolkit.h"
#include "toolkit/week_board.h"
#include "toolkit/week_selector.h"

namespace {

// --- Layout ----------------------------------------------------------------------

constexpr int kNameColumn = 14;  // each nickname's column on the game line
// A picked name is cut to 10 characters and gets at least one blank after it, which makes the 11
// of kPickColumn, so even a long nickname leaves a gap before OV or UN.
constexpr int kPickNameLength = 10;
constexpr int kPickColumn = 11;
constexpr std::string_view kEmptyScore = "     |";

// The progress line on the screen while the games are predicted.
constexpr int kWorkingLeft = 200, kWorkingTop = 200, kWorkingRight = 639, kWorkingBottom = 230;

const std::string kDashes(80, '-');

// "03.5" from a tenths value.
std::string Tenths(int tenths) {
  // The value is padded to three digits first, so 35 becomes "035" and then "03.5". Every value
  // below 1000 thus takes four characters and the bars after it stay in line.
  return TenthsDisplay(ZeroPad(tenths, 3));
}

// Characters from..from + 1 and from + 2..from + 3 of a prediction as "hh-vv|".
std::string ScorePair(std::string_view prediction, int from) {
  // Positions count from 1. ComputerPicksGameLine passes 1, 5, 9 or 13, the starts of
  // four-character groups. A group of "2417" comes out as "24-17|", six characters, the same width
  // as kEmptyScore.
  return FieldText(prediction, from, 2) + "-" + FieldText(prediction, from + 2, 2) + "|";
}

// Draws one dash per slot number, so slot 3 shows "WORKING ---". The count follows the slot and
// not the games done, and it jumps when MakeReport skips an empty slot.
void DrawWorking(int slot) {
  SetFillStyle(SolidFill, Colour::Black);
  // The black bar wipes the line of the slot before; without it the new text would be drawn over
  // the old.
  Bar(kWorkingLeft, kWorkingTop, kWorkingRight, kWorkingBottom);
  SetTextStyle(SmallFont, HorizDir, 1);
  SetUserCharSize(7, 6, 5, 4);
  SetTextJustify(LeftText, TopText);
  SetColor(Colour::LightRed);
  OutTextXY(kWorkingLeft, kWorkingTop,
            "WORKING " + std::string(static_cast<std::size_t>(slot), '-'));
}

void ShowCannotPick() {
  ShowNotice({.title = "DATA ERROR", .icon = IconText(Symbol::Warning)},
             "Cannot make picks without stats.  Press any KEY or click either mouse BUTTON to "
             "continue.");
  // PrintComputerPicks returns at once when MakeReport gives nothing and clears nothing itself, so
  // the screen has to be cleared here.
  ClearViewPort();
}

// The report of one week, predicted game by game with the progress shown;
// nothing when a game lacks statistics (the notices are shown then).
std::optional<std::vector<std::string>> MakeReport(int week) {
  // The report reads each file once, as the picks screen does.
  PredictionReads reads;
  const std::span<const std::string_view> team_table = OrStop(reads.TeamTable());
  const League league = OrStop(LeagueOfTeamTable(team_table, DataPath(kTeamTableName)));
  const StrengthFactors factors = ReadStrengthFactors(team_table);
  const ScheduleWeek schedule = ParseScheduleWeek(league, OrStop(reads.Schedule())->All(), week);

  std::vector<std::string> lines;
  for (const std::string& line : ComputerPicksHeading(week, schedule.formula))
    lines.push_back(line);

  for (int slot = 1; slot <= schedule.league.slots; ++slot) {
    const GameLine game = GameLineOf(schedule, slot);
    if (game.matchup.home == 0 || game.matchup.visitor == 0) continue;
    DrawWorking(slot);

    ComputerPicksGame printed{.week = week,
                              .formula = schedule.formula,
                              .game = game,
                              .home_name = TeamName(team_table, game.matchup.home),
                              .visitor_name = TeamName(team_table, game.matchup.visitor)};
    printed.computer = OrStop(PredictGame(schedule.league, reads, week, game.matchup.home,
                                          game.matchup.visitor, ComputerFormula(week)));
    if (printed.computer == kNoPrediction) {
      ShowCannotPick();
      return std::nullopt;
    }
    printed.week_formula = OrStop(PredictGame(schedule.league, reads, week, game.matchup.home,
                                              game.matchup.visitor, schedule.formula));
    printed.pick = DecidePick(week, printed.computer, game, factors);
    lines.push_back(ComputerPicksGameLine(printed));
    lines.push_back(kDashes);
  }
  lines.push_back("\f");
  return lines;
}

}  // namespace

// --- Text helpers ----------------------------------------------------------------------

std::string PadRight(std::string_view text, int width) {
  std::string padded(text);
  // Only lengthens: a text of the full width or more comes back whole. Callers that need an exact
  // width use FitColumn.
  if (static_cast<int>(padded.size()) < width) padded.resize(static_cast<std::size_t>(width), ' ');
  return padded;
}

// Gives exactly `width` characters: a longer text is cut, a shorter one padded. With a width of
// 14, a name of 7 letters gets 7 blanks and one of 16 loses its last 2.
std::string FitColumn(std::string_view text, int width) {
  return PadRight(text.substr(0, static_cast<std::size_t>(width)), width);
}

std::string UpperCase(std::string_view text) {
  std::string result(text);
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, which a plain char above 127 can be.
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

std::string LowerCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

// --- Report lines --------------------------------------------------------------------------

std::array<std::string, 10> ComputerPicksHeading(int week, const PredictionFormula& formula) {
  // The 29 blanks before the first bar match a game line's two names of 14 and the blank between
  // them. The week and year counts are padded to two digits, so 4 gives "04 wk|", as wide as a
  // score column.
  return {
      "Computer Picks for WEEK " + std::to_string(week) + " -- Favorites in CAPITALS",
      kDashes,
      "          Curnt Stats -- predicted score using this seasons statistics",
      "          xx wk Last  -- predicted score using XX weeks from last years stats",
      "          xx yr Hist  -- predicted score using XX years from past match-ups",
      "          with Adjst  -- predicted score using your injury/weather adjustments",
      kDashes,
      std::string(29, ' ') + "|         |Curnt|" + ZeroPad(formula.last_season_weeks, 2) + " wk|" +
          ZeroPad(formula.history_seasons, 2) + " yr|with ||",
      "Home           Visitor       |ATS  O/U |Stats|Last |Hist |Adjst||Computer Pks",
      kDashes,
  };
}

// Builds the line from fixed widths: 29 for the names, 11 with the bar and the two line values,
// four score columns of 6, a second bar, 11 for the pick and 2 for the totals. That makes 78 of
// the 80 columns, so a wider part needs a narrower one elsewhere.
std::string ComputerPicksGameLine(const ComputerPicksGame& printed) {
  const GameLine& game = printed.game;
  // The home team is the favourite unless its part of the sides is "000";
  // a game without a line shows the visitor as the favourite.
  const bool home_favourite = game.sides.home_tenths != 0;
  const std::string home_nickname = SplitTeamName(printed.home_name).second;
  const std::string visitor_nickname = SplitTeamName(printed.visitor_name).second;
  const std::string home = home_favourite ? UpperCase(home_nickname) : LowerCase(home_nickname);
  const std::string visitor =
      home_favourite ? LowerCase(visitor_nickname) : UpperCase(visitor_nickname);

  std::string line = FitColumn(home, kNameColumn) + " " + FitColumn(visitor, kNameColumn) + "|";
  // Only the favourite's spread is printed. With home at 0 and visitor at 35 the visitor stands in
  // capitals beside "03.5"; with both at 0 it shows "00.0".
  const int spread = home_favourite ? game.sides.home_tenths : game.sides.visitor_tenths;
  line += Tenths(spread) + " " + Tenths(game.total_tenths) + "|";

  const int week = printed.week;
  const PredictionFormula& formula = printed.formula;
  const std::string_view r1 = printed.computer;
  const std::string_view r2 = printed.week_formula;
  // The Stats column stays blank in week 1. The other three depend on which parts the week's
  // formula uses, and the adjusted one is blank in week 1 as well.
  line += week >= 2 ? ScorePair(r1, 1) : std::string(kEmptyScore);
  line += formula.last_season ? ScorePair(r2, 5) : std::string(kEmptyScore);
  line += formula.history ? ScorePair(r2, 9) : std::string(kEmptyScore);
  line += formula.adjusted && week != 1 ? ScorePair(r2, 13) : std::string(kEmptyScore);
  line += "|";

  const bool line_entered =
      game.sides.home_tenths != 0 || game.sides.visitor_tenths != 0 || game.total_tenths != 0;
  // One value that is not 0 is enough, so a game with only a total entered still gets its pick
  // printed.
  if (week >= 2 && line_entered) {
    // The pick holds the team number in characters 1 and 2 and the totals choice in character 3:
    // "081" is team 8 and the over.
    const int picked = FieldNumber(printed.pick, 1, 2);
    if (picked == 0) {
      // Without a side pick the column is filled with blanks, so OV or UN still starts in its own
      // place.
      line += std::string(kPickColumn, ' ');
    } else {
      // The picked team in the case its name has on this line.
      const std::string& name = picked == game.matchup.home ? home : visitor;
      line += PadRight(name.substr(0, kPickNameLength) + " ", kPickColumn);
    }
    const std::string totals = FieldText(printed.pick, 3, 1);
    if (totals == "1") line += "OV";
    if (totals == "2") line += "UN";
  }
  return line;
}

// --- Screen ----------------------------------------------------------------------------------

void PrintComputerPicks() {
  for (;;) {
    const int week = WeekSelector("Print Computer Picks");
    ClearViewPort();
    if (week == kWeekSelectorExit) return;
    if (!PicksWeekHasGames(week)) return;

    const std::optional<std::vector<std::string>> report = MakeReport(week);
    if (!report) {
      // No report file was written, so none is left behind.
      return;
    }
    OrStop(WriteReportFile(kComputerPicksReportName, *report));
    ClearViewPort();
    ShowReadyToPrint();
    PrintFile(kComputerPicksReportName, {.name = "computer picks", .week = week}, DeleteAfter::Yes);
    ClearViewPort();
  }
}
