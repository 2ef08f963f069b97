#include "seasondb/pick_file.h"

std::vector<std::string> EmptyPickFile() {
  return std::vector<std::string>(kPickWeeks, std::string(kPickLineLength, '0'));
}

std::vector<std::string> EmptyMemberList() { return {std::string(kMemberListTitle)}; }
