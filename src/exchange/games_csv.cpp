/*
 * Turns the rows of a parsed CSV file into games with checked numbers, and each row that fails a
 * check into a refusal text. ReadCsvGames tells the layout from the header, maps its columns to
 * one common set and then reads both layouts through the same steps. It works in two passes: the
 * first parses the rows and notes each season's highest regular week, the second gives play-off
 * rounds without a week number their week from it. Refusals and their seasons are two parallel
 * lists and must grow together, as RefusalsOf pairs them by index. Team names stay as the file
 * writes them; matching them is left to the importer.
 */
#include "exchange/games_csv.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

// Column indexes of the header in use; a negative one means the layout or the file has no such
// column.
struct Columns {
  int season, week, game_type, date, home, visitor, home_score, visitor_score, favourite, spread,
      total;
};

// Play-off round of a week text, 1 (wild card) to 4 (final), or 0.
int PlayoffRound(std::string_view text) {
  // Case, spaces, underscores and hyphens are dropped before comparing, so "Wild Card",
  // "wild-card" and "WildCard" all become "wildcard".
  std::string key;
  for (char c : LowerCase(text)) {
    if (c != ' ' && c != '_' && c != '-') key += c;
  }
  static const std::array<std::array<std::string_view, 2>, 4> kRounds = {
      {{"wildcard", "wc"}, {"division", "div"}, {"conference", "con"}, {"superbowl", "sb"}}};
  // The position in the table is the round: "Conference" matches the third pair and gives 3.
  for (std::size_t r = 0; r < kRounds.size(); ++r) {
    if (key == kRounds[r][0] || key == kRounds[r][1]) return static_cast<int>(r) + 1;
  }
  return 0;
}

// The regular weeks of a season as the league played it: 14 from 1970,
// 16 from 1978, 17 from 1990, 18 in 1993, 17 from 1994, 18 from 2021; 0
// before 1970 (the file's own weeks tell).
int RegularWeeks(int season) {
  // Tested from the latest season down, so the first match wins; 1993 must come before the 1990
  // test, which would give it 17.
  if (season >= 2021) return 18;
  if (season >= 1994) return 17;
  if (season == 1993) return 18;
  if (season >= 1990) return 17;
  if (season >= 1978) return 16;
  if (season >= 1970) return 14;
  return 0;
}

// "9/7/2017" or "2017-09-07" as 20170907.
std::optional<long> ParseDate(std::string_view text) {
  int parts[3] = {0, 0, 0};
  // The separator also decides the order of the parts: year first with hyphens, month first with
  // slashes.
  const char separator = text.find('-') != std::string_view::npos ? '-' : '/';
  int part = 0;
  std::size_t start = 0;
  // Runs one step past the end so that the last part, which no separator follows, is closed too.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      const auto number = ParseCount(text.substr(start, i - start));
      // The test on `part` comes before the write below, so a fourth part is refused instead of
      // landing outside the array. An empty part fails in ParseCount, and so does an empty text.
      if (!number || part > 2) return std::nullopt;
      parts[part++] = *number;
      start = i + 1;
    }
  }
  if (part != 3) return std::nullopt;
  const int year = separator == '-' ? parts[0] : parts[2];
  const int month = separator == '-' ? parts[1] : parts[0];
  const int day = separator == '-' ? parts[2] : parts[1];
  if (year < 1000 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) {
    return std::nullopt;
  }
  // With a year of four digits the result always has eight, so comparing two of these numbers
  // compares the dates.
  return year * 10000L + month * 100L + day;
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

}  // namespace

std::optional<int> ParseCount(std::string_view text) {
  // Nine digits reach at most 999999999, which fits a 32-bit int, so the sum below cannot
  // overflow. Signs and spaces are refused as non-digits; leading zeros are accepted, which the
  // "09" of a date needs.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<std::pair<int, int>> ParseRange(std::string_view text, int lowest, int highest) {
  const std::size_t dash = text.find('-');
  // Without a dash `dash` is npos and the substring is the whole text, so "5" gives 5 to 5. In
  // "1-2-3" the second part is "2-3", which ParseCount refuses.
  const auto first = ParseCount(text.substr(0, dash));
  const auto last = dash == std::string_view::npos ? first : ParseCount(text.substr(dash + 1));
  // Testing only the lower end against `lowest` and the upper against `highest` is enough, since
  // the two must also be in order.
  if (!first || !last || *first < lowest || *last > highest || *first > *last) {
    return std::nullopt;
  }
  return std::pair{*first, *last};
}

std::optional<int> ParseTenths(std::string_view text) {
  // The sign is kept apart until the end, because in "-0.5" the whole part is 0 and could not
  // carry it; the result is -5.
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
  // "48.50" is still 48.5; a further digit that is not 0 is no tenth.
  while (fraction.size() > 1 && fraction.back() == '0') fraction.remove_suffix(1);
  // After the trimming "48.50" has the fraction "5" and passes, while "48.25" keeps two digits and
  // is refused. One side of the point may be empty, as in ".5" or "48.", but not both.
  if (fraction.size() > 1 || (whole.empty() && fraction.empty())) return std::nullopt;
  const auto units = whole.empty() ? std::optional<int>(0) : ParseCount(whole);
  const auto tenths = fraction.empty() ? std::optional<int>(0) : ParseCount(fraction);
  // The limit keeps the multiplication by ten far from overflow.
  if (!units || !tenths || *units > 100000) return std::nullopt;
  const int value = *units * 10 + *tenths;
  return negative ? -value : value;
}

CsvGames ReadCsvGames(const CsvFile& file) {
  CsvGames result;
  // `layout` stays empty here and for an unknown header, which is how the caller recognises both.
  if (file.rows.empty()) return result;
  const CsvHeader header(file.rows[0]);
  Columns c{};
  if (header.Find("schedule_week") >= 0 && header.Find("team_home") >= 0) {
    result.layout = CsvLayout::ScoresAndLines;
    c = {header.Find("schedule_season"),
         header.Find("schedule_week"),
         -1,
         header.Find("schedule_date"),
         header.Find("team_home"),
         header.Find("team_away"),
         header.Find("score_home"),
         header.Find("score_away"),
         header.Find("team_favorite_id"),
         header.Find("spread_favorite"),
         header.Find("over_under_line")};
  } else if (header.Find("game_type") >= 0 && header.Find("home_team") >= 0) {
    result.layout = CsvLayout::Games;
    c = {header.Find("season"),      header.Find("week"),       header.Find("game_type"),
         header.Find("gameday"),     header.Find("home_team"),  header.Find("away_team"),
         header.Find("home_score"),  header.Find("away_score"), -1,
         header.Find("spread_line"), header.Find("total_line")};
  } else {
    return result;
  }
  // Scores, total and favourite are not demanded of the header; a file without these six columns
  // cannot be placed or read for lines at all.
  const std::array<std::pair<int, std::string_view>, 6> needed = {{{c.season, "season"},
                                                                   {c.week, "week"},
                                                                   {c.date, "date"},
                                                                   {c.home, "home team"},
                                                                   {c.visitor, "visiting team"},
                                                                   {c.spread, "spread"}}};
  for (const auto& [column, what] : needed) {
    if (column < 0) {
      result.refusals.push_back("line " + std::to_string(file.rows[0].line) +
                                ": the header has no column for the " + std::string(what));
    }
  }
  if (!result.refusals.empty()) {
    // Season 0 means not known, so RefusalsOf passes these on whichever seasons are wanted.
    result.refusal_seasons.assign(result.refusals.size(), 0);
    return result;
  }

  // Play-off rounds wait until each season's last regular week is known.
  std::vector<int> rounds;
  // Season to highest week number read as a regular one. It is complete only after the loop, since
  // a play-off row may stand before regular rows of its season.
  std::map<int, int> last_regular_week;
  for (std::size_t i = 1; i < file.rows.size(); ++i) {
    const CsvRow& row = file.rows[i];
    const std::string where = "line " + std::to_string(row.line) + ": ";
    if (const std::string problem = RowWidthProblem(row, header); !problem.empty()) {
      result.refusals.push_back(
          where + problem +
          (static_cast<int>(row.fields.size()) < header.Size() ? " (the row is cut off)" : ""));
      // With the wrong number of fields a value may sit in the wrong column, so not even the
      // season is taken from the row.
      result.refusal_seasons.push_back(0);
      continue;
    }
    // Collected over the whole row, so that one refusal names all its faults instead of the first
    // only.
    std::vector<std::string> faults;
    CsvGame game;
    game.line = row.line;
    const auto season = ParseCount(CsvField(row, c.season));
    if (!season) faults.push_back("the season " + Quoted(CsvField(row, c.season)) + " is no year");
    game.season = season.value_or(0);

    int round = 0;
    const std::string_view week_text = CsvField(row, c.week);
    if (result.layout == CsvLayout::Games) {
      const std::string_view type = CsvField(row, c.game_type);
      round = LowerCase(type) == "reg" ? 0 : PlayoffRound(type);
      if (round == 0 && LowerCase(type) != "reg") {
        faults.push_back("the game type " + Quoted(type) + " is none of REG, WC, DIV, CON, SB");
      }
      // The games layout numbers its play-off weeks; they are kept.
      const auto week = ParseCount(week_text);
      // A play-off row without a usable number keeps week 0, and the second pass places it by its
      // round.
      if (round > 0 && week && *week >= 1) game.week = *week;
    } else {
      // A number means a regular week. A text that is no round gives 0 as well and is then refused
      // by the week check below.
      round = ParseCount(week_text) ? 0 : PlayoffRound(week_text);
    }
    if (round == 0) {
      const auto week = ParseCount(week_text);
      if (!week || *week < 1) {
        faults.push_back("the week " + Quoted(week_text) + " is no week number or play-off round");
      } else {
        game.week = *week;
        int& last = last_regular_week[game.season];
        last = std::max(last, *week);
      }
    }

    const auto date = ParseDate(CsvField(row, c.date));
    if (!date) faults.push_back("the date " + Quoted(CsvField(row, c.date)) + " is no date");
    game.date = date.value_or(0);

    game.home = std::string(CsvField(row, c.home));
    game.visitor = std::string(CsvField(row, c.visitor));
    if (game.home.empty() || game.visitor.empty()) faults.push_back("a team is missing");

    const std::string_view home_score = CsvField(row, c.home_score);
    const std::string_view visitor_score = CsvField(row, c.visitor_score);
    // Both empty means not yet played. With only one given, the empty one fails in ParseCount and
    // the row is refused.
    if (!home_score.empty() || !visitor_score.empty()) {
      const auto h = ParseCount(home_score);
      const auto v = ParseCount(visitor_score);
      if (!h || !v) {
        faults.push_back("the score " + Quoted(home_score) + "-" + Quoted(visitor_score) +
                         " is not two whole numbers");
      } else if (*h > 99 || *v > 99) {
        faults.push_back("a score above 99 does not fit its two digits");
      } else if (*h == 0 && *v == 0) {
        faults.push_back("a 0-0 score cannot be stored (it reads as no score)");
      } else {
        game.home_score = h;
        game.visitor_score = v;
      }
    }

    const std::string_view spread_text = CsvField(row, c.spread);
    const auto spread = ParseTenths(spread_text);
    if (!spread_text.empty() && !spread) {
      faults.push_back("the spread " + Quoted(spread_text) + " is no number in tenths");
    }
    if (result.layout == CsvLayout::ScoresAndLines) {
      game.favourite = std::string(CsvField(row, c.favourite));
      const bool pick = LowerCase(game.favourite) == "pick";
      // PICK decides even when the spread field holds a number; `spread_tenths` then stays 0.
      if (pick || (spread && *spread == 0)) {
        game.line_kind = LineKind::PickEm;
      } else if (spread) {
        if (game.favourite.empty()) faults.push_back("a spread without a favourite");
        // This layout writes the favourite's spread as a negative number, so -9.5 is stored as 95.
        game.spread_tenths = *spread < 0 ? -*spread : *spread;
        game.line_kind = LineKind::Home;  // which side is known once the teams are matched
      }
    } else if (spread) {
      // Here the sign names the side: 3 is the home team by 30 tenths, -3 the visitor by 30, and 0
      // a pick'em.
      game.line_kind = *spread > 0   ? LineKind::Home
                       : *spread < 0 ? LineKind::Visitor
                                     : LineKind::PickEm;
      game.spread_tenths = *spread < 0 ? -*spread : *spread;
    }
    if (game.spread_tenths > 999) faults.push_back("the spread does not fit its three digits");

    const std::string_view total_text = CsvField(row, c.total);
    if (!total_text.empty()) {
      const auto total = ParseTenths(total_text);
      if (!total || *total < 0) {
        faults.push_back("the total " + Quoted(total_text) + " is no number in tenths");
      } else if (*total > 999) {
        faults.push_back("the total does not fit its three digits");
      } else if (*total > 0) {
        // A total of 0 is left unset, as if the field were empty.
        game.total_tenths = total;
      }
    }

    if (!faults.empty()) {
      std::string text = where;
      for (std::size_t f = 0; f < faults.size(); ++f) text += (f ? "; " : "") + faults[f];
      result.refusals.push_back(text);
      result.refusal_seasons.push_back(game.season);
      continue;
    }
    // Grows in step with `games`, refused rows adding to neither, so the second pass can use one
    // index for both.
    rounds.push_back(round);
    result.games.push_back(std::move(game));
  }

  // A round's week follows the season's last regular week by its round,
  // whatever other rounds the file holds.
  std::vector<CsvGame> placed;
  for (std::size_t i = 0; i < result.games.size(); ++i) {
    // Regular games and play-off games with a week number of their own need no placing.
    if (rounds[i] == 0 || result.games[i].week > 0) {
      placed.push_back(std::move(result.games[i]));
      continue;
    }
    CsvGame& game = result.games[i];
    // The larger of the two counts, so a file that breaks off early does not pull the play-offs
    // forward: with 2021 rows up to week 5 the last week is still 18, and the final goes to 18 + 4
    // = 22.
    const int last = std::max(last_regular_week[game.season], RegularWeeks(game.season));
    if (last > 0) {
      game.week = last + rounds[i];
      placed.push_back(std::move(game));
      continue;
    }
    // Only a season before 1970 gets here, as RegularWeeks knows the later ones without help from
    // the file.
    result.refusals.push_back("line " + std::to_string(game.line) + ": the file holds no " +
                              "regular-season game of " + std::to_string(game.season) +
                              ", so the week of its play-off round is not known");
    result.refusal_seasons.push_back(game.season);
  }
  result.games = std::move(placed);
  return result;
}
