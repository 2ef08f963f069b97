// Past meetings searched in history lines made here.

#include "engine/past_meetings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Weeks and slots count from 1. The score stands before the sides, the same order as the line
// groups of a block.
struct Game {
  int week;
  int slot;
  std::string matchup;  // "hhvv"
  std::string score;    // "hhvv"
  std::string sides;    // "hhhvvv"
};

// One 75-line season block holding the given games.
std::vector<std::string> Block(const std::vector<Game>& games) {
  std::vector<std::string> block(75);
  for (int w = 1; w <= 25; ++w) {
    block[static_cast<std::size_t>(w - 1)] = std::string(60, '0');
    block[static_cast<std::size_t>(24 + w)] = std::string(60, '0');
    block[static_cast<std::size_t>(49 + w)] = std::string(90, '0');
  }
  for (const Game& g : games) {
    // The offsets count from 0: slot 2 starts at character 4 here and at 6 in the sides. Texts of
    // exactly 4 and 6 characters keep the later slots in place.
    block[static_cast<std::size_t>(g.week - 1)].replace(4 * g.slot - 4, 4, g.matchup);
    block[static_cast<std::size_t>(24 + g.week)].replace(4 * g.slot - 4, 4, g.score);
    block[static_cast<std::size_t>(49 + g.week)].replace(6 * g.slot - 6, 6, g.sides);
  }
  return block;
}

// Seasons are given oldest first. The blocks carry no year, so their order alone decides which
// season a game belongs to.
std::vector<std::string> History(const std::vector<std::vector<Game>>& seasons) {
  std::vector<std::string> lines;
  for (const auto& season : seasons) {
    const std::vector<std::string> block = Block(season);
    lines.insert(lines.end(), block.begin(), block.end());
  }
  return lines;
}

}  // namespace

TEST(PastMeetings, SeasonsCountBackFromTheLastBlock) {
  // Four blocks before 1998: 1994 to 1997. The last two years are searched.
  const std::vector<std::string> history = History({
      {{3, 1, "1020", "2410", "035000"}},
      {{3, 1, "1020", "1710", "000000"}},
      {{7, 2, "1020", "3114", "000070"}},
      {{1, 15, "1020", "2421", "000000"}, {9, 4, "1020", "1724", "100000"}},
  });
  EXPECT_EQ(SearchableSeasons(history), 4);
  // Two years back from 1998 are 1996 and 1997, so the games of the first two blocks stay out. The
  // meetings come oldest first, and the one in slot 15 shows that the last slot is searched.
  const PastMeetings found = FindPastMeetings(kClassicLeague, history, 1998, 2, 10, 20);
  ASSERT_EQ(found.meetings.size(), 3u);
  EXPECT_EQ(found.meetings[0].season, 1996);
  EXPECT_EQ(found.meetings[0].week, 7);
  EXPECT_EQ(found.meetings[0].home_score, 31);
  EXPECT_EQ(found.meetings[0].visitor_score, 14);
  EXPECT_FALSE(found.meetings[0].home_favoured);
  EXPECT_TRUE(found.meetings[0].visitor_favoured);
  EXPECT_EQ(MeetingSpreadText(found.meetings[0]), "07.0");
  EXPECT_EQ(found.meetings[1].season, 1997);
  EXPECT_EQ(found.meetings[1].week, 1);
  EXPECT_EQ(found.meetings[2].week, 9);
  EXPECT_EQ(MeetingSpreadText(found.meetings[2]), "10.0");
  // Home 31, 24, 17 average to 24; visiting 14, 21, 24 to 19.67, shown 20.
  EXPECT_EQ(AverageText(found.home_average), "24");
  EXPECT_EQ(AverageText(found.visitor_average), "20");
  // The three games make 72 + 59 = 131 points, 43.67 a game, shown 44.
  EXPECT_EQ(AverageTotalText(found), "44");

  // More years than the file holds search all of it.
  EXPECT_EQ(FindPastMeetings(kClassicLeague, history, 1998, 40, 10, 20).meetings.size(), 5u);
}

// The first two slots join to "11020506", which contains "1020" from its second character. A plain
// text search would take that for a game, so matches must start at a slot boundary.
TEST(PastMeetings, OnlyWholeGamesWithTheSameHomeTeam) {
  const std::vector<std::string> history = History({{
      {1, 1, "1102", "2110", "000000"},  // "1102 0506": no game of 10 v 20
      {1, 2, "0506", "2110", "000000"},
      {2, 1, "2010", "2110", "000000"},  // the other venue
      {3, 1, "1020", "2421", "000000"},
  }});
  const PastMeetings found = FindPastMeetings(kClassicLeague, history, 2001, 1, 10, 20);
  ASSERT_EQ(found.meetings.size(), 1u);
  EXPECT_EQ(found.meetings[0].week, 3);
  EXPECT_EQ(found.meetings[0].season, 2000);
  EXPECT_FALSE(found.meetings[0].home_favoured);
  EXPECT_FALSE(found.meetings[0].visitor_favoured);
  // Without a favourite the spread text is empty, not "00.0".
  EXPECT_EQ(MeetingSpreadText(found.meetings[0]), "");
}

TEST(PastMeetings, HalvesRoundAwayFromZero) {
  // Home 21 and 24 average 22.5, shown 23.
  const std::vector<std::string> history =
      History({{{1, 1, "1020", "2110", "000000"}, {2, 1, "1020", "2410", "000000"}}});
  const PastMeetings found = FindPastMeetings(kClassicLeague, history, 2001, 1, 10, 20);
  EXPECT_EQ(found.home_sum, 45);
  EXPECT_EQ(AverageText(found.home_average), "23");
  EXPECT_EQ(AverageText(found.visitor_average), "10");
  // 45 + 20 = 65 points over two games are 32.5, which also rounds up.
  EXPECT_EQ(AverageTotalText(found), "33");
}

// A 0-0 score marks a game not played, even though its spread is filled in. With no meetings the
// averages have nothing to divide by and show dashes; an empty history is valid input and holds no
// seasons.
TEST(PastMeetings, UnscoredGamesAndNoMeetingsGiveDashes) {
  const std::vector<std::string> history = History({{{1, 1, "1020", "0000", "035000"}}});
  const PastMeetings found = FindPastMeetings(kClassicLeague, history, 2001, 1, 10, 20);
  EXPECT_TRUE(found.meetings.empty());
  EXPECT_EQ(AverageText(found.home_average), "--");
  EXPECT_EQ(AverageText(found.visitor_average), "--");
  EXPECT_EQ(AverageTotalText(found), "--");
  EXPECT_EQ(SearchableSeasons(std::vector<std::string>{}), 0);
  EXPECT_TRUE(FindPastMeetings(kClassicLeague, {}, 2001, 5, 10, 20).meetings.empty());
}

// The limit of 27 is itself allowed and 28 is not. Spaces around the number are ignored, while
// signs, fractions and numbers too large for an int are refused rather than cut to something
// usable.
TEST(PastMeetings, YearsAnswerIsAWholeNumberInRange) {
  struct Case {
    const char* answer;
    std::optional<int> years;
  };
  const Case cases[] = {
      {"3", 3},
      {"27", 27},
      {" 5 ", 5},
      {"28", std::nullopt},
      {"0", std::nullopt},
      {"", std::nullopt},
      {"x", std::nullopt},
      {"-2", std::nullopt},
      {"2.5", std::nullopt},
      {"99999999999", std::nullopt},
  };
  // The limit is passed in, so the range follows the caller's value and not a fixed one.
  for (const Case& c : cases) {
    EXPECT_EQ(ParseSearchYears(c.answer, 27), c.years) << "answer '" << c.answer << "'";
  }
}
