#pragma once
// The reports' own helpers: the texts of their lines, shared by their files
// and tests. Every function here is pure: it formats what it is given.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/comparison.h"
#include "engine/engine.h"

// --- Text helpers --------------------------------------------------------------------

// `text` filled with blanks on the right to `width` characters; a longer
// text is kept whole.
std::string PadRight(std::string_view text, int width);
// `text` cut to `width` characters, then filled with blanks to `width`.
std::string FitColumn(std::string_view text, int width);
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

// --- Computer picks report ---------------------------------------------------------

// The ten heading lines of week `week` with the week's own formula.
std::array<std::string, 10> ComputerPicksHeading(int week, const PredictionFormula& formula);

// What one printed game line is made of.
struct ComputerPicksGame {
  int week = 0;
  PredictionFormula formula;  // the week's own formula F
  GameLine game;
  std::string home_name;  // team-table name lines
  std::string visitor_name;
  PredictionString computer{};      // R1, with the computer's formula
  PredictionString week_formula{};  // R2, with F
  PickField pick = PickField(kNoPick);
};
// One game's line, without the dashes that follow it.
std::string ComputerPicksGameLine(const ComputerPicksGame& game);

// --- Member picks report ------------------------------------------------------------

inline constexpr int kMemberPartLines = 22;
inline constexpr int kMaxPrintedMembers = 30;

// Which half of a block a member's part fills: its column headings differ.
enum class SheetSide { Left, Right };

// One member's 22 lines for week `week`: `name` as stored, `picks_line` the
// member's line of the week (3 S characters), `team_table` for the team
// names. Each line is 40 characters; the game slots take lines 5 to 4 + S,
// a rule follows them and the lines after it are empty (21 and 22 in the
// classic league, 22 in the modern one). Names too long for their column
// are cut.
std::array<std::string, kMemberPartLines> MemberPicksPart(std::string_view name, int week,
                                                          SheetSide side,
                                                          const ScheduleWeek& schedule,
                                                          std::span<const std::string> team_table,
                                                          std::string_view picks_line);

// The whole sheet from the members' parts in member order: two members side
// by side a block, the last one alone when the count is odd.
std::vector<std::string> MemberPicksSheet(
    std::span<const std::array<std::string, kMemberPartLines>> parts);

// --- Past results report ---------------------------------------------------------------

struct PastMeeting;
struct PastMeetings;

// The heading and the column heading of the past results of a game.
std::array<std::string, 2> PastResultsHeading(std::string_view home_name,
                                              std::string_view visitor_name);
// One meeting's line; the names are the team-table lines of the game's teams.
std::string PastMeetingLine(const PastMeeting& meeting, std::string_view home_name,
                            std::string_view visitor_name);
// The blank line, the averages line and the total line.
std::array<std::string, 3> PastResultsAverages(const PastMeetings& found);

// --- Comparison report ------------------------------------------------------------------

inline constexpr int kComparisonBlockLines = 30;
// The dark and light shade characters of the bars, in UTF-8.
inline constexpr std::string_view kDarkShade = "\xe2\x96\x93";   // U+2593
inline constexpr std::string_view kLightShade = "\xe2\x96\x91";  // U+2591

// The number of characters (not bytes) of a UTF-8 text.
int CharacterCount(std::string_view text);

// The 30 lines of one team's block: `team_name` its full name, `half` its
// figures against the opponent (CompareHalf(team, opponent)).
std::array<std::string, kComparisonBlockLines> ComparisonBlock(std::string_view team_name,
                                                               const ComparisonHalf& half);
