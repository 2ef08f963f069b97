// The command loop: menu keyword in, screen run, menu again until "exit".

#include <array>
#include <string>

#include "adjust/adjust.h"
#include "entry/entry.h"
#include "reports/reports.h"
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
    {"user picks", nullptr, "member picks"},
    {"user results", nullptr, "member results"},
    {"graphic comparison", nullptr, "graphic comparison"},
    {"past history", nullptr, "past match-ups"},
    {"team progress", nullptr, "team progress"},
    {"power ratings", nullptr, "power ratings"},
    {"add user", nullptr, "add member"},
    {"delete user", nullptr, "remove member"},
    {"make picks", nullptr, "make picks"},
    {"injury", InjuryAdjustments, "injury adjustments"},
    {"formula", AdjustFormula, "prediction formula"},
    {"print computer picks", PrintComputerPicks, "printed computer picks"},
    {"print user picks", PrintMemberPicks, "printed member picks"},
    {"print comparison", nullptr, "printed comparison"},
    {"print past results", nullptr, "printed past results"},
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
