#pragma once
// The past meetings of a game's two teams with the same team at home, from
// the history file: what the past match-ups screen draws and the printed
// past results write, with the number of seasons the user may search and
// the average scores.
//
// Seasons are counted back from the history file's last block, which is
// always the season before the current one.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "seasondb/seasondb.h"

// One meeting, in the order found: oldest season first, then by week and
// game slot.
struct PastMeeting {
  int season = 0;  // the four-digit year
  int week = 0;    // 1 to 25
  int home_score = 0;
  int visitor_score = 0;
  std::string score_group;        // the four stored digits, home then visitor
  std::string sides_group;        // the six stored digits, home half then visitor half
  bool home_favoured = false;     // the home half of the spread is not "000"
  bool visitor_favoured = false;  // the visiting half is not "000"
};

struct PastMeetings {
  std::vector<PastMeeting> meetings;
  int home_sum = 0;
  int visitor_sum = 0;
  // The sums divided by the number of meetings, rounded to the nearest
  // whole number (halves away from zero); nothing when no meeting was found.
  std::optional<int> home_average;
  std::optional<int> visitor_average;
};

// The number of past seasons the history file holds: the most the user may
// search. 0 means there is nothing to search.
int SearchableSeasons(std::span<const std::string> history);

// The question "how many years" for a history file of `seasons` seasons.
std::string SearchYearsQuestion(int seasons);

// The answer to "how many years": a whole number from 1 to `most`, blanks
// around it allowed. Anything else (letters, a sign, 0, too many) is no answer.
std::optional<int> ParseSearchYears(std::string_view answer, int most);

// Every game of the last `years` seasons of the history file (all of them
// when it holds fewer) in which `home` played at home against `visitor`. A
// game with the teams at the other venue does not count, nor one whose score
// was never entered ("0000"). `season_year` is the current SeasonYear.
PastMeetings FindPastMeetings(const League& league, std::span<const std::string> history,
                              int season_year, int years, int home, int visitor);

// The spread of a meeting as written beside it: the favourite's half as two
// digits, a point and the third digit ("035" gives "03.5"; the home half
// when both are set); empty when both halves are "000".
std::string MeetingSpreadText(const PastMeeting& meeting);

// An average as written after "... average score - ": the number, or "--"
// when no meeting was found.
std::string AverageText(const std::optional<int>& average);
// The total of the two rounded averages, or "--".
std::string AverageTotalText(const PastMeetings& meetings);
