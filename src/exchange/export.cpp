// gzr-data export: one CSV row a game (or, with --members, a member and game).

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>

#include "exchange/exchange_internal.h"

namespace {

// 35 becomes "3.5" and 0 becomes an empty cell, so a zero spread or total shows as blank.
std::string Tenths(int tenths) {
  return tenths == 0 ? "" : std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Each cell goes through CsvText before the commas are added, so a comma inside a team or member
// name can't shift the columns.
std::string Join(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + CsvText(fields[i]);
  return line;
}

// The file is replaced in one step, as every file is; but a device or a
// pipe named as the file (/dev/stdout) is written into, never replaced.
Result<void> WriteExport(const std::string& path, const std::vector<std::string>& lines) {
  struct stat info {};
  // A path that stat can't find, such as a new file, also takes the atomic route.
  if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) {
    return WriteLinesAtomically(path, lines);
  }
  // Without O_CREAT this opens just what is already there, and O_NOCTTY keeps a terminal named as
  // the file from becoming the process's controlling terminal.
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return ErrnoError("open", path);
  const std::string text = JoinLines(lines);
  std::size_t done = 0;
  while (done < text.size()) {
    // A pipe or device may take fewer bytes than offered, so the loop goes on from done until all
    // are written; a call interrupted by a signal is tried again.
    const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      // A write of zero bytes sets no errno, so one is supplied for the message.
      if (put == 0) errno = EIO;
      // Built before close, which may overwrite errno.
      const FileError error = ErrnoError("write", path);
      ::close(fd);
      return error;
    }
    done += static_cast<std::size_t>(put);
  }
  // Some write errors surface only at close, so its result counts too.
  if (::close(fd) != 0) return ErrnoError("close", path);
  return {};
}

struct PickTexts {
  std::string side, total, side_grade, total_grade;
};

// Turns one game's three-character field into words and grades. The team number is 1-based, so
// team 7 is names[6]; a number past the table is written as "team 45", and 0 leaves the side
// empty. The third character gives the total: '1' is over, '2' is under, and anything else stays
// blank. The slot is 1-based as well and must have an entry in week.scores.
PickTexts DescribePick(std::string_view field, const ScheduleWeek& week, int slot,
                       const std::vector<std::string>& names) {
  PickTexts texts;
  const int team = FieldNumber(field, 1, 2);
  if (team >= 1 && team <= static_cast<int>(names.size()))
    texts.side = names[team - 1];
  else if (team != 0)
    texts.side = "team " + std::to_string(team);
  const char total = field.size() >= 3 ? field[2] : '0';
  texts.total = total == '1' ? "over" : total == '2' ? "under" : "";
  const PickGrades grades =
      PickGrade(field, GameLineOf(week, slot), week.scores[slot - 1], GradeView::Week);
  texts.side_grade = GradeText(grades.ats);
  texts.total_grade = GradeText(grades.ou);
  return texts;
}

// A missing score still gives two empty cells, which keeps the later columns under their headings.
std::vector<std::string> Pair(const std::optional<PredictedScore>& score) {
  if (!score) return {"", ""};
  return {std::to_string(score->home), std::to_string(score->visitor)};
}

}  // namespace

// Gathers every line in memory and writes once at the end, so a failure while reading or
// predicting returns before the output file is touched. The two modes share the week loop but
// differ in header, row source and columns.
int RunExport(const DataOptions& options, std::ostream& out, std::ostream& err) {
  int code = kDataOk;
  const auto installation = OpenInstallation(err, code);
  if (!installation) return code;
  const std::vector<std::string> names = TeamNames(*installation);
  const std::string season = std::to_string(installation->season_year);
  const int first = options.week ? options.week : 1;
  const League& league = installation->league;
  // Checked before any week is read; week 0 passes, as it stands for the whole season.
  if (options.week > league.weeks) {
    err << "gzr-data: --week: the season has weeks 1 to " << league.weeks << "\n";
    return kDataBadArguments;
  }
  const int last = options.week ? options.week : league.weeks;

  std::vector<std::string> lines;
  std::vector<std::string> members;
  std::vector<std::vector<std::string>> member_picks;
  if (options.members) {
    lines.push_back(Join({"season", "week", "slot", "member", "home", "visitor", "ats_pick",
                          "ou_pick", "ats_grade", "ou_grade"}));
    auto read = ReadMemberNames();
    if (!read) return FileFailure(err, read.error());
    members = std::move(read).value();
    for (const std::string& member : members) {
      // One entry is added for each member, even when the read fails, so member_picks[m] belongs
      // to members[m].
      auto picks = ReadPickFile(installation->league, member);
      // A listed member whose pick file is missing has no picks yet.
      member_picks.push_back(picks ? std::move(picks).value()
                                   : EmptyPickFile(installation->league));
    }
  } else {
    lines.push_back(Join({"season",
                          "week",
                          "slot",
                          "home",
                          "visitor",
                          "favourite",
                          "spread",
                          "total",
                          "home_score",
                          "visitor_score",
                          "computer_home",
                          "computer_visitor",
                          "last_season_home",
                          "last_season_visitor",
                          "history_home",
                          "history_visitor",
                          "adjusted_home",
                          "adjusted_visitor",
                          "ats_pick",
                          "ou_pick",
                          "ats_grade",
                          "ou_grade",
                          "picks"}));
  }
  int rows = 0;
  {
    // The inner block sets this object's lifetime: the hook covers all the predictions below, and
    // the total is printed at the closing brace, before the file is written. An early return
    // prints it too.
    MissingStatsCounter missing(err);
    for (int week = first; week <= last; ++week) {
      auto schedule = ReadScheduleWeek(installation->league, week);
      if (!schedule) return FileFailure(err, schedule.error());
      const ScheduleWeek& games = schedule.value();
      if (options.members) {
        for (std::size_t m = 0; m < members.size(); ++m) {
          const std::string line = FitLine(LineAt(member_picks[m], week), league.PickLineLength());
          for (int slot = 1; slot <= league.slots; ++slot) {
            const Matchup& matchup = games.matchups[slot - 1];
            // The team numbers index names further down, so games with a number outside the table
            // are skipped.
            if (matchup.Empty() || matchup.home < 1 || matchup.visitor < 1 ||
                matchup.home > league.teams || matchup.visitor > league.teams) {
              continue;
            }
            // Each slot takes three characters of the line: slot 1 starts at offset 0, slot 4 at
            // offset 9.
            const PickTexts pick =
                DescribePick(std::string_view(line).substr(3 * slot - 3, 3), games, slot, names);
            lines.push_back(Join({season, std::to_string(week), std::to_string(slot), members[m],
                                  names[matchup.home - 1], names[matchup.visitor - 1], pick.side,
                                  pick.total, pick.side_grade, pick.total_grade}));
            ++rows;
          }
        }
        continue;
      }
      bool any = false;
      // A week with no games yet gives no rows, and no picks are computed for it.
      for (const Matchup& m : games.matchups) any = any || !m.Empty();
      if (!any) continue;
      // Passing true makes sure that made is set, even when a stored line exists; the loop below
      // dereferences it unchecked.
      auto computer = ReadComputerWeek(installation->league, week, true);
      if (!computer) return FileFailure(err, computer.error());
      // Created anew for each week and shared by that week's PredictGame calls.
      PredictionReads reads;  // the week's predictions read each file once
      for (const ComputerGamePick& game : computer.value().made->games) {
        const int slot = game.slot;
        const Matchup& matchup = game.game.matchup;
        if (matchup.visitor < 1 || matchup.visitor > league.teams || matchup.home > league.teams) {
          continue;
        }
        const Sides& sides = game.game.sides;
        const Favourite favourite = sides.FavouriteSide();
        const Score& score = games.scores[slot - 1];
        // The adjusted score needs a prediction of its own; the other three pairs come from
        // game.computer.
        auto adjusted = PredictGame(installation->league, reads, week, matchup.home,
                                    matchup.visitor, ParseFormula("100000010"));
        if (!adjusted) return FileFailure(err, adjusted.error());
        // The order must match the header pushed above: ten cells here, eight from the four score
        // pairs, four from the pick and one for its origin make the 23 columns.
        std::vector<std::string> fields = {
            season,
            std::to_string(week),
            std::to_string(slot),
            names[matchup.home - 1],
            names[matchup.visitor - 1],
            favourite == Favourite::None
                ? ""
                : names[(favourite == Favourite::Home ? matchup.home : matchup.visitor) - 1],
            Tenths(sides.SpreadTenths()),
            Tenths(game.game.total_tenths),
            score.Entered() ? std::to_string(score.home) : "",
            score.Entered() ? std::to_string(score.visitor) : ""};
        for (const auto& pair : {PredictionPair(game.computer, Prediction::Computer),
                                 PredictionPair(game.computer, Prediction::LastSeason),
                                 PredictionPair(game.computer, Prediction::History),
                                 PredictionPair(adjusted.value(), Prediction::Adjusted)}) {
          for (std::string& text : Pair(pair)) fields.push_back(std::move(text));
        }
        // The pick comes from picks_line, which may be the stored one, while the scores beside it
        // are predicted now. The two can therefore disagree, and the last column tells which kind
        // of pick the row shows.
        const PickTexts pick =
            DescribePick(std::string_view(computer.value().picks_line).substr(3 * slot - 3, 3),
                         games, slot, names);
        for (const std::string& text : {pick.side, pick.total, pick.side_grade, pick.total_grade}) {
          fields.push_back(text);
        }
        fields.push_back(computer.value().stored ? "stored" : "made");
        lines.push_back(Join(fields));
        ++rows;
      }
    }
  }
  // Reached once all weeks have succeeded; with no games the file holds just the header, and 0
  // rows are reported.
  const auto written = WriteExport(options.file, lines);
  if (!written) return FileFailure(err, written.error());
  out << "gzr-data: " << rows << " rows written to " << options.file << "\n";
  return kDataOk;
}
