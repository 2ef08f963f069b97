// The computer's picks: its formula, its decision for one game, a week of
// picks, and the computer picks file.

#include "engine/engine.h"
#include "engine/engine_internal.h"

namespace {

constexpr std::string_view kComputerPicksTempName = "temp.dat";

// The predictions a decision sums: the computer's always, last season's
// while the season is young, the past meetings always.
bool UsedInDecision(Prediction which, int week) {
  switch (which) {
    case Prediction::Computer:
    case Prediction::History:
      return true;
    case Prediction::LastSeason:
      return week < 6;
    case Prediction::Adjusted:
      return false;
  }
  return false;
}

}  // namespace

PredictionFormula ComputerFormula(int week) {
  // The season to date and the last ten seasons of past meetings; while the
  // season is young, last season's statistics over its last 6 - week weeks.
  const bool young = week < 6;
  return {.window_mode = '1',
          .last_season = young,
          .last_season_weeks = young ? 6 - week : 0,
          .history = true,
          .history_seasons = 10};
}

GameLine GameLineOf(const ScheduleWeek& week, int slot) {
  if (slot < 1 || slot > week.league.slots) return {};
  const auto index = static_cast<std::size_t>(slot - 1);
  return GameLine{.matchup = week.matchups[index],
                  .sides = week.sides[index],
                  .total_tenths = week.totals[index]};
}

PickField DecidePick(int week, std::string_view prediction, const GameLine& game,
                     const StrengthFactors& factors) {
  PickField field(kNoPick);
  if (week < 2) return field;

  // Everything is in tenths of a point, so that a sum exactly at the
  // threshold (the factor itself, in tenths) is never taken for one above it.
  // Without a home part the visitor counts as the favourite (by 0 when the
  // sides are not entered).
  const bool home_favourite = game.sides.FavouriteSide() == Favourite::Home;
  const int spread = game.sides.SpreadTenths();
  const int total = game.total_tenths;
  if (spread + total == 0) return field;

  int side_sum = 0;
  int total_sum = 0;
  bool any_prediction = false;
  for (Prediction which : {Prediction::Computer, Prediction::LastSeason, Prediction::History}) {
    if (!UsedInDecision(which, week)) continue;
    // A prediction that was not made says nothing about the game; counting
    // it as a 0-0 forecast would pick the under in every game.
    const std::optional<PredictedScore> score = PredictionPair(prediction, which);
    if (!score) continue;
    any_prediction = true;
    const int margin = 10 * (score->home - score->visitor);
    side_sum += home_favourite ? margin - spread : margin + spread;
    total_sum += 10 * (score->home + score->visitor) - total;
  }
  if (!any_prediction) return field;

  if (side_sum > factors.ats) {
    field.replace(0, 2, ZeroPad(game.matchup.home, 2));
  } else if (side_sum < 0 && -side_sum > factors.ats) {
    field.replace(0, 2, ZeroPad(game.matchup.visitor, 2));
  }
  if (total != 0 && total_sum > factors.ou) {
    field[2] = '1';
  } else if (total != 0 && total_sum < 0 && -total_sum > factors.ou) {
    field[2] = '2';
  }
  return field;
}

Result<ComputerWeekPicks> MakeComputerPicks(const League& league, int week,
                                            const GameDecided& on_game) {
  ComputerWeekPicks picks;
  picks.week = week;
  picks.picks_line = std::string(static_cast<std::size_t>(league.PickLineLength()), '0');
  if (week < 1 || week > league.weeks) return picks;

  // The week's files are read once, for the decision and every prediction.
  PredictionReads reads;
  Result<std::span<const std::string_view>> table = reads.TeamTable();
  if (!table) return table.error();
  if (Result<League> checked = LeagueOfTeamTable(table.value(), DataPath(kTeamTableName));
      !checked) {
    return checked.error();
  }
  picks.factors = ReadStrengthFactors(table.value());

  Result<LineIndex*> schedule_lines = reads.Schedule();
  if (!schedule_lines) return schedule_lines.error();
  const ScheduleWeek schedule = ParseScheduleWeek(league, schedule_lines.value()->All(), week);
  picks.formula = schedule.formula;

  const PredictionFormula computer_formula = ComputerFormula(week);
  for (int slot = 1; slot <= league.slots; ++slot) {
    ComputerGamePick game;
    game.slot = slot;
    game.game = GameLineOf(schedule, slot);
    const Matchup teams = game.game.matchup;
    if (teams.home == 0) continue;

    Result<PredictionString> computer =
        PredictGame(league, reads, week, teams.home, teams.visitor, computer_formula);
    if (!computer) return computer.error();
    game.computer = std::move(computer).value();
    if (game.computer != kNoPrediction) {
      Result<PredictionString> own =
          PredictGame(league, reads, week, teams.home, teams.visitor, picks.formula);
      if (!own) return own.error();
      game.week_formula = std::move(own).value();
    }
    game.field = DecidePick(week, game.computer, game.game, picks.factors);
    picks.picks_line.replace(static_cast<std::size_t>(3 * slot - 3), 3, game.field);
    picks.games.push_back(std::move(game));
    if (on_game) on_game(picks, picks.games.back());
  }
  return picks;
}

Result<bool> StoreComputerPicks(const League& league, int week, std::string_view picks_line) {
  if (week < 1 || week > league.weeks) return false;
  if (picks_line.size() != static_cast<std::size_t>(league.PickLineLength())) return false;
  const LineReplacement replacement{.line_number = week, .text = std::string(picks_line)};
  Result<void> written = RewriteLines(DataPath(kComputerPicksName), kComputerPicksTempName,
                                      std::span<const LineReplacement>(&replacement, 1));
  if (!written) return written.error();
  return true;
}
