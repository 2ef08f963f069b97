// The past meetings of two teams, searched in the history file.

#include "engine/past_meetings.h"

#include <charconv>
#include <cmath>

namespace {

// Halves round away from zero: 45 points over 2 meetings is 22.5 and gives 23. A count of 0 gives
// no value, which keeps "no meetings" apart from an average of 0.
std::optional<int> RoundedAverage(int sum, int count) {
  if (count == 0) return std::nullopt;
  return static_cast<int>(std::round(static_cast<double>(sum) / count));
}

}  // namespace

int SearchableSeasons(std::span<const std::string> history) {
  return HistorySeasonCount(history);
}

std::string SearchYearsQuestion(int seasons) {
  return "There are " + std::to_string(seasons) +
         " years in the current history database.  Please enter the "
         "number of years you want to go back.";
}

// Accepts digits only, with blanks around them, for a number from 1 to `most`. A sign, a decimal
// point or a blank inside the answer refuses it, and when `most` is 0 no answer passes.
std::optional<int> ParseSearchYears(std::string_view answer, int most) {
  while (!answer.empty() && answer.front() == ' ') answer.remove_prefix(1);
  while (!answer.empty() && answer.back() == ' ') answer.remove_suffix(1);
  // Nine digits reach at most 999999999, which fits a 32-bit int, so the conversion below cannot
  // overflow and its result code needs no check.
  if (answer.empty() || answer.size() > 9) return std::nullopt;
  for (const char c : answer) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  int years = 0;
  std::from_chars(answer.data(), answer.data() + answer.size(), years);
  if (years < 1 || years > most) return std::nullopt;
  return years;
}

PastMeetings FindPastMeetings(const League& league, std::span<const std::string> history,
                              int season_year, int years, int home, int visitor) {
  PastMeetings found;
  const int blocks = HistorySeasonCount(history);
  // The newest season is the last block: of 10 blocks, 3 years read blocks 8 to 10. Asking for
  // more years than there are starts at block 1.
  const int first_block = years >= blocks ? 1 : blocks - years + 1;
  for (int block = first_block; block <= blocks; ++block) {
    const int season = HistoryBlockSeason(season_year, blocks, block);
    for (const PastGame& game : FindPairInSeason(league, history, block, home, visitor)) {
      // A game without an entered score would count as 0-0 and pull both averages down.
      if (!game.score.Entered()) continue;
      found.meetings.push_back({.season = season,
                                .week = game.week,
                                .home_score = game.score.home,
                                .visitor_score = game.score.visitor,
                                .score_group = game.score_group,
                                .sides_group = game.sides_group,
                                .home_favoured = FieldText(game.sides_group, 1, 3) != "000",
                                .visitor_favoured = FieldText(game.sides_group, 4, 3) != "000"});
      found.home_sum += game.score.home;
      found.visitor_sum += game.score.visitor;
    }
  }
  const int count = static_cast<int>(found.meetings.size());
  found.home_average = RoundedAverage(found.home_sum, count);
  found.visitor_average = RoundedAverage(found.visitor_sum, count);
  return found;
}

std::string MeetingSpreadText(const PastMeeting& meeting) {
  if (meeting.home_favoured) return TenthsDisplay(FieldText(meeting.sides_group, 1, 3));
  if (meeting.visitor_favoured) return TenthsDisplay(FieldText(meeting.sides_group, 4, 3));
  return "";
}

std::string AverageText(const std::optional<int>& average) {
  return average ? std::to_string(*average) : "--";
}

// Adds the two rounded averages, so the total agrees with the figures shown beside it: 22.5 and
// 20.5 show as 23 and 21 and total 44, though the unrounded sum is 43.
std::string AverageTotalText(const PastMeetings& meetings) {
  if (!meetings.home_average || !meetings.visitor_average) return "--";
  return std::to_string(*meetings.home_average + *meetings.visitor_average);
}
