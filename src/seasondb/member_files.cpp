#include "seasondb/member_files.h"

#include <algorithm>
#include <array>

#include "seasondb/atomic_rewrite.h"
#include "seasondb/paths.h"
#include "seasondb/pick_file.h"
#include "seasondb/text_file.h"

namespace {

char LowerLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool UnusableInFileName(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f;
}

std::string MemberPickPath(std::string_view stored_name) {
  return DataPath(MemberFileName(stored_name));
}

}  // namespace

// --- Names ---------------------------------------------------------------------

std::string StoredMemberName(std::string_view typed_name) {
  std::string name(typed_name);
  for (char& c : name) c = LowerLetter(c);
  return name;
}

std::string MemberFileName(std::string_view stored_name) {
  const std::size_t blank = std::min(stored_name.find(' '), stored_name.size());
  const std::size_t first_length = std::min<std::size_t>(blank, 3);
  std::string first(stored_name.substr(blank - first_length, first_length));
  first.insert(0, 3 - first.size(), 'x');
  std::string last = blank < stored_name.size() ? std::string(stored_name.substr(blank + 1, 4))
                                                : std::string();
  last.append(4 - last.size(), 'x');
  return first + "_" + last + ".dat";
}

std::string DisplayMemberName(std::string_view stored_name) {
  std::string name(stored_name);
  if (!name.empty()) name[0] = UpperLetter(name[0]);
  const std::size_t blank = name.find(' ');
  if (blank != std::string::npos && blank + 1 < name.size()) {
    name[blank + 1] = UpperLetter(name[blank + 1]);
  }
  return name;
}

std::string MemberInitials(std::string_view stored_name) {
  std::string initials = "   ";
  if (!stored_name.empty()) initials[0] = stored_name[0];
  const std::size_t blank = stored_name.find(' ');
  if (blank != std::string_view::npos && blank + 1 < stored_name.size()) {
    initials[1] = stored_name[blank + 1];
  }
  return initials;
}

NewMemberCheck CheckNewMember(std::string_view stored_name,
                              std::span<const std::string> member_list) {
  if (stored_name.find(' ') == std::string_view::npos) return NewMemberCheck::NoBlank;
  for (const char c : stored_name) {
    if (UnusableInFileName(c)) return NewMemberCheck::BadCharacter;
  }
  for (const std::string& line : member_list) {
    if (line == stored_name) return NewMemberCheck::AlreadyListed;
  }
  // Two members on one pick file would overwrite and erase each other's picks.
  const std::string file_name = MemberFileName(stored_name);
  for (const std::string& name : MemberNames(member_list)) {
    if (MemberFileName(name) == file_name) return NewMemberCheck::SharedPickFile;
  }
  return NewMemberCheck::Accepted;
}

std::vector<std::string> MemberNames(std::span<const std::string> member_list) {
  if (member_list.empty()) return {};
  return {member_list.begin() + 1, member_list.end()};
}

// --- Files ---------------------------------------------------------------------

Result<std::vector<std::string>> ReadMemberList() {
  return ReadLines(DataPath(kMemberListName));
}

Result<std::vector<std::string>> ReadMemberNames() {
  Result<std::vector<std::string>> list = ReadMemberList();
  if (!list.ok()) return list.error();
  return MemberNames(list.value());
}

Result<std::string> ReadMemberName(int member) {
  Result<std::vector<std::string>> list = ReadMemberList();
  if (!list.ok()) return list.error();
  if (member < 1) return std::string();
  return std::string(LineAt(list.value(), member + 1));
}

Result<void> AppendMember(std::string_view stored_name) {
  Result<std::vector<std::string>> list = ReadMemberList();
  if (!list.ok()) return list.error();
  std::vector<std::string> lines = std::move(list).value();
  lines.emplace_back(stored_name);
  return WriteLinesAtomically(DataPath(kMemberListName), lines, WorkPath(kMemberTempName));
}

Result<void> RemoveMemberLine(int member) {
  Result<std::vector<std::string>> list = ReadMemberList();
  if (!list.ok()) return list.error();
  std::vector<std::string> lines = std::move(list).value();
  if (member < 1 || static_cast<std::size_t>(member) >= lines.size()) return {};
  lines.erase(lines.begin() + member);
  return WriteLinesAtomically(DataPath(kMemberListName), lines, WorkPath(kMemberTempName));
}

Result<void> CreatePickFile(std::string_view stored_name) {
  return WriteLinesAtomically(MemberPickPath(stored_name), EmptyPickFile(),
                              WorkPath(kMemberTempName));
}

Result<void> ErasePickFile(std::string_view stored_name) {
  return RemoveFile(MemberPickPath(stored_name));
}

Result<std::string> ReadWeekPicks(std::string_view stored_name, int week) {
  Result<std::vector<std::string>> lines = ReadLines(MemberPickPath(stored_name));
  if (!lines.ok()) return lines.error();
  return FitLine(LineAt(lines.value(), week), kPickLineLength);
}

Result<std::vector<std::string>> ReadPickFile(std::string_view stored_name) {
  Result<std::vector<std::string>> lines = ReadLines(MemberPickPath(stored_name));
  if (!lines.ok()) return lines.error();
  std::vector<std::string> file;
  for (int week = 1; week <= kPickWeeks; ++week) {
    file.push_back(FitLine(LineAt(lines.value(), week), kPickLineLength));
  }
  return file;
}

Result<void> ReplaceWeekPicks(std::string_view stored_name, int week,
                              std::string_view picks_line) {
  if (week < 1 || week > kPickWeeks) return {};
  const std::array<LineReplacement, 1> replacement = {
      {{.line_number = week, .text = FitLine(picks_line, kPickLineLength)}}};
  return RewriteLines(MemberPickPath(stored_name), kMemberTempName, replacement);
}
