// The command loop: menu keyword in, screen run, menu again until "exit".

#include <array>
#include <string>

#include "adjust/adjust.h"
#include "entry/entry.h"
#include "reports/reports.h"
#include "pool/pool.h"
#include "shell/shell.h"
#include "shell/shell_internal.h"
#include "toolkit/toolkit.h"
#include "views/views.h"

namespace {

constexpr std::array<Command, 22> kCommands = {{
    {"update", WeeklyUpdateImport, "weekly update import", false},
    {"schedule", ScheduleEntry, "schedule entry"},
    {"statistics", StatisticsEntry, "statistics entry"},
    {"spreads", SpreadEntry, "spread entry"},
    {"scores", ScoreEntry, "score entry"},
    {"computer picks", ShowComputerPicks, "computer picks"},
    {"computer results", ShowComputerResults, "computer results"},
    {"user picks", ShowMemberPicks, "member picks"},
    {"user results", ShowMemberResults, "member results"},
    {"graphic comparison", GraphicComparison, "graphic comparison"},
    {"past history", PastMatchUps, "past match-ups"},
    {"team progress", TeamProgress, "team progress"},
    {"power ratings", PowerRatings, "power ratings"},
    {"add user", ShowAddMember, "add member"},
    {"delete user", ShowRemoveMember, "remove member"},
    {"make picks", ShowMakePicks, "make picks"},
    {"injury", InjuryAdjustments, "injury adjustments"},
    {"formula", AdjustFormula, "prediction formula"},
    {"print computer picks", PrintComputerPicks, "printed computer picks"},
    {"print user picks", PrintMemberPicks, "printed member picks"},
    {"print comparison", PrintComparison, "printed comparison"},
    {"print past results", PrintPastResults, "printed past results"},
}};

// A screen that a later build brings: say so and go back to the menu.
void ShowNotAvailable(const Command& command) {
  std::string answer;
  const std::string message = "The " + std::string(command.screen_name) +
                              " screen is not in this build yet.  Press any key or click either "
                              "mouse button to continue.";
  MessageBox(answer, 200, 200, "", "Not available", "", message, BoxInput::Notice);
}

void Run(const Command& command) {
  if (command.clears_screen) ClearViewPort();
  if (command.run != nullptr) {
    command.run();
  } else {
    ShowNotAvailable(command);
  }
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
    if (const Command* command = FindCommand(keyword)) Run(*command);
  }
}
