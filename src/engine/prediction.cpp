// Score prediction: the four predictions of one game and the string that
// carries them.

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/engine.h"
#include "engine/engine_internal.h"

namespace {

// Characters of pair `which` in the prediction string, from 1.
constexpr int PairPosition(Prediction which) {
  return 4 * static_cast<int>(which) + 1;
}

// ScoreText(score) written in place at `at`: a week's picks write some
// hundred scores, and a string for each one showed in the profile.
void WriteScore(PredictionString& prediction, std::size_t at, double score) {
  const int rounded = RoundScore(score);  // 0 to 99
  prediction[at] = static_cast<char>('0' + rounded / 10);
  prediction[at + 1] = static_cast<char>('0' + rounded % 10);
}

void WritePair(PredictionString& prediction, Prediction which, double home, double visitor) {
  const auto position = static_cast<std::size_t>(PairPosition(which) - 1);
  WriteScore(prediction, position, home);
  WriteScore(prediction, position + 2, visitor);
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

bool HistoryBlocks::Whole(int back) {
  const auto wanted = static_cast<std::size_t>(back + 1) * kHistoryBlockLines;
  // Lines before the first whole block belong to no season.
  while (_last_first.size() < wanted) {
    std::array<std::string_view, kHistoryBlockLines> block;
    const std::size_t given = _lines.Previous(block);
    _last_first.insert(_last_first.end(), block.begin(),
                       block.begin() + static_cast<std::ptrdiff_t>(given));
    if (given < block.size()) break;
  }
  return _last_first.size() >= wanted;
}

// A block from its end: 25 sides lines, then 25 score lines and 25 matchup
// lines, each from week 25 back to week 1.
std::string_view HistoryBlocks::Matchups(int back, int week) const {
  return _last_first[static_cast<std::size_t>(back * kHistoryBlockLines + 3 * kHistoryWeeks -
                                              week)];
}

std::string_view HistoryBlocks::Scores(int back, int week) const {
  return _last_first[static_cast<std::size_t>(back * kHistoryBlockLines + 2 * kHistoryWeeks -
                                              week)];
}

namespace {

constexpr int kPairRow = kMaxTeams + 1;

// The game group of `slot` in a matchups or scores line, as four
// characters; a group cut short reads its missing characters as "0".
std::string_view GameGroup(std::string_view line, int slot, std::array<char, 4>& padded) {
  const auto at = static_cast<std::size_t>(MatchupPosition(slot)) - 1;
  if (at + 4 <= line.size()) return line.substr(at, 4);
  for (std::size_t i = 0; i < 4; ++i) padded[i] = at + i < line.size() ? line[at + i] : '0';
  return {padded.data(), 4};
}

// Two characters as a number, or -1 when either is no digit.
int TwoDigits(const char* characters) {
  const auto tens = static_cast<unsigned>(characters[0] - '0');
  const auto ones = static_cast<unsigned>(characters[1] - '0');
  return tens > 9 || ones > 9 ? -1 : static_cast<int>(tens * 10 + ones);
}

}  // namespace

void HistoryBlocks::AddSeason(const League& league, int back, std::span<PairSums> sums) const {
  // A team number from 1 to the league's teams; 0 and -1 (no digits) are
  // none. One unsigned compare does both ends.
  const auto in_league = [teams = static_cast<unsigned>(league.teams)](int team) {
    return static_cast<unsigned>(team - 1) < teams;
  };
  const auto group_bytes = static_cast<std::size_t>(MatchupPosition(league.slots)) + 3;
  std::array<char, 4> padded_pair{}, padded_score{};
  for (int w = 1; w <= kHistoryWeeks; ++w) {
    const std::string_view matchups = Matchups(back, w);
    const std::string_view scores = Scores(back, w);
    // Lines holding every slot are read in place; checking each group's
    // bounds instead costs a week's picks some 8 %.
    const bool whole = matchups.size() >= group_bytes && scores.size() >= group_bytes;
    for (int g = 1; g <= league.slots; ++g) {
      const auto at = static_cast<std::size_t>(MatchupPosition(g)) - 1;
      const char* pair = whole ? matchups.data() + at : GameGroup(matchups, g, padded_pair).data();
      // A group that is no pair of teams (a character that is no digit)
      // fails the check as well.
      const int home = TwoDigits(pair);
      const int visitor = TwoDigits(pair + 2);
      if (!in_league(home) || !in_league(visitor)) continue;
      const char* score = whole ? scores.data() + at : GameGroup(scores, g, padded_score).data();
      // A meeting whose score was never entered is no meeting.
      if (std::memcmp(score, "0000", 4) == 0) continue;
      PairSums& sum = sums[static_cast<std::size_t>(home * kPairRow + visitor)];
      // A score that is no number adds 0 but is a meeting all the same.
      sum.home += std::max(TwoDigits(score), 0);
      sum.visitor += std::max(TwoDigits(score + 2), 0);
      ++sum.meetings;
    }
  }
}

std::span<const HistoryBlocks::PairSums> HistoryBlocks::SumsOver(const League& league,
                                                                 int seasons) {
  // Seasons are counted back from the last block, which is always last
  // season, so only the blocks asked for are walked; a longer count goes on
  // from the longest shorter one already summed.
  const Summed* start = nullptr;
  for (const Summed& summed : _summed) {
    if (summed.seasons == seasons) return summed.sums;
    if (summed.seasons < seasons && (!start || summed.seasons > start->seasons)) start = &summed;
  }
  Summed summed{.seasons = seasons,
                .sums = start
                            ? start->sums
                            : std::vector<PairSums>(static_cast<std::size_t>(kPairRow * kPairRow))};
  _last_first.reserve(static_cast<std::size_t>(seasons) * kHistoryBlockLines);
  for (int back = start ? start->seasons : 0; back < seasons && Whole(back); ++back) {
    AddSeason(league, back, summed.sums);
  }
  _summed.push_back(std::move(summed));
  return _summed.back().sums;
}

std::optional<HistoryAverage> AverageHistory(const League& league, std::string_view history,
                                             int seasons, int home_team, int visiting_team) {
  HistoryBlocks blocks(history);
  return AverageHistory(league, blocks, seasons, home_team, visiting_team);
}

std::optional<HistoryAverage> AverageHistory(const League& league, HistoryBlocks& history,
                                             int seasons, int home_team, int visiting_team) {
  if (home_team < 1 || home_team > league.teams || visiting_team < 1 ||
      visiting_team > league.teams) {
    return std::nullopt;
  }
  const HistoryBlocks::PairSums sums = history.SumsOver(
      league, seasons)[static_cast<std::size_t>(home_team * kPairRow + visiting_team)];
  if (sums.meetings == 0) return std::nullopt;
  return HistoryAverage{.home = static_cast<double>(sums.home) / sums.meetings,
                        .visitor = static_cast<double>(sums.visitor) / sums.meetings,
                        .meetings = sums.meetings};
}

// --- PredictGame -------------------------------------------------------------

template <typename Path>
Result<PredictionReads::Kept*> PredictionReads::Read(Kept& kept, const Path& path,
                                                     bool may_be_missing) {
  if (!kept.read) {
    const std::string file = path();
    Result<void> read = kept.text.Read(file);
    if (!read && !(may_be_missing && read.error().error_number == ENOENT)) return read.error();
    kept.lines.Reset(read ? kept.text.Text() : std::string_view{});
    kept.read = true;
  }
  return &kept;
}

Result<std::span<const std::string_view>> PredictionReads::TeamTable() {
  Result<Kept*> kept = Read(
      _table, [] { return DataPath(kTeamTableName); }, false);
  if (!kept) return kept.error();
  return kept.value()->lines.All();
}

const StatFieldWidths& PredictionReads::Widths() {
  if (!_widths) _widths = StatWidths(_table.lines.All());
  return *_widths;
}

Result<LineIndex*> PredictionReads::Statistics(bool last_season) {
  Result<std::span<const std::string_view>> table = TeamTable();
  if (!table) return table.error();
  const auto path = [&] {
    const std::string year = SeasonYear(table.value());
    return DataPath(StatFileName(last_season ? PreviousSeasonCode(year) : SeasonCode(year)));
  };
  // A missing file of last season is missing statistics, not a stop: it
  // reads as a file with nothing entered.
  Result<Kept*> kept = Read(last_season ? _last_season : _statistics, path, last_season);
  if (!kept) return kept.error();
  return &kept.value()->lines;
}

Result<HistoryBlocks*> PredictionReads::History() {
  Result<Kept*> kept = Read(
      _history, [] { return DataPath(kHistoryName); }, false);
  if (!kept) return kept.error();
  if (!_history_blocks) _history_blocks.emplace(kept.value()->text.Text());
  return &*_history_blocks;
}

Result<LineIndex*> PredictionReads::Schedule() {
  Result<Kept*> kept = Read(
      _schedule, [] { return DataPath(kScheduleName); }, false);
  if (!kept) return kept.error();
  return &kept.value()->lines;
}

Result<PredictionString> PredictGame(const League& league, int week, int home_team,
                                     int visiting_team, const PredictionFormula& formula) {
  PredictionReads reads;
  return PredictGame(league, reads, week, home_team, visiting_team, formula);
}

Result<PredictionString> PredictGame(const League& league, PredictionReads& reads, int week,
                                     int home_team, int visiting_team,
                                     const PredictionFormula& formula) {
  PredictionString prediction(kNoPrediction);
  if (week < 1 || week > league.weeks || home_team < 1 || home_team > league.teams ||
      visiting_team < 1 || visiting_team > league.teams) {
    return prediction;
  }

  Result<std::span<const std::string_view>> table_read = reads.TeamTable();
  if (!table_read) return table_read.error();
  const std::span<const std::string_view> table = table_read.value();
  const StatFieldWidths& widths = reads.Widths();

  double pa = 0.0;
  double pb = 0.0;

  // Current statistics: nothing to go on in the first week.
  if (week != 1) {
    Result<LineIndex*> stats = reads.Statistics(false);
    if (!stats) return stats.error();
    MatchupStats slots;
    LoadMatchupStats(league, formula.window_mode, week, home_team, visiting_team, *stats.value(),
                     widths, table, slots);
    if (!slots.home.Entered() || !slots.visitor.Entered()) return prediction;
    pa = TeamPoints(league, slots.home, slots.visitor).Score() * 8 / 10;
    pb = TeamPoints(league, slots.visitor, slots.home).Score() * 8 / 10;
    WritePair(prediction, Prediction::Computer, pa, pb);
  }

  // Last season's statistics; always in the first week. Without its file
  // the home team is reported and the prediction ends here.
  if (formula.last_season || week == 1) {
    Result<LineIndex*> stats = reads.Statistics(true);
    if (!stats) return stats.error();
    MatchupStats slots;
    LoadMatchupStats(league, WindowModeForWeeks(FormulaCount(formula.last_season_weeks)), week,
                     home_team, visiting_team, *stats.value(), widths, table, slots);
    if (!slots.home.Entered() || !slots.visitor.Entered()) return prediction;
    WritePair(prediction, Prediction::LastSeason,
              TeamPoints(league, slots.home, slots.visitor).Score(),
              TeamPoints(league, slots.visitor, slots.home).Score());
  }

  // Past meetings with the home team at home.
  if (formula.history) {
    Result<HistoryBlocks*> history = reads.History();
    if (!history) return history.error();
    const std::optional<HistoryAverage> average = AverageHistory(
        league, *history.value(), FormulaCount(formula.history_seasons), home_team, visiting_team);
    if (average) WritePair(prediction, Prediction::History, average->home, average->visitor);
  }

  // The computer's scores with the user's adjustments of this game.
  if (formula.adjusted && week != 1) {
    Result<LineIndex*> schedule_read = reads.Schedule();
    if (!schedule_read) return schedule_read.error();
    LineIndex& schedule = *schedule_read.value();
    const int slot = FindSlot(league, ParseMatchups(league, schedule.Line(MatchupLine(week))),
                              home_team, visiting_team);
    if (slot == 0) return prediction;
    ApplyAdjustments(ParseAdjustment(schedule.Line(AdjustmentLine(league, week, slot))), pa, pb);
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
