/*
 * Cuts and replaces three-character fields by their position in a week's picks line, and makes the
 * empty files.
 */
#include "seasondb/pick_file.h"

std::string PicksGroup(std::string_view picks_line, int slot) {
  return FieldText(picks_line, PicksPosition(slot), kPickFieldLength);
}

SlotPick ParsePick(std::string_view pick_field) {
  return {.team = FieldNumber(pick_field, 1, 2), .totals = FieldText(pick_field, 3, 1)[0]};
}

// The field must be exactly three characters: a shorter or longer one would shift every later slot
// of the line.
void SetPicksGroup(std::string& picks_line, int slot, std::string_view pick_field) {
  picks_line.replace(static_cast<std::size_t>(PicksPosition(slot) - 1), kPickFieldLength,
                     pick_field);
}

std::vector<std::string> EmptyPickFile(const League& league) {
  return std::vector<std::string>(
      kPickWeeks, std::string(static_cast<std::size_t>(league.PickLineLength()), '0'));
}

std::vector<std::string> EmptyMemberList() {
  return {std::string(kMemberListTitle)};
}
