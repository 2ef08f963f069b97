// Score prediction: the four predictions of one game and the string that
// carries them.

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {

// Four characters as one number, to compare a game group in one step.
std::uint32_t GroupKey(const char* four) {
  std::uint32_t key = 0;
  std::memcpy(&key, four, sizeof key);
  return key;
}

// False when no whole game group of a matchup line is `key`: the line's
// S groups compared four at a time, for the lines that hold no meeting
// (nearly all of them).
bool MayHoldGroup(std::string_view matchups, std::uint32_t key, int slots) {
  const auto line_bytes = static_cast<std::size_t>(4 * slots);
  if (matchups.size() < line_bytes) return true;  // short: looked at group by group
#if defined(__SSE2__)
  // Four loads of 16 bytes cover a line of 48 to 64: the last one ends at
  // the line's end and may overlap the third.
  static_assert(4 * kMaxGameSlots <= 64);
  if (line_bytes >= 48) {
    const __m128i wanted = _mm_set1_epi32(static_cast<int>(key));
    const char* p = matchups.data();
    auto equal = [&](std::size_t at) {
      return _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at)), wanted);
    };
    // Groups 1-4, 5-8, 9-12 and the last four.
    const __m128i any = _mm_or_si128(_mm_or_si128(equal(0), equal(16)),
                                     _mm_or_si128(equal(32), equal(line_bytes - 16)));
    return _mm_movemask_epi8(any) != 0;
  }
#endif
  std::array<std::uint32_t, kMaxGameSlots> groups{};
  std::memcpy(groups.data(), matchups.data(), line_bytes);
  unsigned found = 0;
  for (int g = 0; g < slots; ++g) found |= groups[static_cast<std::size_t>(g)] == key ? 1U : 0U;
  return found != 0;
}

}  // namespace

std::optional<HistoryAverage> AverageHistory(const League& league, std::string_view history,
                                             int seasons, int home_team, int visiting_team) {
  if (home_team < 1 || home_team > league.teams || visiting_team < 1 ||
      visiting_team > league.teams) {
    return std::nullopt;
  }
  const std::string pair = ZeroPad(home_team, 2) + ZeroPad(visiting_team, 2);
  const std::uint32_t key = GroupKey(pair.data());

  // Seasons are counted back from the last block, which is always last
  // season, so only the blocks asked for are walked.
  BackwardLines lines(history);
  HistoryAverage sums;
  // A block from its end: 25 sides lines (passed over), then 25 score
  // lines and 25 matchup lines, each from week 25 back to week 1.
  std::array<std::string_view, 2 * kHistoryWeeks> block_lines;
  for (int season = 0; season < seasons; ++season) {
    HistoryAverage block;
    const bool whole = lines.Skip(kHistoryWeeks) == kHistoryWeeks &&
                       lines.Previous(block_lines) == block_lines.size();
    for (int w = kHistoryWeeks; w >= 1 && whole; --w) {
      const std::string_view line = block_lines[static_cast<std::size_t>(2 * kHistoryWeeks - w)];
      if (!MayHoldGroup(line, key, league.slots)) continue;
      for (int g = 1; g <= league.slots; ++g) {
        const auto p = static_cast<std::size_t>(MatchupPosition(g)) - 1;
        if (p + 4 <= line.size() ? GroupKey(line.data() + p) != key
                                 : !MatchupGroupIs(line, g, pair)) {
          continue;
        }
        // A meeting whose score was never entered is no meeting.
        const std::string score =
            ScoresGroup(block_lines[static_cast<std::size_t>(kHistoryWeeks - w)], g);
        if (score == "0000") continue;
        block.home += FieldNumber(score, 1, 2);
        block.visitor += FieldNumber(score, 3, 2);
        ++block.meetings;
      }
    }
    // Lines before the first whole block belong to no season.
    if (!whole) break;
    sums.home += block.home;
    sums.visitor += block.visitor;
    sums.meetings += block.meetings;
  }
  if (sums.meetings == 0) return std::nullopt;
  sums.home /= sums.meetings;
  sums.visitor /= sums.meetings;
  return sums;
}

// --- PredictGame -------------------------------------------------------------

namespace {

// What a prediction reads. Every call reads each file anew, with one read
// into a buffer kept from the call before: a week of picks makes thirty
// calls, and their cost is then the reading and little else.
struct PredictionFiles {
  FileText table_text;
  LineIndex table;
  FileText stats_text;  // this season's, then last season's
  LineIndex stats;
  FileText history;
  FileText schedule_text;
  LineIndex schedule;
};

PredictionFiles& Files() {
  static PredictionFiles files;
  return files;
}

}  // namespace

Result<PredictionString> PredictGame(const League& league, int week, int home_team,
                                     int visiting_team, const PredictionFormula& formula) {
  PredictionString prediction(kNoPrediction);
  if (week < 1 || week > league.weeks || home_team < 1 || home_team > league.teams ||
      visiting_team < 1 || visiting_team > league.teams) {
    return prediction;
  }

  PredictionFiles& files = Files();
  if (Result<void> read = files.table_text.Read(DataPath(kTeamTableName)); !read) {
    return read.error();
  }
  files.table.Reset(files.table_text.Text());
  const std::span<const std::string_view> table = files.table.All();
  const StatFieldWidths widths = StatWidths(table);
  const std::string season_year = SeasonYear(table);

  double pa = 0.0;
  double pb = 0.0;

  // Current statistics: nothing to go on in the first week.
  if (week != 1) {
    if (Result<void> read = files.stats_text.Read(DataPath(StatFileName(SeasonCode(season_year))));
        !read) {
      return read.error();
    }
    files.stats.Reset(files.stats_text.Text());
    MatchupStats slots;
    LoadMatchupStats(league, formula.window_mode, week, home_team, visiting_team, files.stats,
                     widths, table, slots);
    if (!slots.home.Entered() || !slots.visitor.Entered()) return prediction;
    pa = TeamPoints(league, slots.home, slots.visitor).Score() * 8 / 10;
    pb = TeamPoints(league, slots.visitor, slots.home).Score() * 8 / 10;
    WritePair(prediction, Prediction::Computer, pa, pb);
  }

  // Last season's statistics; always in the first week.
  if (formula.last_season || week == 1) {
    Result<void> read =
        files.stats_text.Read(DataPath(StatFileName(PreviousSeasonCode(season_year))));
    if (!read && read.error().error_number != ENOENT) return read.error();
    // A missing file of last season is missing statistics: it reads as a
    // file with nothing entered, so the home team is reported and the
    // prediction ends here.
    files.stats.Reset(read ? files.stats_text.Text() : std::string_view{});
    MatchupStats slots;
    LoadMatchupStats(league, WindowModeForWeeks(FormulaCount(formula.last_season_weeks)), week,
                     home_team, visiting_team, files.stats, widths, table, slots);
    if (!slots.home.Entered() || !slots.visitor.Entered()) return prediction;
    WritePair(prediction, Prediction::LastSeason,
              TeamPoints(league, slots.home, slots.visitor).Score(),
              TeamPoints(league, slots.visitor, slots.home).Score());
  }

  // Past meetings with the home team at home.
  if (formula.history) {
    if (Result<void> read = files.history.Read(DataPath(kHistoryName)); !read) {
      return read.error();
    }
    const std::optional<HistoryAverage> average =
        AverageHistory(league, files.history.Text(), FormulaCount(formula.history_seasons),
                       home_team, visiting_team);
    if (average) WritePair(prediction, Prediction::History, average->home, average->visitor);
  }

  // The computer's scores with the user's adjustments of this game.
  if (formula.adjusted && week != 1) {
    if (Result<void> read = files.schedule_text.Read(DataPath(kScheduleName)); !read) {
      return read.error();
    }
    files.schedule.Reset(files.schedule_text.Text());
    const int slot = FindSlot(league, ParseMatchups(league, files.schedule.Line(MatchupLine(week))),
                              home_team, visiting_team);
    if (slot == 0) return prediction;
    ApplyAdjustments(ParseAdjustment(files.schedule.Line(AdjustmentLine(league, week, slot))), pa,
                     pb);
    WritePair(prediction, Prediction::Adjusted, pa, pb);
  }

  return prediction;
}

int FindSlot(const League& league, const Matchups& matchups, int home_team, int visiting_team) {
  for (int slot = 1; slot <= league.slots; ++slot) {
    const Matchup& game = matchups[static_cast<std::size_t>(slot - 1)];
    if (game.home == home_team && game.visitor == visiting_team) return slot;
  }
  return 0;
}
