// Statistics entry: a week's team statistics typed team by team. The board
// shows the teams not yet entered for the week; a click on one opens the
// record editor, which lists the team table's 25 prompts with the team's
// current figures (of this week, or of the week before while this week is
// not entered) and the new figures being typed. Entered records stay in
// memory until Save on the board writes the whole week block.
//
// Index:
//   Layout          positions of the record editor
//   Record editor   one team's 25 figures typed
//   Board           the week's teams, Reset, Save and Cancel

#include <array>
#include <string>
#include <vector>

#include "entry/entry.h"
#include "entry/team_board.h"
#include "platform/input.h"
#include "platform/key_codes.h"
#include "seasondb/seasondb.h"
#include "toolkit/toolkit.h"
#include "toolkit/week_selector.h"

namespace {

// --- Layout ----------------------------------------------------------------------

constexpr int kHeadingX = 0, kTeamNameX = 320, kHeadingY = 0;

// Row k (1 to 25) of the editor stands at y = 15k + 30.
constexpr int kRowPitch = 15, kRowOrigin = 30;
constexpr int RowY(int k) {
  return kRowPitch * k + kRowOrigin;
}
constexpr int kPromptX = 0, kCurrentX = 400, kNewX = 520, kNewCellRight = 639;
static_assert(RowY(kStatPromptCount) + kRowPitch < 430, "the rows end above the buttons");

struct EditorText {
  int x;
  int y;
  int colour;
  const char* text;
};
constexpr std::array<EditorText, 7> kEditorTexts = {{
    {400, 30, Colour::Blue, "Current Stats"},
    {520, 30, Colour::LightBlue, "New Stats"},
    {5, 437, Colour::Black, "SAVE new stats"},
    {120, 431, Colour::Black, "EXIT without"},
    {137, 445, Colour::Black, "Saving"},
    {220, 430, Colour::Yellow, "Use the Cursor UP and Cursor DOWN keys to scroll through the"},
    {220, 445, Colour::Yellow, "prompts.  Use the mouse to SAVE or CANCEL new stats entry."},
}};

// The editor's two buttons: panels 32 high and 100 wide. A press with
// y > 430 counts on SAVE for x < 100 and on EXIT for 110 < x < 210.
constexpr int kButtonTop = 430, kButtonHeight = 32, kButtonWidth = 100;
constexpr int kSaveX = 0, kExitX = 110, kButtonsRight = 210;
constexpr int kBlinkMs = 100;

// Keys the editor answers.
constexpr int kCursorUpCode = kScanUp, kCursorDownCode = kScanDown;

// A tile of a team entered this week is blacked out over
// (x0, y0)-(x0 + 134, y0 + bottom): the tile's own rows, so the next tile's
// top edge keeps its bevel.
struct EnteredTile {
  int right = 0;
  int bottom = 0;
};
constexpr LeagueLayouts<EnteredTile> kEnteredTiles = {
    .classic = {.right = 134, .bottom = 31},
    .modern = {.right = 134, .bottom = 29},
};
static_assert(kEnteredTiles.classic.bottom + 1 == kTeamBoards.classic.pitch &&
              kEnteredTiles.modern.bottom + 1 == kTeamBoards.modern.pitch);

void SetEditorText() {
  SetTextStyle(SmallFont, HorizDir, 1);
  SetUserCharSize(7, 6, 5, 4);
  SetTextJustify(LeftText, TopText);
}

// --- Record editor -------------------------------------------------------------------

struct RecordEditor {
  int week = 0;
  std::array<std::string, kStatFieldCount> current{};     // fields 1 to 26 of the base record
  std::array<std::string, kStatPromptCount> new_texts{};  // statistic k at k - 1
  std::array<StatPrompt, kStatPromptCount> prompts{};
  int row = 1;  // the current prompt, 1 to 25
  std::string buffer;
  // New text of the row as it was when the buffer started; an emptied
  // buffer gives it back.
  std::string before_typing;
};

std::size_t Index(int k) {
  return static_cast<std::size_t>(k - 1);
}

// The digits typed for statistic k: the team table's width, or the field's
// own width when the table's digit is damaged.
int PromptWidth(const RecordEditor& editor, int k) {
  const int width = editor.prompts[Index(k)].width;
  return width >= 1 && width <= 9 ? width : kStatFieldWidths[Index(k + 1)];
}

void DrawNewCell(int k, std::string_view text) {
  SetFillStyle(SolidFill, Colour::Black);
  Bar(kNewX, RowY(k), kNewCellRight, RowY(k) + kRowPitch);
  SetColor(Colour::LightBlue);
  OutTextXY(kNewX, RowY(k), text);
}

void DrawRow(const RecordEditor& editor, int k) {
  SetColor(Colour::White);
  OutTextXY(kPromptX, RowY(k), editor.prompts[Index(k)].prompt);
  SetColor(Colour::Blue);
  OutTextXY(kCurrentX, RowY(k), editor.current[Index(k + 1)]);
  SetColor(Colour::LightBlue);
  OutTextXY(kNewX, RowY(k), editor.new_texts[Index(k)]);
}

void DrawEditor(const RecordEditor& editor, std::string_view team_name) {
  SetTextStyle(TriplexFont, HorizDir, 1);
  SetUserCharSize(2, 3, 3, 4);
  SetTextJustify(LeftText, TopText);
  SetColor(Colour::LightCyan);
  OutTextXY(kHeadingX, kHeadingY, "Enter STATS for Week # " + WeekText(editor.week));
  SetColor(Colour::LightGreen);
  OutTextXY(kTeamNameX, kHeadingY, team_name);

  SetEditorText();
  for (int k = 1; k <= kStatPromptCount; ++k) DrawRow(editor, k);
  RaisedPanel(kSaveX, kButtonTop, kButtonHeight, kButtonWidth, Colour::LightGrey);
  RaisedPanel(kExitX, kButtonTop, kButtonHeight, kButtonWidth, Colour::LightGrey);
  for (const EditorText& text : kEditorTexts) {
    SetColor(text.colour);
    OutTextXY(text.x, text.y, text.text);
  }
}

// The buffer, zero-padded to the prompt's width, becomes the row's new text.
void CommitBuffer(RecordEditor& editor) {
  if (editor.buffer.empty()) return;
  const int width = PromptWidth(editor, editor.row);
  std::string text = editor.buffer;
  if (static_cast<int>(text.size()) > width) text.resize(static_cast<std::size_t>(width));
  text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
  editor.new_texts[Index(editor.row)] = text;
  DrawNewCell(editor.row, text);
  editor.buffer.clear();
}

void MoveToRow(RecordEditor& editor, int row) {
  CommitBuffer(editor);
  editor.row = row;
}

void OnKey(RecordEditor& editor) {
  const int key = ReadKey();
  if (key == 0) {
    const int code = ReadKey();
    if (code == kCursorUpCode && editor.row > 1) MoveToRow(editor, editor.row - 1);
    if (code == kCursorDownCode && editor.row < kStatPromptCount) MoveToRow(editor, editor.row + 1);
    return;
  }
  std::string& new_text = editor.new_texts[Index(editor.row)];
  if (key == kEnterKey) {
    MoveToRow(editor, editor.row < kStatPromptCount ? editor.row + 1 : editor.row);
  } else if (key == kBackspaceKey) {
    if (editor.buffer.empty()) return;
    editor.buffer.pop_back();
    // Erasing every typed digit leaves the figure as it was: an empty text
    // would shorten the record.
    new_text = editor.buffer.empty() ? editor.before_typing : editor.buffer;
  } else if (key >= '0' && key <= '9') {
    if (static_cast<int>(editor.buffer.size()) >= PromptWidth(editor, editor.row)) return;
    if (editor.buffer.empty()) editor.before_typing = new_text;
    editor.buffer += static_cast<char>(key);
    new_text = editor.buffer;
  }
}

// The week as two digits and the 25 new figures, every field at its width.
std::string EditedRecord(const RecordEditor& editor) {
  StatRecord record;
  record.fields[0] = editor.week;
  for (int k = 1; k <= kStatPromptCount; ++k) {
    const std::string& text = editor.new_texts[Index(k)];
    record.fields[Index(k + 1)] = FieldNumber(text, 1, static_cast<int>(text.size()));
  }
  return JoinStatRecord(record);
}

enum class EditorOutcome { Pending, Save, Leave };

// Edits team n's figures for the week, starting from `base` (a 68-character
// record). Returns the new record on SAVE, `base` itself on EXIT.
std::string EditRecord(int week, std::span<const std::string> team_table, int team,
                       const std::string& base) {
  ClearViewPort();
  RecordEditor editor;
  editor.week = week;
  int position = 1;
  for (int k = 1; k <= kStatFieldCount; ++k) {
    editor.current[Index(k)] = FieldText(base, position, kStatFieldWidths[Index(k)]);
    position += kStatFieldWidths[Index(k)];
  }
  for (int k = 1; k <= kStatPromptCount; ++k) {
    editor.prompts[Index(k)] = StatPromptOf(team_table, k);
    editor.new_texts[Index(k)] = editor.current[Index(k + 1)];
  }
  DrawEditor(editor, TeamName(team_table, team));

  MouseWindow(0, kButtonTop, kButtonsRight, kButtonTop + kButtonHeight);
  ShowPointer();
  FlushKeyboard();

  // A press counts only after the buttons were seen up: the press that
  // chose the team may still be held when the pointer lands on the buttons.
  bool buttons_were_up = false;
  EditorOutcome outcome = EditorOutcome::Pending;
  while (outcome == EditorOutcome::Pending) {
    SetEditorText();
    DrawRow(editor, editor.row);
    Delay(kBlinkMs);

    int x = 0, y = 0, buttons = 0;
    MouseStatus(x, y, buttons);
    if (buttons == 0) {
      buttons_were_up = true;
    } else if (buttons_were_up && x < kButtonsRight && y > kButtonTop) {
      if (x < kSaveX + kButtonWidth) {
        CommitBuffer(editor);
        outcome = EditorOutcome::Save;
        break;
      }
      if (kExitX < x) {
        outcome = EditorOutcome::Leave;
        break;
      }
    }

    if (KeyPressed()) OnKey(editor);
    // With nothing typed this erases the row's new figure, so it blinks.
    DrawNewCell(editor.row, editor.buffer);
    Delay(kBlinkMs);
  }

  HidePointer();
  MouseFullScreen();
  return outcome == EditorOutcome::Save ? EditedRecord(editor) : base;
}

// --- Board ---------------------------------------------------------------------------

struct StatsBoard {
  League league;
  int week = 0;
  std::string stat_path;
  std::vector<std::string> team_table;
  std::vector<std::string> working;  // the week's 30 records, team order
  std::vector<std::string> base;     // where the editor starts for each team
};

bool RecordEntered(std::string_view record) {
  return SplitStatRecord(record).Entered();
}

std::string& TeamRecord(std::vector<std::string>& records, int team) {
  return records[static_cast<std::size_t>(team - 1)];
}

void DrawStatsBoard(const StatsBoard& board) {
  ClearViewPort();
  DrawAllTeams(board.league, board.team_table);
  const EnteredTile& entered = kEnteredTiles.For(board.league);
  for (int team = 1; team <= board.league.teams; ++team) {
    if (RecordEntered(board.working[static_cast<std::size_t>(team - 1)])) {
      BlackOutTile(board.league, team, entered.right, entered.bottom);
    }
  }
  DrawBoardFrame("Statistics Entry", board.week, "This will NOT change the current weeks stats.",
                 "Use SAVE to write changes to the stats file.");
}

void OpenStatsBoard(StatsBoard& board) {
  board.stat_path = OrStop(CurrentStatPath());
  const std::vector<std::string> lines = OrStop(ReadStatFile(board.stat_path));
  // Records as the editor sees them: every field at its width.
  const auto normalised = [](std::string_view line) {
    return JoinStatRecord(SplitStatRecord(line));
  };
  const std::string zero_record(kStatRecordLength, '0');

  board.base.assign(static_cast<std::size_t>(board.league.teams), zero_record);
  if (board.week > 1) {
    const std::vector<std::string> previous = StatWeekBlock(board.league, lines, board.week - 1);
    for (int n = 1; n <= board.league.teams; ++n)
      TeamRecord(board.base, n) = normalised(previous[n - 1]);
  }
  board.working = StatWeekBlock(board.league, lines, board.week);
  for (int n = 1; n <= board.league.teams; ++n) {
    const std::string record = normalised(TeamRecord(board.working, n));
    if (board.week == 1 || record != zero_record) TeamRecord(board.base, n) = record;
  }
}

void RunStatsBoard(int week) {
  StatsBoard board;
  board.week = week;
  board.team_table = OrStop(ReadTeamTable());
  board.league = InstallationLeague();
  OpenStatsBoard(board);
  DrawStatsBoard(board);

  for (;;) {
    int x = 0, y = 0;
    TakeClick(x, y);

    const BoardButton button = BoardButtonAt(x, y);
    if (button == BoardButton::Save) {
      OrStop(ReplaceStatWeek(board.league, board.stat_path, week, board.working,
                             StatBlockWriter::StatsEntry));
      break;
    }
    if (button == BoardButton::Cancel) break;
    if (button == BoardButton::Reset) {
      // The week is emptied in memory; the editor still starts from the
      // records read at the opening.
      DrawAllTeams(board.league, board.team_table);
      board.working.assign(static_cast<std::size_t>(board.league.teams),
                           std::string(kStatRecordLength, '0'));
      continue;
    }

    const int team = TeamAtBoardClick(board.league, x, y);
    if (team == 0 || RecordEntered(TeamRecord(board.working, team))) continue;
    const std::string& base = TeamRecord(board.base, team);
    const std::string edited = EditRecord(week, board.team_table, team, base);
    if (edited != base) TeamRecord(board.working, team) = edited;
    DrawStatsBoard(board);
  }
  ClearViewPort();
}

}  // namespace

// --- Screen ------------------------------------------------------------------------------

void StatisticsEntry() {
  for (;;) {
    const int week = StatsWeekSelector();
    ClearViewPort();
    if (week == kWeekSelectorExit) return;
    RunStatsBoard(week);
  }
}
