#pragma once
// What the spread entry and score entry week screens share: the check that
// a week has games, the help texts and the Save and Cancel buttons they
// both draw, the checks of typed answers, and the text styles of their bars.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "seasondb/league.h"

// --- Typed answers -----------------------------------------------------------------

// A sides or totals answer: one or two digits, optionally a point and one
// digit ("3", "3.5", "10", "10.5"). Returns the stored three digits ("030",
// "035", "100", "105"), or nothing for any other answer.
std::optional<std::string> TenthsFromAnswer(std::string_view answer);

// A score answer: one or two digits. Returns the two stored digits ("7" is
// "07"), or nothing for any other answer.
std::optional<std::string> ScoreFromAnswer(std::string_view answer);

// --- Week screens ----------------------------------------------------------------------

// The matchup groups of a week read as numbers add up to more than 0.
// Otherwise the "no games" ERROR box is shown at (180, 180) and false is
// returned once it is dismissed.
bool EntryWeekHasGames(std::string_view matchup_line);

// The number of games of a week: the league's matchup groups other than
// "0000".
int EntryGameCount(const League& league, std::string_view matchup_line);

// Small font 7/6 x 5/4 (team names) and 7/6 x 5/3 (values, help texts),
// left and top justified.
void SetNameText();
void SetValueText();

// "<heading>" and "WEEK nn" in light cyan, centred on x = 500.
void DrawEntryHeading(std::string_view heading, int week);

struct HelpLine {
  int y;
  const char* text;
};
// The yellow help lines at x = 380 in the value style.
void DrawHelpLines(std::span<const HelpLine> lines);

// Save at (380, 448) and Cancel at (500, 448).
void DrawSaveCancel();
enum class SaveCancelHit { None, Save, Cancel };
SaveCancelHit SaveCancelAt(int x, int y);

// An "ERROR" box at (200, 180) telling what a typed value must look like.
void ShowAnswerRefused(std::string_view answer, std::string_view what_it_must_be);
