// The command loop: menu keyword in, screen run, menu again until "exit".

#include <array>
#include <string>

#include "adjust/adjust.h"
#include "entry/entry.h"
#include "pool/pool.h"
#include "reports/reports.h"
#include "shell/shell.h"
#include "shell/shell_internal.h"
#include "toolkit/toolkit.h"
#include "views/views.h"

namespace {

// Turns each keyword the main menu returns into one function call, then shows the menu again.
// RunCommandLoop tests for "exit" before the lookup, because this table has no such row. The
// screens take no arguments and return nothing, so the loop carries no state from one to the next.
constexpr std::array<Command, 22> kCommands = {{
    {"update", WeeklyUpdateImport, false},
    {"schedule", ScheduleEntry},
    {"statistics", StatisticsEntry},
    {"spreads", SpreadEntry},
    {"scores", ScoreEntry},
    {"computer picks", ShowComputerPicks},
    {"computer results", ShowComputerResults},
    {"user picks", ShowMemberPicks},
    {"user results", ShowMemberResults},
    {"graphic comparison", GraphicComparison},
    {"past history", PastMatchUps},
    {"team progress", TeamProgress},
    {"power ratings", PowerRatings},
    {"add user", ShowAddMember},
    {"delete user", ShowRemoveMember},
    {"make picks", ShowMakePicks},
    {"injury", InjuryAdjustments},
    {"formula", AdjustFormula},
    {"print computer picks", PrintComputerPicks},
    {"print user picks", PrintMemberPicks},
    {"print comparison", PrintComparison},
    {"print past results", PrintPastResults},
}};

void Run(const Command& command) {
  // The flag governs both clears: a screen that has it starts blank and leaves a blank screen for
  // the menu.
  if (command.clears_screen) ClearViewPort();
  command.run();
  if (command.clears_screen) ClearViewPort();
}

}  // namespace

const Command* FindCommand(std::string_view keyword) {
  for (const Command& command : kCommands) {
    if (command.keyword == keyword) return &command;
  }
  return nullptr;
}

void RunCommandLoop() {
  for (;;) {
    const std::string keyword = MainMenu();
    if (keyword == "exit") return;
    // A keyword without a row runs nothing and shows no message; the menu simply comes up again.
    if (const Command* command = FindCommand(keyword)) Run(*command);
  }
}
