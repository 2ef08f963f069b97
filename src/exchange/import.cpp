// gzr-data import: the games of a CSV file into the season's schedule, or
// (--history) every earlier season into the history file.

#include <algorithm>
#include <map>
#include <ostream>
#include <set>

#include "exchange/csv.h"
#include "exchange/exchange_internal.h"
#include "exchange/games_csv.h"

namespace {

// Whether a history import takes the rows of `season`.
bool WantedSeason(const DataOptions& options, int season_year, int season) {
  // A schedule import takes the installation's own season alone. A history import takes earlier
  // seasons only, even when the given range reaches further; a `first_season` of 0 means no range
  // was given.
  if (!options.history) return season == season_year;
  if (season >= season_year) return false;
  return options.first_season == 0 ||
         (season >= options.first_season && season <= options.last_season);
}

// One week of a schedule or of a history block, parsed.
struct WeekGrid {
  Matchups matchups{};
  SidesLineGroups sides{};
  Totals totals{};  // not kept in the history file
  Scores scores{};
};

// A game of the file with its teams matched.
struct ImportGame {
  // Points into the CsvGames the rows were read into, which must outlive the import game and keep
  // its vector unchanged. The team numbers count from 1 into the team table.
  const CsvGame* row = nullptr;
  int home = 0;
  int visitor = 0;
  // A pick'em is a value too, with neither side favoured; only a row without a line leaves this
  // empty.
  std::optional<Sides> sides;  // nothing: the file has no line
};

// Expects a number not below 0: 95 becomes "9.5" and 480 becomes "48.0".
std::string TenthsText(int tenths) {
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Merges file games into one week at a time. MergeWeek finds or picks the slot of each game and
// decides whether its seats must be turned; Apply then fills in line, total and score. Values
// already entered win unless `replace_` is set. The grid changes in memory only, so the caller can
// still drop everything when refusals stop the import.
class Merger {
 public:
  Merger(const DataInstallation& installation, bool replace, bool keeps_totals)
      : names_(TeamNames(installation)),
        slots_(installation.league.slots),
        replace_(replace),
        keeps_totals_(keeps_totals) {}

  // Merges the games of one week (in date, then row order) into `grid`.
  // Returns what changed, one text a game; refusals go to `refusals`.
  std::vector<std::string> MergeWeek(const std::string& week_name, WeekGrid& grid,
                                     const std::vector<ImportGame>& games,
                                     std::vector<std::string>& refusals) {
    std::vector<std::string> changes;
    std::map<int, int> imported_slot_line;  // slot -> line of the row that set it
    std::vector<int> overflow;
    int week_games = 0;
    // Counts the games the week already holds, so that new ones can be held to the number of
    // slots.
    for (const Matchup& m : grid.matchups) week_games += m.Empty() ? 0 : 1;
    for (const ImportGame& game : games) {
      const std::string where = "line " + std::to_string(game.row->line) + ": ";
      int slot = 0;
      bool reversed = false;
      // The pairing is looked for in both seatings, as the schedule may have the file's visitor at
      // home. `slot` stays 0 when the week does not hold the game yet.
      for (int g = 1; g <= slots_; ++g) {
        const Matchup& m = grid.matchups[g - 1];
        if (m.home == game.home && m.visitor == game.visitor) slot = g;
        if (m.home == game.visitor && m.visitor == game.home) {
          slot = g;
          reversed = true;
        }
        if (slot) break;
      }
      // A second row for a slot set in this run is refused, even with --replace; otherwise the
      // later row would quietly overwrite the earlier one.
      if (slot && imported_slot_line.contains(slot)) {
        refusals.push_back(where + "the same game as line " +
                           std::to_string(imported_slot_line[slot]) + " in " + week_name);
        continue;
      }
      // The count goes up only for a game not yet in the week, because the left side is tested
      // first. Games already seated are updated even when the week is full.
      if (!slot && ++week_games > slots_) {
        overflow.push_back(game.row->line);
        continue;
      }
      if (!slot) {
        // A new game may not bring in a team that is already seated. All slots are checked for
        // both teams, so a row can give two refusals, one for each team.
        bool clash = false;
        for (int g = 1; g <= slots_; ++g) {
          const Matchup& m = grid.matchups[g - 1];
          for (int team : {game.home, game.visitor}) {
            if (!m.Empty() && (m.home == team || m.visitor == team)) {
              refusals.push_back(where + Name(team) + " already plays in " + week_name + " (slot " +
                                 std::to_string(g) + ", " + Name(m.home) + " - " + Name(m.visitor) +
                                 ")");
              clash = true;
            }
          }
        }
        if (clash) continue;
        // Takes the lowest empty slot. The count above has held the week to `slots_` games with
        // this one included, so an empty slot exists and `slot - 1` below is a valid index.
        for (int g = 1; g <= slots_ && !slot; ++g) {
          if (grid.matchups[g - 1].Empty()) slot = g;
        }
        grid.matchups[slot - 1] = {game.home, game.visitor};
        reversed = false;
      } else if (reversed && replace_) {
        // The file's home team takes the home seat, with the slot's values.
        Flip(grid, slot);
        // The seats now agree with the file, so Apply must not swap the values a second time.
        // Without --replace the slot keeps its seating, `reversed` stays set and Apply turns the
        // file's values instead.
        reversed = false;
      }
      imported_slot_line[slot] = game.row->line;
      // Apply returns a text even when nothing changed, so the number of changes is the number of
      // games merged; RunImport counts its games by it.
      changes.push_back(Apply(week_name, grid, slot, game, reversed));
    }
    // All rows that found no room are told in one refusal for the week.
    if (!overflow.empty()) {
      refusals.push_back((overflow.size() > 1 ? "lines " : "line ") + LineList(overflow) + ": " +
                         week_name + " would hold more than " + std::to_string(slots_) +
                         " games (a week holds at most " + std::to_string(slots_) + ")");
    }
    return changes;
  }

  std::string Name(int team) const {
    return team >= 1 && team <= static_cast<int>(names_.size()) ? names_[team - 1]
                                                                : "team " + std::to_string(team);
  }

 private:
  // Seats, line sides and score must turn together, or the favourite and the points would pass to
  // the other team. The total belongs to both teams and stays.
  static void Flip(WeekGrid& grid, int slot) {
    Matchup& m = grid.matchups[slot - 1];
    std::swap(m.home, m.visitor);
    Sides& s = grid.sides[slot - 1];
    std::swap(s.home_tenths, s.visitor_tenths);
    Score& sc = grid.scores[slot - 1];
    std::swap(sc.home, sc.visitor);
  }

  // Takes the game's values into the slot where the slot has none (or
  // everywhere with --replace); `reversed`: the slot seats the file's
  // visitor at home.
  std::string Apply(const std::string& week_name, WeekGrid& grid, int slot, const ImportGame& game,
                    bool reversed) {
    const Matchup& m = grid.matchups[slot - 1];
    std::string text = week_name + " slot " + std::to_string(slot) + ": " + Name(m.home) + " - " +
                       Name(m.visitor) + ":";
    std::vector<std::string> taken;
    std::vector<std::string> kept;
    if (game.sides) {
      // A copy, turned to the slot's seating before it is compared, stored or named. With the
      // visitor favoured by 3 in the file, {0, 30} becomes {30, 0} in a reversed slot.
      Sides sides = *game.sides;
      if (reversed) std::swap(sides.home_tenths, sides.visitor_tenths);
      Sides& stored = grid.sides[slot - 1];
      // Two zeros count as no line entered, so a file's line goes in there without --replace. A
      // pick'em from the file equals such a slot and is reported as neither taken nor kept.
      const bool empty = stored.home_tenths == 0 && stored.visitor_tenths == 0;
      const bool same =
          stored.home_tenths == sides.home_tenths && stored.visitor_tenths == sides.visitor_tenths;
      const std::string shown =
          sides.FavouriteSide() == Favourite::None
              ? "line pick'em"
              : "line " + TenthsText(sides.SpreadTenths()) + " " +
                    Name(sides.FavouriteSide() == Favourite::Home ? m.home : m.visitor);
      if (!same && (empty || replace_)) {
        stored = sides;
        taken.push_back(shown);
      } else if (!same) {
        kept.push_back("line");
      }
    }
    const CsvGame& row = *game.row;
    // A stored total of 0 means none. History imports skip this step, their blocks having no line
    // for totals.
    if (row.total_tenths && keeps_totals_) {
      int& stored = grid.totals[slot - 1];
      if (stored != *row.total_tenths && (stored == 0 || replace_)) {
        stored = *row.total_tenths;
        taken.push_back("total " + TenthsText(stored));
      } else if (stored != *row.total_tenths) {
        kept.push_back("total");
      }
    }
    // Testing one score is enough, since ReadCsvGames sets both or neither.
    if (row.home_score) {
      Score score{*row.home_score, *row.visitor_score};
      if (reversed) std::swap(score.home, score.visitor);
      Score& stored = grid.scores[slot - 1];
      const bool same = stored.home == score.home && stored.visitor == score.visitor;
      if (!same && (!stored.Entered() || replace_)) {
        stored = score;
        taken.push_back("score " + std::to_string(score.home) + "-" +
                        std::to_string(score.visitor));
      } else if (!same) {
        kept.push_back("score");
      }
    }
    for (std::size_t i = 0; i < taken.size(); ++i) text += (i ? ", " : " ") + taken[i];
    if (taken.empty()) text += " nothing new";
    if (!kept.empty()) {
      text += " (kept the entered ";
      for (std::size_t i = 0; i < kept.size(); ++i) text += (i ? ", " : "") + kept[i];
      text += "; --replace takes the file's)";
    }
    return text;
  }

  std::vector<std::string> names_;
  int slots_;
  bool replace_;
  bool keeps_totals_;
};

WeekGrid GridOf(const League& league, std::string_view matchups, std::string_view sides,
                std::string_view totals, std::string_view scores) {
  return {ParseMatchups(league, matchups), ParseSides(league, sides), ParseTotals(league, totals),
          ParseScores(league, scores)};
}

// The file's rows as matched games, by season and week; unknown names and
// bad rows go to `refusals`.
std::map<int, std::map<int, std::vector<ImportGame>>> MatchGames(
    const CsvGames& games, const DataOptions& options, int season_year, int last_week,
    TeamMatcher& matcher, std::vector<std::string>& refusals) {
  // Ordered maps, so the merging and its report run by season and then by week.
  std::map<int, std::map<int, std::vector<ImportGame>>> seasons;
  UnknownTeams unknown;
  // Returns 0 for a name that matches no team and notes the name with its line; the caller then
  // only has to drop the row.
  auto match = [&](const std::string& name, int line) {
    const TeamMatch found = matcher.Match(name);
    if (found.team == 0) unknown.Add(name, line, found.reason);
    return found.team;
  };
  for (const CsvGame& row : games.games) {
    if (!WantedSeason(options, season_year, row.season)) continue;
    const std::string where = "line " + std::to_string(row.line) + ": ";
    // A week beyond the target's size is refused rather than lost silently. With --weeks on a
    // schedule import the range test below drops it instead, since the user asked for certain
    // weeks only.
    if (row.week > last_week && !(options.weeks_given && !options.history)) {
      refusals.push_back(where + "season " + std::to_string(row.season) + " reaches week " +
                         std::to_string(row.week) + "; " +
                         (options.history ? "a season of the history holds weeks 1 to "
                                          : "the schedule holds weeks 1 to ") +
                         std::to_string(last_week));
      continue;
    }
    if (row.week < options.first_week || (options.weeks_given && row.week > options.last_week)) {
      continue;
    }
    // Both names are matched before either is tested, so a row with two unknown teams has both
    // reported.
    ImportGame game{&row, match(row.home, row.line), match(row.visitor, row.line), std::nullopt};
    // No refusal is added here, because `unknown` already holds the name.
    if (game.home == 0 || game.visitor == 0) continue;
    if (game.home == game.visitor) {
      refusals.push_back(where + "\"" + row.home + "\" and \"" + row.visitor +
                         "\" are the same team of the team table");
      continue;
    }
    switch (row.line_kind) {
      case LineKind::None:
        break;
      case LineKind::PickEm:
        game.sides = Sides{};
        break;
      // In the games layout the kind itself names the favoured side. In the scores-and-lines
      // layout it is Home for whichever side is favoured, and the favourite's name decides: a
      // spread of 30 tenths for the visiting team gives {0, 30}.
      case LineKind::Home:
      case LineKind::Visitor: {
        bool home_favoured = row.line_kind == LineKind::Home;
        if (!row.favourite.empty()) {
          const int favourite = match(row.favourite, row.line);
          // Continues the loop over the rows, not the switch, so the whole game is left out and
          // not just its line.
          if (favourite == 0) continue;
          if (favourite != game.home && favourite != game.visitor) {
            refusals.push_back(where + "the favourite \"" + row.favourite +
                               "\" plays in neither seat of the game");
            continue;
          }
          home_favoured = favourite == game.home;
        }
        game.sides = home_favoured ? Sides{row.spread_tenths, 0} : Sides{0, row.spread_tenths};
        break;
      }
    }
    seasons[row.season][row.week].push_back(game);
  }
  // Added after the last row, when the lines of each unknown name have all been collected.
  unknown.AppendTo(refusals);
  for (auto& [season, weeks] : seasons) {
    for (auto& [week, list] : weeks) {
      // New games take empty slots in this order, so it settles how a week is laid out: by date,
      // and by the file's order within a day.
      std::stable_sort(list.begin(), list.end(), [](const ImportGame& a, const ImportGame& b) {
        return a.row->date != b.row->date ? a.row->date < b.row->date : a.row->line < b.row->line;
      });
    }
  }
  return seasons;
}

// Gives the first and last season only and does not show gaps: games of 2002 and 2005 read "2002
// to 2005".
std::string SeasonsText(const CsvGames& games) {
  std::set<int> seasons;
  for (const CsvGame& game : games.games) seasons.insert(game.season);
  if (seasons.empty()) return "none";
  return std::to_string(*seasons.begin()) + " to " + std::to_string(*seasons.rbegin());
}

// What an import did (or, with --dry-run, would do), with `into` the file.
void Report(std::ostream& out, const DataOptions& options, const std::vector<std::string>& changes,
            int games, int weeks, const std::string& seasons, const std::string& into) {
  // The single changes are listed only for a dry run; a real import prints just the summary.
  if (options.dry_run) {
    for (const std::string& change : changes) out << "  " << change << "\n";
  }
  out << "gzr-data: " << games << (games == 1 ? " game" : " games") << " of " << weeks
      << (weeks == 1 ? " week" : " weeks") << seasons
      << (options.dry_run ? " would be imported; nothing was written\n"
                          : " imported into " + into + "\n");
}

// Switches the history prediction on in a formula line, over `seasons`
// seasons, keeping its other switches; the first character is "1" as the
// formula settings write it.
void ShowHistory(std::string& line, int seasons) {
  PredictionFormula formula = ParseFormula(line);
  // Only a '0' is changed to '1'; another mode already set is kept.
  if (formula.window_mode == '0') formula.window_mode = '1';
  formula.history = true;
  formula.history_seasons = seasons;
  line = JoinFormula(formula);
}

// The computer's picks use the history in every week; the picks screen
// shows its column only where the week's formula has it on. Tells how many
// of the season's weeks with games do (of `weeks`, when given: the weeks
// just imported), and how to turn it on for all of them at once.
void TellHowToShowHistory(std::ostream& out, const League& league,
                          const std::vector<std::string>& schedule,
                          const std::map<int, std::vector<ImportGame>>& weeks, int last_week) {
  int with_games = 0;
  int showing = 0;
  for (int week = 1; week <= last_week; ++week) {
    // An empty map stands for no restriction, so then all weeks of the schedule are looked at.
    if (!weeks.empty() && !weeks.contains(week)) continue;
    if (WeekGamesState(league, LineAt(schedule, MatchupLine(week))) == WeekGames::None) continue;
    ++with_games;
    showing += ParseFormula(LineAt(schedule, FormulaLine(league, week))).history ? 1 : 0;
  }
  // Says nothing when each week with games already shows the history. Without the second test a
  // schedule with no games would pass as well, by 0 == 0.
  if (showing == with_games && with_games > 0) return;
  const std::string state = with_games ? std::to_string(showing) + " of the " +
                                             std::to_string(with_games) + " weeks with games do"
                                       : "the schedule holds no games yet";
  const std::string text =
      "gzr-data: the computer's picks use the last 10 seasons of the history in every week; the "
      "picks screen shows the history column only in weeks whose formula has History on (" +
      state +
      "). \"gzr-data import --show-history 10 FILE.csv\" (the season's games) turns it on in "
      "every week it imports; Adjust, Formula in gzr does it for one week.";
  // Words to lines of at most 92 characters, the later ones indented.
  std::string line;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    // The 1 is the space before the word. The two blanks of an indented line count towards the 92.
    if (!line.empty() && line.size() + 1 + word.size() > 92) {
      out << line << "\n";
      line = "  ";
    }
    // A line holding just the indent takes its first word without another space.
    line += (line.empty() || line == "  " ? "" : " ") + word;
    // After the last word `end` is the text's size, so `start` passes it and the loop ends.
    start = end + 1;
  }
  out << line << "\n";
}

}  // namespace

// Works in a fixed order: read and match the rows, merge them into lines held in memory, let
// CheckRefusals decide, and only then write and report. Schedule and history imports share the
// first part and the `merge` step, and then each goes its own way. Keep new steps that can fail
// ahead of the write, so that a failure leaves the file as it was.
int RunImport(const DataOptions& options, std::ostream& out, std::ostream& err) {
  int code = kDataOk;
  auto input = OpenInput(options, err, code);
  if (!input) return code;
  auto& [installation, matcher, csv, fatal] = *input;
  const CsvGames games = ReadCsvGames(csv);
  if (!games.layout) {
    fatal.push_back(options.file +
                    ": the header is neither the scores-and-lines layout (schedule_week, "
                    "team_home, ...) nor the games layout (game_type, home_team, ...)");
    return Refuse(err, fatal, options);
  }
  const int year = installation.season_year;
  // The limit comes from the target: a history block has its own fixed number of weeks, the
  // schedule as many as the league.
  const int last_week = options.history ? kHistoryWeeks : installation.league.weeks;
  // Has to come before MatchGames, which with --weeks drops later weeks without a word, relying on
  // the range to lie within the schedule.
  if (!options.history && options.weeks_given && options.last_week > last_week) {
    err << "gzr-data: --weeks: the schedule holds weeks 1 to " << last_week << "\n";
    return kDataBadArguments;
  }
  // Bad rows of seasons not asked for are left out here, so they cannot stop the import.
  std::vector<std::string> refusals =
      RefusalsOf(games, [&](int season) { return WantedSeason(options, year, season); });
  auto seasons = MatchGames(games, options, year, last_week, matcher, refusals);
  // Nothing to import and no refusal to explain it. The text goes to `fatal` and is dealt with by
  // CheckRefusals further down, before the write.
  if (seasons.empty() && refusals.empty()) {
    const std::string which = !options.history ? "the " + std::to_string(year) + " season"
                              : options.first_season
                                  ? "the seasons " + std::to_string(options.first_season) + " to " +
                                        std::to_string(std::min(options.last_season, year - 1))
                                  : "a season before " + std::to_string(year);
    fatal.push_back(options.file + " holds no game of " + which + " in weeks " +
                    std::to_string(options.first_week) + " to " +
                    std::to_string(options.weeks_given ? options.last_week : last_week) +
                    " (its seasons: " + SeasonsText(games) + ")");
  }

  Merger merger(installation, options.replace, !options.history);
  std::vector<std::string> changes;
  int game_count = 0;
  int week_count = 0;
  // Shared by both kinds of import. A week counts only when at least one of its games was merged,
  // not when all were refused.
  auto merge = [&](const std::string& name, WeekGrid& grid, const std::vector<ImportGame>& list) {
    const auto week_changes = merger.MergeWeek(name, grid, list, refusals);
    changes.insert(changes.end(), week_changes.begin(), week_changes.end());
    game_count += static_cast<int>(week_changes.size());
    week_count += week_changes.empty() ? 0 : 1;
  };

  if (!options.history) {
    // As the formula settings do, the seasons shown are at most those the
    // history holds; with none there is nothing to show.
    int show_history = options.show_history;
    if (show_history) {
      auto history = ReadHistory();
      if (!history) return FileFailure(err, history.error());
      const int stored = HistorySeasonCount(history.value());
      if (stored == 0) {
        err << "gzr-data: --show-history: " << DataPath(kHistoryName)
            << " holds no past season yet; import them first (gzr-data import --history "
               "FILE.csv); nothing was written\n";
        return kDataBadArguments;
      }
      // Asked for 10 seasons with 4 stored, the formula is set to 4.
      show_history = std::min(show_history, stored);
    }
    auto schedule = ReadSchedule();
    if (!schedule) return FileFailure(err, schedule.error());
    std::vector<std::string> lines = std::move(schedule).value();
    const std::vector<std::string> empty = EmptySchedule(installation.league);
    // A schedule file with too few lines is filled up with those of an empty schedule, so the week
    // lines indexed below exist. Lines already there are kept.
    for (std::size_t i = lines.size(); i < empty.size(); ++i) lines.push_back(empty[i]);
    for (const auto& [week, list] : seasons[year]) {
      // Line numbers count from 1 and the vector from 0, hence the - 1. The four lines of the week
      // are parsed, merged and written back as one; a line left out of the joining would lose its
      // changes.
      WeekGrid grid =
          GridOf(installation.league, lines[MatchupLine(week) - 1], lines[SidesLine(week) - 1],
                 lines[TotalsLine(week) - 1], lines[ScoresLine(week) - 1]);
      merge("week " + std::to_string(week), grid, list);
      lines[MatchupLine(week) - 1] = JoinMatchups(installation.league, grid.matchups);
      lines[SidesLine(week) - 1] = JoinSides(installation.league, grid.sides);
      lines[TotalsLine(week) - 1] = JoinTotals(installation.league, grid.totals);
      lines[ScoresLine(week) - 1] = JoinScores(installation.league, grid.scores);
      if (show_history) {
        // Only weeks with matched games in the file are switched on; the formulas of the other
        // weeks stay as they are.
        ShowHistory(lines[FormulaLine(installation.league, week) - 1], show_history);
      }
    }
    // Up to here only `lines` has changed. A returned code ends the import with the schedule file
    // untouched.
    if (const auto refused = CheckRefusals(out, err, fatal, refusals, options)) return *refused;
    // Refusals still present here did not stop the import, so the exit code tells that some rows
    // were passed over.
    const int done = refusals.empty() ? kDataOk : kDataPassedOver;
    // Told as imported only once it is.
    if (!options.dry_run) {
      const auto written =
          WriteLinesAtomically(DataPath(kScheduleName), lines, WorkPath("import.tmp"));
      if (!written) return FileFailure(err, written.error());
    }
    Report(out, options, changes, game_count, week_count, "", DataPath(kScheduleName));
    if (show_history) {
      out << "gzr-data: the picks screen " << (options.dry_run ? "would show" : "shows")
          << " the history of the last " << show_history
          << (show_history == 1 ? " season in the " : " seasons in the ") << week_count
          << (week_count == 1 ? " week" : " weeks") << " imported\n";
    } else {
      // Read only for the hint about the history column. A failure is ignored, as the import
      // itself is already done.
      auto history = ReadHistory();
      if (history && HistorySeasonCount(history.value()) > 0) {
        TellHowToShowHistory(out, installation.league, lines, seasons[year],
                             installation.league.weeks);
      }
    }
    return done;
  }

  // History: one block a season up to the season before this one; the file's
  // own blocks keep their seasons, earlier seasons of the CSV come in front
  // and a season in neither stays an empty block.
  auto history = ReadHistory();
  if (!history) return FileFailure(err, history.error());
  const std::vector<std::string>& old_lines = history.value();
  const int old_blocks = HistorySeasonCount(old_lines);
  // The blocks end with the season before this one, so their number gives the first: in 2024 ten
  // blocks start at 2014. A CSV reaching back to 2010 moves the start there and makes 14 blocks.
  int first_season = year - old_blocks;
  if (!seasons.empty()) first_season = std::min(first_season, seasons.begin()->first);
  const int blocks = year - first_season;
  const std::vector<std::string> empty_schedule = EmptySchedule(installation.league);
  const std::vector<std::string> empty_block =
      HistoryBlockFromSchedule(installation.league, empty_schedule);
  std::vector<std::string> lines;
  std::vector<int> empty_seasons;
  for (int season = first_season; season < year; ++season) {
    // 0 when the history file has no block for the season; such a season starts from the empty
    // block.
    const int old_block = HistoryBlockOfSeason(year, old_blocks, season);
    for (int l = 1; l <= kHistoryBlockLines; ++l) {
      lines.push_back(
          old_block ? std::string(LineAt(old_lines, HistoryLine(old_lines.size(), old_block, l)))
                    : empty_block[l - 1]);
    }
    // Noted for the closing message: a season that neither the old file nor the CSV covers, for
    // example between the CSV's last season and the oldest stored one.
    if (!old_block && !seasons.contains(season)) empty_seasons.push_back(season);
  }
  // Runs only after all blocks are in place, because HistoryLine is given the total number of
  // lines to find one.
  for (const auto& [season, weeks] : seasons) {
    // Blocks count from 1 with the earliest season first: with a first season of 2010, 2015 is
    // block 6.
    const int block = season - first_season + 1;
    for (const auto& [week, list] : weeks) {
      // The three references point into `lines`, which must not grow while they are in use.
      std::string& matchups = lines[HistoryLine(lines.size(), block, HistoryMatchupLine(week)) - 1];
      std::string& scores = lines[HistoryLine(lines.size(), block, HistoryScoresLine(week)) - 1];
      std::string& sides = lines[HistoryLine(lines.size(), block, HistorySidesLine(week)) - 1];
      WeekGrid grid = GridOf(installation.league, matchups, sides, "", scores);
      merge("season " + std::to_string(season) + " week " + std::to_string(week), grid, list);
      matchups = JoinMatchups(installation.league, grid.matchups);
      scores = JoinScores(installation.league, grid.scores);
      sides = JoinSides(installation.league, grid.sides);
    }
  }
  // The old history file is still untouched at this point; the merged blocks exist only in
  // `lines`.
  if (const auto refused = CheckRefusals(out, err, fatal, refusals, options)) return *refused;
  if (!options.dry_run) {
    const auto written =
        WriteLinesAtomically(DataPath(kHistoryName), lines, WorkPath(kHistoryTempName));
    if (!written) return FileFailure(err, written.error());
  }
  Report(out, options, changes, game_count, week_count,
         " in " + std::to_string(seasons.size()) + (seasons.size() == 1 ? " season" : " seasons"),
         DataPath(kHistoryName));
  out << "gzr-data: history.dat " << (options.dry_run ? "would hold " : "holds ") << blocks
      << " seasons, " << first_season << " to " << year - 1 << "\n";
  if (!empty_seasons.empty()) {
    out << "gzr-data: no games for season" << (empty_seasons.size() > 1 ? "s " : " ")
        << LineList(empty_seasons) << ": their blocks stay empty\n";
  }
  const int done = refusals.empty() ? kDataOk : kDataPassedOver;
  // The history is already dealt with, so a schedule that cannot be read only costs the hint. The
  // empty week map passed on has all weeks of the schedule counted.
  auto schedule = ReadSchedule();
  if (schedule)
    TellHowToShowHistory(out, installation.league, schedule.value(), {}, installation.league.weeks);
  return done;
}
