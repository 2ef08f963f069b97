// Grading of picks against the final scores, and the winning percentages.

#include "engine/engine.h"
#include "engine/engine_internal.h"

namespace {

void Count(Grade grade, int& wins, int& losses, int& ties) {
  switch (grade) {
    case Grade::Win:
      ++wins;
      break;
    case Grade::Loss:
      ++losses;
      break;
    case Grade::Tie:
      ++ties;
      break;
    case Grade::None:
      break;
  }
}

// A week of the schedule and the computer's picks line of that week.
struct GradingFiles {
  ScheduleWeek week;
  std::string picks_line;
};

Result<GradingFiles> ReadGradingFiles(const League& league, int week) {
  Result<ScheduleWeek> schedule = ReadScheduleWeek(league, week);
  if (!schedule) return schedule.error();
  Result<std::vector<std::string>> picks = ReadLines(DataPath(kComputerPicksName));
  if (!picks) return picks.error();
  return GradingFiles{.week = std::move(schedule).value(),
                      .picks_line = std::string(LineAt(picks.value(), week))};
}

}  // namespace

void GradeCounts::Add(const PickGrades& grades) {
  Count(grades.ats, ats_wins, ats_losses, ats_ties);
  Count(grades.ou, ou_wins, ou_losses, ou_ties);
}

void GradeCounts::Add(const GradeCounts& other) {
  ats_wins += other.ats_wins;
  ats_losses += other.ats_losses;
  ats_ties += other.ats_ties;
  ou_wins += other.ou_wins;
  ou_losses += other.ou_losses;
  ou_ties += other.ou_ties;
}

PickGrades PickGrade(std::string_view pick, const GameLine& game, const Score& score,
                     GradeView view) {
  PickGrades grades;
  // A game without its score has not been played: it is no 0-0 result.
  if (!score.Entered()) return grades;

  // Margins in tenths of a point: the home team's against the spread, and
  // the combined score against the total.
  const int margin =
      10 * (score.home - score.visitor) - game.sides.home_tenths + game.sides.visitor_tenths;
  const int over = 10 * (score.home + score.visitor) - game.total_tenths;

  // The team part as every sheet reads it: one that is no number is no
  // pick, as "00" is.
  if (const int team = ParsePick(pick).team; team != 0) {
    const bool home = team == game.matchup.home;
    const bool visitor = team == game.matchup.visitor;
    if (!home && !visitor) {
      // A team that does not play in the game (a damaged picks file) cannot
      // cover: the season counts take it as a loss, the week shows nothing.
      grades.ats = view == GradeView::Season ? Grade::Loss : Grade::None;
    } else if (margin == 0) {
      grades.ats = Grade::Tie;
    } else {
      const bool home_covered = margin > 0;
      grades.ats = home == home_covered ? Grade::Win : Grade::Loss;
    }
  }

  // A totals pick on a game without a total (none set, or taken off) is no
  // action: no grade, like a game not played.
  const std::string totals_pick = FieldText(pick, 3, 1);
  if (game.total_tenths != 0 && (totals_pick == "1" || totals_pick == "2")) {
    if (over == 0) {
      grades.ou = Grade::Tie;
    } else {
      const bool picked_over = totals_pick == "1";
      grades.ou = picked_over == (over > 0) ? Grade::Win : Grade::Loss;
    }
  }
  return grades;
}

WeekGrades GradePicksLine(const ScheduleWeek& week, std::string_view picks_line, GradeView view) {
  WeekGrades grades;
  grades.games = SlotArray<PickGrades>(week.league);
  for (int slot = 1; slot <= week.league.slots; ++slot) {
    const GameLine game = GameLineOf(week, slot);
    if (game.matchup.Empty()) continue;
    const std::string pick = PicksGroup(picks_line, slot);
    if (pick == kNoPick) continue;
    const Score& score = week.scores[static_cast<std::size_t>(slot - 1)];
    if (!score.Entered()) grades.incomplete = true;
    const PickGrades game_grades = PickGrade(pick, game, score, view);
    grades.games[static_cast<std::size_t>(slot - 1)] = game_grades;
    grades.counts.Add(game_grades);
  }
  return grades;
}

Result<PickGrades> GradeGame(const League& league, int week, int slot) {
  if (week < 1 || week > league.weeks || slot < 1 || slot > league.slots) return PickGrades{};
  Result<GradingFiles> files = ReadGradingFiles(league, week);
  if (!files) return files.error();
  return GradePicksLine(files.value().week, files.value().picks_line, GradeView::Week)
      .games[static_cast<std::size_t>(slot - 1)];
}

Result<WeekGrades> GradeWeek(const League& league, int week, GradeView view) {
  if (week < 1 || week > league.weeks) return WeekGrades{};
  Result<GradingFiles> files = ReadGradingFiles(league, week);
  if (!files) return files.error();
  return GradePicksLine(files.value().week, files.value().picks_line, view);
}

std::optional<std::string> WinPercentage(int wins, int losses, PercentageOf of) {
  if (wins < 0 || losses < 0 || wins + losses == 0) return std::nullopt;
  // Tenths of a percent in whole numbers, cut rather than rounded: 2 of 3
  // is 66.6, and 7 of 10 is exactly 70.0.
  const long tenths = 1000L * wins / (wins + losses);
  const long whole = tenths / 10;
  std::string text =
      (whole < 10 ? "0" : "") + std::to_string(whole) + "." + std::to_string(tenths % 10);
  text += of == PercentageOf::Spread ? "% Wins against the Spread" : "% Wins against the Totals";
  return text;
}

const char* GradeText(Grade grade) {
  switch (grade) {
    case Grade::Win:
      return "WIN";
    case Grade::Loss:
      return "LOSE";
    case Grade::Tie:
      return "TIE";
    case Grade::None:
      break;
  }
  return "";
}

namespace {

std::string CountsText(int wins, int losses, int ties) {
  return std::to_string(wins) + " - " + std::to_string(losses) + " - " + std::to_string(ties);
}

}  // namespace

std::string AtsCountsText(const GradeCounts& counts) {
  return CountsText(counts.ats_wins, counts.ats_losses, counts.ats_ties);
}

std::string OuCountsText(const GradeCounts& counts) {
  return CountsText(counts.ou_wins, counts.ou_losses, counts.ou_ties);
}
