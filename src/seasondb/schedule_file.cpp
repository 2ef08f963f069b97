/*
 * Turns the schedule's fixed-width text lines into per-game groups and back, and rewrites single
 * weeks of the file. Reading goes from a line number, through LineAt, to a parser that cuts the
 * line by character position; the Join functions lay groups out in the same order. Each writer
 * checks the week, fits its text to the line's fixed length and hands numbered replacements to one
 * shared helper. A week out of range is no error: parsing gives a week with no line read into it,
 * and writing reports success with the file untouched.
 */
#include "seasondb/schedule_file.h"

#include "seasondb/atomic_rewrite.h"
#include "seasondb/paths.h"
#include "seasondb/text_file.h"

namespace {

bool ValidWeek(int week) {
  return week >= 1 && week <= kScheduleWeeks;
}

// All writers meet here: the target is the same schedule file, and only the temporary file's name
// differs from one kind of change to the next.
Result<void> Replace(std::string_view temp_name, std::span<const LineReplacement> lines) {
  return RewriteLines(DataPath(kScheduleName), temp_name, lines);
}

}  // namespace

// The home side is tested first, so it wins if both numbers are set: home 35 and visitor 40 give
// Home. Two zeros mean that no side is favoured.
Favourite Sides::FavouriteSide() const {
  if (home_tenths != 0) return Favourite::Home;
  if (visitor_tenths != 0) return Favourite::Visitor;
  return Favourite::None;
}

// Follows FavouriteSide, so the number belongs to the side named there: home 0 and visitor 35 give
// 35.
int Sides::SpreadTenths() const {
  switch (FavouriteSide()) {
    case Favourite::Home:
      return home_tenths;
    case Favourite::Visitor:
      return visitor_tenths;
    case Favourite::None:
      break;
  }
  return 0;
}

// Slots count from 1 in the line but from 0 in the array. Each takes four characters, home before
// visitor: "0512" is home 5, visitor 12.
Matchups ParseMatchups(const League& league, std::string_view line) {
  Matchups matchups(league);
  for (int g = 1; g <= league.slots; ++g) {
    const int p = MatchupPosition(g);
    matchups[g - 1] = {.home = FieldNumber(line, p, 2), .visitor = FieldNumber(line, p + 2, 2)};
  }
  return matchups;
}

// Six characters a slot, three for each side, in tenths: "000035" is home 0, visitor 35. Both
// numbers are kept as read; choosing between them is left to Sides.
SidesLineGroups ParseSides(const League& league, std::string_view line) {
  SidesLineGroups sides(league);
  for (int g = 1; g <= league.slots; ++g) {
    const int p = SidesPosition(g);
    sides[g - 1] = {.home_tenths = FieldNumber(line, p, 3),
                    .visitor_tenths = FieldNumber(line, p + 3, 3)};
  }
  return sides;
}

Totals ParseTotals(const League& league, std::string_view line) {
  Totals totals(league);
  for (int g = 1; g <= league.slots; ++g) totals[g - 1] = FieldNumber(line, TotalsPosition(g), 3);
  return totals;
}

Scores ParseScores(const League& league, std::string_view line) {
  Scores scores(league);
  for (int g = 1; g <= league.slots; ++g) {
    const int p = ScoresPosition(g);
    scores[g - 1] = {.home = FieldNumber(line, p, 2), .visitor = FieldNumber(line, p + 2, 2)};
  }
  return scores;
}

namespace {

// The league's first S groups of a week's array.
template <typename Group>
std::span<const Group> LeagueSlots(const League& league, const SlotArray<Group>& groups) {
  // Bounding the span by league.slots gives a joined line exactly S groups, so its length follows
  // the league and not the array.
  return std::span<const Group>(groups.data(), static_cast<std::size_t>(league.slots));
}

}  // namespace

// The zero padding holds each number to its column: home 5 and visitor 12 become "0512", which
// ParseMatchups reads back as the same pair.
std::string JoinMatchups(const League& league, const Matchups& matchups) {
  std::string line;
  for (const auto& m : LeagueSlots(league, matchups))
    line += ZeroPad(m.home, 2) + ZeroPad(m.visitor, 2);
  return line;
}

// Writes both sides as they are, even when both are set; only SidesGroup reduces a slot to one
// favourite.
std::string JoinSides(const League& league, const SidesLineGroups& sides) {
  std::string line;
  for (const auto& s : LeagueSlots(league, sides))
    line += ZeroPad(s.home_tenths, 3) + ZeroPad(s.visitor_tenths, 3);
  return line;
}

std::string JoinTotals(const League& league, const Totals& totals) {
  std::string line;
  for (int total : LeagueSlots(league, totals)) line += ZeroPad(total, 3);
  return line;
}

std::string JoinScores(const League& league, const Scores& scores) {
  std::string line;
  for (const auto& s : LeagueSlots(league, scores))
    line += ZeroPad(s.home, 2) + ZeroPad(s.visitor, 2);
  return line;
}

std::string MatchupGroup(std::string_view line, int slot) {
  return FieldText(line, MatchupPosition(slot), 4);
}
// Gives at most one side a number, by the home-first rule of FavouriteSide: "035040" comes back as
// "035000", while "000040" stays as it is.
std::string SidesGroup(std::string_view line, int slot) {
  const int position = SidesPosition(slot);
  const int home = FieldNumber(line, position, 3);
  const int visitor = home != 0 ? 0 : FieldNumber(line, position + 3, 3);
  return ZeroPad(home, 3) + ZeroPad(visitor, 3);
}
std::string TotalsGroup(std::string_view line, int slot) {
  return ZeroPad(FieldNumber(line, TotalsPosition(slot), 3), 3);
}
std::string ScoresGroup(std::string_view line, int slot) {
  return FieldText(line, ScoresPosition(slot), 4);
}

// Expects a six-character group as SidesGroup returns it. The visitor's three characters are used
// only when the home part is exactly "000", so a group of zeros shows the visitor's "000".
std::string SidesDisplay(std::string_view sides_group) {
  const std::string home = FieldText(sides_group, 1, 3);
  const std::string visitor = FieldText(sides_group, 4, 3);
  return TenthsDisplay(home != "000" ? home : visitor);
}

// The all-zero test must come before the loop, which would otherwise call an empty week Partial at
// its first slot. With two slots, "00000000" is None, "05120000" is Partial and "05120713" is
// Full. A slot with only one team set, such as "0500", counts as filled.
WeekGames WeekGamesState(const League& league, std::string_view matchup_line) {
  const std::string line = FitLine(matchup_line, league.MatchupLineLength());
  if (line.find_first_not_of('0') == std::string::npos) return WeekGames::None;
  for (int g = 1; g <= league.slots; ++g) {
    if (MatchupGroup(line, g) == "0000") return WeekGames::Partial;
  }
  return WeekGames::Full;
}

AdjustmentRecord ParseAdjustment(std::string_view line) {
  // Only a line too short for the record is fitted first; a whole one is
  // cut up where it is.
  std::string fitted;
  if (line.size() < static_cast<std::size_t>(kAdjustmentLength)) {
    fitted = FitLine(line, kAdjustmentLength);
    // The view now points into `fitted`, which is declared outside this block so that it outlives
    // the cuts below.
    line = fitted;
  }
  return {.home = std::string(line.substr(0, kAdjustmentSideLength)),
          .visitor = std::string(line.substr(kAdjustmentSideLength, kAdjustmentSideLength)),
          .game_part = std::string(line.substr(2 * kAdjustmentSideLength, kAdjustmentGameLength))};
}

// Each part is fitted on its own, so a short or long home text cannot push the visitor or game
// part out of its columns.
std::string JoinAdjustment(const AdjustmentRecord& record) {
  return FitLine(record.home, kAdjustmentSideLength) +
         FitLine(record.visitor, kAdjustmentSideLength) +
         FitLine(record.game_part, kAdjustmentGameLength);
}

// Reads by position: "X10410310" gives mode X, last season on with 4 weeks, history on with 3
// seasons, and adjusted on. A flag is on only for "1"; any other character reads as off.
PredictionFormula ParseFormula(std::string_view line) {
  return {.window_mode = FieldText(line, 1, 1)[0],
          .last_season = FieldText(line, 2, 1) == "1",
          .last_season_weeks = FieldNumber(line, 3, 2),
          .history = FieldText(line, 5, 1) == "1",
          .history_seasons = FieldNumber(line, 6, 2),
          .adjusted = FieldText(line, 8, 1) == "1"};
}

// The ninth character is written as "0" and ParseFormula does not read it, so parsing and joining
// again does not preserve another character there.
std::string JoinFormula(const PredictionFormula& formula) {
  return std::string(1, formula.window_mode) + (formula.last_season ? "1" : "0") +
         ZeroPad(formula.last_season_weeks, 2) + (formula.history ? "1" : "0") +
         ZeroPad(formula.history_seasons, 2) + (formula.adjusted ? "1" : "0") + "0";
}

namespace {

// The schedule held as strings or as views of its one text.
template <typename Lines>
ScheduleWeek ParseWeekOf(const League& league, const Lines& schedule, int week) {
  // Made whole at once: a default-made week and then an assignment would
  // make every slot's adjustment strings twice.
  ScheduleWeek parsed{.league = league,
                      .week = week,
                      .matchups = Matchups(league),
                      .sides = SidesLineGroups(league),
                      .totals = Totals(league),
                      .scores = Scores(league),
                      .adjustments = SlotArray<AdjustmentRecord>(league),
                      .formula = {}};
  // Leaves before any line number is worked out from a bad week. The result still carries the week
  // number that was asked for.
  if (!ValidWeek(week)) return parsed;
  parsed.matchups = ParseMatchups(league, LineAt(schedule, MatchupLine(week)));
  parsed.sides = ParseSides(league, LineAt(schedule, SidesLine(week)));
  parsed.totals = ParseTotals(league, LineAt(schedule, TotalsLine(week)));
  parsed.scores = ParseScores(league, LineAt(schedule, ScoresLine(week)));
  for (int g = 1; g <= league.slots; ++g) {
    // Adjustments have one line per slot, unlike the other kinds, which hold the whole week in one
    // line.
    parsed.adjustments[g - 1] = ParseAdjustment(LineAt(schedule, AdjustmentLine(league, week, g)));
  }
  parsed.formula = ParseFormula(LineAt(schedule, FormulaLine(league, week)));
  return parsed;
}

}  // namespace

ScheduleWeek ParseScheduleWeek(const League& league, std::span<const std::string> schedule,
                               int week) {
  return ParseWeekOf(league, schedule, week);
}

ScheduleWeek ParseScheduleWeek(const League& league, std::span<const std::string_view> schedule,
                               int week) {
  return ParseWeekOf(league, schedule, week);
}

// The blocks must follow the order that MatchupLine, SidesLine and the other line-number functions
// assume, or a week would be read from the wrong block. Each line is as long as its kind requires,
// filled with "0".
std::vector<std::string> EmptySchedule(const League& league) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(league.ScheduleLines()));
  auto add = [&lines](int count, int length) {
    for (int i = 0; i < count; ++i) lines.emplace_back(static_cast<std::size_t>(length), '0');
  };
  add(kScheduleWeeks, league.MatchupLineLength());
  add(kScheduleWeeks, league.SidesLineLength());
  add(kScheduleWeeks, league.TotalsLineLength());
  add(kScheduleWeeks, league.ScoresLineLength());
  add(league.AdjustmentLines(), kAdjustmentLength);
  add(kScheduleWeeks, kFormulaLength);
  return lines;
}

Result<std::vector<std::string>> ReadSchedule() {
  return ReadLines(DataPath(kScheduleName));
}

Result<ScheduleWeek> ReadScheduleWeek(const League& league, int week) {
  // Views of the file's one text: a week needs 20 of its lines.
  auto schedule = ReadTextLines(DataPath(kScheduleName));
  if (!schedule.ok()) return schedule.error();
  // The numbers and adjustment strings are copied out of the views, so they remain good when the
  // file's text is destroyed on return.
  return ParseWeekOf(league, std::span<const std::string_view>(schedule.value().lines), week);
}

Result<void> WriteWeekMatchups(const League& league, int week, std::string_view matchup_line) {
  if (!ValidWeek(week)) return {};
  const LineReplacement lines[] = {
      {MatchupLine(week), FitLine(matchup_line, league.MatchupLineLength())}};
  return Replace(kScheduleEntryTempName, lines);
}

// Both lines go into one rewrite, so the spreads and totals of a week are replaced together.
Result<void> WriteWeekLines(const League& league, int week, std::string_view sides_line,
                            std::string_view totals_line) {
  if (!ValidWeek(week)) return {};
  const LineReplacement lines[] = {
      {SidesLine(week), FitLine(sides_line, league.SidesLineLength())},
      {TotalsLine(week), FitLine(totals_line, league.TotalsLineLength())}};
  return Replace(kSpreadEntryTempName, lines);
}

Result<void> WriteWeekScores(const League& league, int week, std::string_view scores_line) {
  if (!ValidWeek(week)) return {};
  const LineReplacement lines[] = {
      {ScoresLine(week), FitLine(scores_line, league.ScoresLineLength())}};
  return Replace(kScoreEntryTempName, lines);
}

// Only builds the list and writes nothing, so a caller can combine it with other changes. A week
// out of range gives an empty list.
std::vector<LineReplacement> WeekUpdateReplacements(const League& league, int week,
                                                    std::string_view matchup_line,
                                                    std::string_view sides_line,
                                                    std::string_view totals_line,
                                                    std::string_view previous_scores_line) {
  if (!ValidWeek(week)) return {};
  // The scores belong to the week before: an update for week 5 fills the scores of week 4. Week 1
  // has none before it, so its scores go to week 1 itself.
  const int scores_week = week > 1 ? week - 1 : 1;
  return {{MatchupLine(week), FitLine(matchup_line, league.MatchupLineLength())},
          {SidesLine(week), FitLine(sides_line, league.SidesLineLength())},
          {TotalsLine(week), FitLine(totals_line, league.TotalsLineLength())},
          {ScoresLine(scores_week), FitLine(previous_scores_line, league.ScoresLineLength())}};
}

Result<void> WriteWeekUpdate(const League& league, int week, std::string_view matchup_line,
                             std::string_view sides_line, std::string_view totals_line,
                             std::string_view previous_scores_line) {
  if (!ValidWeek(week)) return {};
  const std::vector<LineReplacement> lines = WeekUpdateReplacements(
      league, week, matchup_line, sides_line, totals_line, previous_scores_line);
  return Replace(kUpdateImportTempName, lines);
}

Result<void> WriteWeekAdjustments(const League& league, int week,
                                  std::span<const std::string> adjustments) {
  // The count must equal S before the loop indexes the span: a shorter one would be read past its
  // end. A wrong count writes nothing and still returns success.
  if (!ValidWeek(week) || adjustments.size() != static_cast<std::size_t>(league.slots)) return {};
  std::vector<LineReplacement> lines;
  for (int g = 1; g <= league.slots; ++g) {
    lines.push_back(
        {AdjustmentLine(league, week, g), FitLine(adjustments[g - 1], kAdjustmentLength)});
  }
  return Replace(kAdjustmentsTempName, lines);
}

// Takes the formula as text, as JoinFormula makes it, and fits its length without checking the
// fields.
Result<void> WriteWeekFormula(const League& league, int week, std::string_view formula) {
  if (!ValidWeek(week)) return {};
  const LineReplacement lines[] = {{FormulaLine(league, week), FitLine(formula, kFormulaLength)}};
  return Replace(kFormulaTempName, lines);
}
