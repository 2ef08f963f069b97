#include "seasondb/schedule_file.h"

#include "seasondb/atomic_rewrite.h"
#include "seasondb/paths.h"
#include "seasondb/text_file.h"

namespace {

bool ValidWeek(int week) {
  return week >= 1 && week <= kScheduleWeeks;
}

Result<void> Replace(std::string_view temp_name, std::span<const LineReplacement> lines) {
  return RewriteLines(DataPath(kScheduleName), temp_name, lines);
}

}  // namespace

Favourite Sides::FavouriteSide() const {
  if (home_tenths != 0) return Favourite::Home;
  if (visitor_tenths != 0) return Favourite::Visitor;
  return Favourite::None;
}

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

Matchups ParseMatchups(std::string_view line) {
  Matchups matchups{};
  for (int g = 1; g <= kGameSlots; ++g) {
    const int p = MatchupPosition(g);
    matchups[g - 1] = {.home = FieldNumber(line, p, 2), .visitor = FieldNumber(line, p + 2, 2)};
  }
  return matchups;
}

SidesLineGroups ParseSides(std::string_view line) {
  SidesLineGroups sides{};
  for (int g = 1; g <= kGameSlots; ++g) {
    const int p = SidesPosition(g);
    sides[g - 1] = {.home_tenths = FieldNumber(line, p, 3),
                    .visitor_tenths = FieldNumber(line, p + 3, 3)};
  }
  return sides;
}

Totals ParseTotals(std::string_view line) {
  Totals totals{};
  for (int g = 1; g <= kGameSlots; ++g) totals[g - 1] = FieldNumber(line, TotalsPosition(g), 3);
  return totals;
}

Scores ParseScores(std::string_view line) {
  Scores scores{};
  for (int g = 1; g <= kGameSlots; ++g) {
    const int p = ScoresPosition(g);
    scores[g - 1] = {.home = FieldNumber(line, p, 2), .visitor = FieldNumber(line, p + 2, 2)};
  }
  return scores;
}

std::string JoinMatchups(const Matchups& matchups) {
  std::string line;
  for (const auto& m : matchups) line += ZeroPad(m.home, 2) + ZeroPad(m.visitor, 2);
  return line;
}

std::string JoinSides(const SidesLineGroups& sides) {
  std::string line;
  for (const auto& s : sides) line += ZeroPad(s.home_tenths, 3) + ZeroPad(s.visitor_tenths, 3);
  return line;
}

std::string JoinTotals(const Totals& totals) {
  std::string line;
  for (int total : totals) line += ZeroPad(total, 3);
  return line;
}

std::string JoinScores(const Scores& scores) {
  std::string line;
  for (const auto& s : scores) line += ZeroPad(s.home, 2) + ZeroPad(s.visitor, 2);
  return line;
}

std::string MatchupGroup(std::string_view line, int slot) {
  return FieldText(line, MatchupPosition(slot), 4);
}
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

std::string SidesDisplay(std::string_view sides_group) {
  const std::string home = FieldText(sides_group, 1, 3);
  const std::string visitor = FieldText(sides_group, 4, 3);
  return TenthsDisplay(home != "000" ? home : visitor);
}

WeekGames WeekGamesState(std::string_view matchup_line) {
  const std::string line = FitLine(matchup_line, kMatchupLineLength);
  if (line == std::string(kMatchupLineLength, '0')) return WeekGames::None;
  for (int g = 1; g <= kGameSlots; ++g) {
    if (MatchupGroup(line, g) == "0000") return WeekGames::Partial;
  }
  return WeekGames::Full;
}

AdjustmentRecord ParseAdjustment(std::string_view line) {
  const std::string fitted = FitLine(line, kAdjustmentLength);
  return {.home = fitted.substr(0, kAdjustmentSideLength),
          .visitor = fitted.substr(kAdjustmentSideLength, kAdjustmentSideLength),
          .game_part = fitted.substr(2 * kAdjustmentSideLength, kAdjustmentGameLength)};
}

std::string JoinAdjustment(const AdjustmentRecord& record) {
  return FitLine(record.home, kAdjustmentSideLength) +
         FitLine(record.visitor, kAdjustmentSideLength) +
         FitLine(record.game_part, kAdjustmentGameLength);
}

PredictionFormula ParseFormula(std::string_view line) {
  return {.window_mode = FieldText(line, 1, 1)[0],
          .last_season = FieldText(line, 2, 1) == "1",
          .last_season_weeks = FieldNumber(line, 3, 2),
          .history = FieldText(line, 5, 1) == "1",
          .history_seasons = FieldNumber(line, 6, 2),
          .adjusted = FieldText(line, 8, 1) == "1"};
}

std::string JoinFormula(const PredictionFormula& formula) {
  return std::string(1, formula.window_mode) + (formula.last_season ? "1" : "0") +
         ZeroPad(formula.last_season_weeks, 2) + (formula.history ? "1" : "0") +
         ZeroPad(formula.history_seasons, 2) + (formula.adjusted ? "1" : "0") + "0";
}

namespace {

// The schedule held as strings or as views of its one text.
template <typename Lines>
ScheduleWeek ParseWeekOf(const Lines& schedule, int week) {
  ScheduleWeek parsed;
  parsed.week = week;
  if (!ValidWeek(week)) return parsed;
  parsed.matchups = ParseMatchups(LineAt(schedule, MatchupLine(week)));
  parsed.sides = ParseSides(LineAt(schedule, SidesLine(week)));
  parsed.totals = ParseTotals(LineAt(schedule, TotalsLine(week)));
  parsed.scores = ParseScores(LineAt(schedule, ScoresLine(week)));
  for (int g = 1; g <= kGameSlots; ++g) {
    parsed.adjustments[g - 1] = ParseAdjustment(LineAt(schedule, AdjustmentLine(week, g)));
  }
  parsed.formula = ParseFormula(LineAt(schedule, FormulaLine(week)));
  return parsed;
}

}  // namespace

ScheduleWeek ParseScheduleWeek(std::span<const std::string> schedule, int week) {
  return ParseWeekOf(schedule, week);
}

std::vector<std::string> EmptySchedule() {
  std::vector<std::string> lines;
  lines.reserve(kScheduleLines);
  auto add = [&lines](int count, int length) {
    for (int i = 0; i < count; ++i) lines.emplace_back(static_cast<std::size_t>(length), '0');
  };
  add(kScheduleWeeks, kMatchupLineLength);
  add(kScheduleWeeks, kSidesLineLength);
  add(kScheduleWeeks, kTotalsLineLength);
  add(kScheduleWeeks, kScoresLineLength);
  add(kScheduleWeeks * kGameSlots, kAdjustmentLength);
  add(kScheduleWeeks, kFormulaLength);
  return lines;
}

Result<std::vector<std::string>> ReadSchedule() {
  return ReadLines(DataPath(kScheduleName));
}

Result<ScheduleWeek> ReadScheduleWeek(int week) {
  // Views of the file's one text: a week needs 20 of its 500 lines.
  auto schedule = ReadTextLines(DataPath(kScheduleName));
  if (!schedule.ok()) return schedule.error();
  return ParseWeekOf(std::span<const std::string_view>(schedule.value().lines), week);
}

Result<void> WriteWeekMatchups(int week, std::string_view matchup_line) {
  if (!ValidWeek(week)) return {};
  const LineReplacement lines[] = {{MatchupLine(week), FitLine(matchup_line, kMatchupLineLength)}};
  return Replace(kScheduleEntryTempName, lines);
}

Result<void> WriteWeekLines(int week, std::string_view sides_line, std::string_view totals_line) {
  if (!ValidWeek(week)) return {};
  const LineReplacement lines[] = {{SidesLine(week), FitLine(sides_line, kSidesLineLength)},
                                   {TotalsLine(week), FitLine(totals_line, kTotalsLineLength)}};
  return Replace(kSpreadEntryTempName, lines);
}

Result<void> WriteWeekScores(int week, std::string_view scores_line) {
  if (!ValidWeek(week)) return {};
  const LineReplacement lines[] = {{ScoresLine(week), FitLine(scores_line, kScoresLineLength)}};
  return Replace(kScoreEntryTempName, lines);
}

std::vector<LineReplacement> WeekUpdateReplacements(int week, std::string_view matchup_line,
                                                    std::string_view sides_line,
                                                    std::string_view totals_line,
                                                    std::string_view previous_scores_line) {
  if (!ValidWeek(week)) return {};
  const int scores_week = week > 1 ? week - 1 : 1;
  return {{MatchupLine(week), FitLine(matchup_line, kMatchupLineLength)},
          {SidesLine(week), FitLine(sides_line, kSidesLineLength)},
          {TotalsLine(week), FitLine(totals_line, kTotalsLineLength)},
          {ScoresLine(scores_week), FitLine(previous_scores_line, kScoresLineLength)}};
}

Result<void> WriteWeekUpdate(int week, std::string_view matchup_line, std::string_view sides_line,
                             std::string_view totals_line, std::string_view previous_scores_line) {
  if (!ValidWeek(week)) return {};
  const std::vector<LineReplacement> lines =
      WeekUpdateReplacements(week, matchup_line, sides_line, totals_line, previous_scores_line);
  return Replace(kUpdateImportTempName, lines);
}

Result<void> WriteWeekAdjustments(int week, std::span<const std::string, kGameSlots> adjustments) {
  if (!ValidWeek(week)) return {};
  std::vector<LineReplacement> lines;
  for (int g = 1; g <= kGameSlots; ++g) {
    lines.push_back({AdjustmentLine(week, g), FitLine(adjustments[g - 1], kAdjustmentLength)});
  }
  return Replace(kAdjustmentsTempName, lines);
}

Result<void> WriteWeekFormula(int week, std::string_view formula) {
  if (!ValidWeek(week)) return {};
  const LineReplacement lines[] = {{FormulaLine(week), FitLine(formula, kFormulaLength)}};
  return Replace(kFormulaTempName, lines);
}
