// Score prediction: the four predictions of one game and the string that
// carries them.

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "engine/engine.h"
#include "engine/engine_internal.h"

namespace {

// Characters of pair `which` in the prediction string, from 1.
constexpr int PairPosition(Prediction which) {
  return 4 * static_cast<int>(which) + 1;
}

void WritePair(PredictionString& prediction, Prediction which, double home, double visitor) {
  const auto position = static_cast<std::size_t>(PairPosition(which) - 1);
  prediction.replace(position, 2, ScoreText(home));
  prediction.replace(position + 2, 2, ScoreText(visitor));
}

// A count of the formula, where 0 stands for 5.
int FormulaCount(int count) {
  return count == 0 ? 5 : count;
}

// The direction-and-size items (coaches, defensive units): direction "0"
// raises the score by size %, "1" lowers it; any other direction leaves it.
void ApplyDirectionItem(std::string_view record, int position, double& score) {
  const std::string direction = FieldText(record, position, 1);
  const double p = FieldNumber(record, position + 1, 1) / 100.0;
  if (direction == "0") {
    score = score * p + score;
  } else if (direction == "1") {
    score = score - score * p;
  }
}

// The two-digit percentage items: a value up to `limit` raises the score by
// that many percent; a larger one is 50 + the percent to lower it by.
void ApplyPercentItem(std::string_view record, int position, int limit, double& score) {
  const int value = FieldNumber(record, position, 2);
  if (value <= limit) {
    const double p = value / 100.0;
    score = p * score + score;
  } else {
    const double p = (value - 50) / 100.0;
    score = score - p * score;
  }
}

// The eleven items of one team's part, in record order.
void ApplyTeamItems(std::string_view side_part, double& score) {
  for (int k = 1; k <= kPersonnelItems; ++k) {
    const PersonnelItem& item = kPersonnelItemTable[static_cast<std::size_t>(k - 1)];
    if (item.kind == ItemKind::DirectionDigit) {
      ApplyDirectionItem(side_part, 2 * k - 1, score);
    } else {
      ApplyPercentItem(side_part, 2 * k - 1, item.limit, score);
    }
  }
}

}  // namespace

// --- Prediction strings ------------------------------------------------------

std::string PredictionText(std::string_view prediction, Prediction which) {
  return FieldText(prediction, PairPosition(which), 4);
}

std::optional<PredictedScore> PredictionPair(std::string_view prediction, Prediction which) {
  const std::string text = PredictionText(prediction, which);
  if (text == "0000") return std::nullopt;
  return PredictedScore{.home = FieldNumber(text, 1, 2), .visitor = FieldNumber(text, 3, 2)};
}

int RoundScore(double score) {
  // std::round takes halves away from zero; the clamp keeps every score to
  // the two characters its place in the string has.
  if (!(score > 0.0)) return 0;  // also NaN
  const double rounded = std::round(score);
  return rounded > 99.0 ? 99 : static_cast<int>(rounded);
}

std::string ScoreText(double score) {
  return ZeroPad(RoundScore(score), 2);
}

// --- Adjustments and history -------------------------------------------------

void ApplyAdjustments(const AdjustmentRecord& record, double& pa, double& pb) {
  ApplyTeamItems(record.home, pa);
  ApplyTeamItems(record.visitor, pb);

  const std::string_view game = record.game_part;
  const int field_condition = FieldNumber(game, kFieldConditionAt, 1);
  if (field_condition <= 3) {
    pa += field_condition;
    pb += field_condition;
  } else {
    pa -= field_condition - 3;
    pb -= field_condition - 3;
  }

  pa += FieldNumber(game, kHomeFieldAt, 2) / 10.0;

  const double trend = FieldNumber(game, kTrendAt, 2) / 10.0;
  if (FieldText(game, kTrendSideAt, 1) == "1") {
    pa += trend;
  } else {
    pb += trend;
  }

  const double weather = FieldNumber(game, kWeatherAt, 2) / 10.0;
  pa -= weather;
  pb -= weather;
}

std::optional<HistoryAverage> AverageHistory(std::span<const std::string_view> history_lines,
                                             int seasons, int home_team, int visiting_team) {
  // Seasons are counted back from the last block, which is always last season.
  const int stored = HistorySeasonCount(history_lines);
  seasons = std::clamp(seasons, 0, stored);

  HistoryAverage sums;
  for (int block = stored - seasons + 1; block <= stored; ++block) {
    for (const PastGame& game : FindPairInSeason(history_lines, block, home_team, visiting_team)) {
      // Every meeting adds its own score; one whose score was never entered
      // is no meeting.
      if (game.score_group == "0000") continue;
      sums.home += game.score.home;
      sums.visitor += game.score.visitor;
      ++sums.meetings;
    }
  }
  if (sums.meetings == 0) return std::nullopt;
  sums.home /= sums.meetings;
  sums.visitor /= sums.meetings;
  return sums;
}

// --- PredictGame -------------------------------------------------------------

Result<PredictionString> PredictGame(int week, int home_team, int visiting_team,
                                     const PredictionFormula& formula) {
  PredictionString prediction(kNoPrediction);
  if (week < 1 || week > kStatWeeks || home_team < 1 || home_team > kTeamCount ||
      visiting_team < 1 || visiting_team > kTeamCount) {
    return prediction;
  }

  Result<std::vector<std::string>> table_result = ReadTeamTable();
  if (!table_result) return table_result.error();
  const std::vector<std::string>& table = table_result.value();
  const StatFieldWidths widths = StatWidths(table);
  const std::string season_year = SeasonYear(table);

  double pa = 0.0;
  double pb = 0.0;

  // Current statistics: nothing to go on in the first week.
  if (week != 1) {
    Result<std::vector<std::string>> stats =
        ReadStatFile(DataPath(StatFileName(SeasonCode(season_year))));
    if (!stats) return stats.error();
    MatchupStats slots;
    LoadMatchupStats(formula.window_mode, week, home_team, visiting_team, stats.value(), widths,
                     table, slots);
    if (!slots.home.Entered() || !slots.visitor.Entered()) return prediction;
    pa = TeamPoints(slots.home, slots.visitor).Score() * 8 / 10;
    pb = TeamPoints(slots.visitor, slots.home).Score() * 8 / 10;
    WritePair(prediction, Prediction::Computer, pa, pb);
  }

  // Last season's statistics; always in the first week.
  if (formula.last_season || week == 1) {
    Result<std::vector<std::string>> stats =
        ReadStatFile(DataPath(StatFileName(PreviousSeasonCode(season_year))));
    std::vector<std::string> lines;
    if (stats) {
      lines = std::move(stats).value();
    } else if (stats.error().error_number != ENOENT) {
      return stats.error();
    }
    // A missing file of last season is missing statistics: it reads as a
    // file with nothing entered, so the home team is reported and the
    // prediction ends here.
    MatchupStats slots;
    LoadMatchupStats(WindowModeForWeeks(FormulaCount(formula.last_season_weeks)), week, home_team,
                     visiting_team, lines, widths, table, slots);
    if (!slots.home.Entered() || !slots.visitor.Entered()) return prediction;
    WritePair(prediction, Prediction::LastSeason, TeamPoints(slots.home, slots.visitor).Score(),
              TeamPoints(slots.visitor, slots.home).Score());
  }

  // Past meetings with the home team at home.
  if (formula.history) {
    Result<TextLines> history = ReadHistoryLines();
    if (!history) return history.error();
    const std::optional<HistoryAverage> average = AverageHistory(
        history.value().lines, FormulaCount(formula.history_seasons), home_team, visiting_team);
    if (average) WritePair(prediction, Prediction::History, average->home, average->visitor);
  }

  // The computer's scores with the user's adjustments of this game.
  if (formula.adjusted && week != 1) {
    Result<std::vector<std::string>> schedule = ReadSchedule();
    if (!schedule) return schedule.error();
    const int slot = FindSlot(ParseMatchups(LineAt(schedule.value(), MatchupLine(week))), home_team,
                              visiting_team);
    if (slot == 0) return prediction;
    ApplyAdjustments(ParseAdjustment(LineAt(schedule.value(), AdjustmentLine(week, slot))), pa, pb);
    WritePair(prediction, Prediction::Adjusted, pa, pb);
  }

  return prediction;
}

int FindSlot(const Matchups& matchups, int home_team, int visiting_team) {
  for (int slot = 1; slot <= kGameSlots; ++slot) {
    const Matchup& game = matchups[static_cast<std::size_t>(slot - 1)];
    if (game.home == home_team && game.visitor == visiting_team) return slot;
  }
  return 0;
}
