#pragma once
// The one way a data file is changed: its new contents go into a temporary
// file, which is flushed, synced and then renamed over the data file in one
// step. At every moment the data file is either wholly old or wholly new; a
// stop at any point leaves at worst a stray temporary file, never a partial
// data file.
//
// When the temporary file and the data file lie on different file systems
// the rename cannot move it; the temporary file is then copied next to the
// data file (same name, in the data file's folder), synced, and renamed there.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "seasondb/file_error.h"
#include "seasondb/file_ptr.h"

// A rewrite in progress. Begin() creates the temporary file afresh (a stale
// one is removed first; a symbolic link of its name is never followed);
// WriteLine() adds lines ending in CR LF; Commit() puts it in place of the
// data file. Destroyed without a successful Commit(), it deletes the
// temporary file and leaves the data file as it was.
class AtomicRewrite {
 public:
  [[nodiscard]] static Result<AtomicRewrite> Begin(std::string data_path, std::string temp_path);

  AtomicRewrite(AtomicRewrite&& other) noexcept;
  AtomicRewrite& operator=(AtomicRewrite&& other) noexcept;
  AtomicRewrite(const AtomicRewrite&) = delete;
  AtomicRewrite& operator=(const AtomicRewrite&) = delete;
  ~AtomicRewrite();

  [[nodiscard]] Result<void> WriteLine(std::string_view line);
  // Writes the bytes as they are (binary files), with no line end.
  [[nodiscard]] Result<void> WriteBytes(std::string_view bytes);
  // Flushes, syncs, closes and renames. After a failure the temporary file
  // is removed (the data file is unchanged) and the rewrite is spent.
  [[nodiscard]] Result<void> Commit();
  // Flushes, syncs and closes the temporary file without moving it: for a
  // change of several files, moved together with MoveIntoPlace once all are
  // sealed. After a failure the temporary file is removed.
  [[nodiscard]] Result<void> Seal();
  // After Seal(): the temporary file is left where it is when the rewrite is
  // destroyed.
  void Keep();

  const std::string& data_path() const { return data_path_; }
  const std::string& temp_path() const { return temp_path_; }

 private:
  AtomicRewrite(std::string data_path, std::string temp_path, FilePtr file);
  void Discard();

  std::string data_path_;
  std::string temp_path_;
  FilePtr file_;
  bool done_ = false;
};

// Renames the sealed temporary file over the data file (copying it beside
// the data file first when the rename cannot cross file systems) and syncs
// the folder.
[[nodiscard]] Result<void> MoveIntoPlace(const std::string& temp_path,
                                         const std::string& data_path);

// One replaced line of a rewrite: line `line_number` (from 1) gets `text`.
struct LineReplacement {
  int line_number = 0;
  std::string text;
};

// Rewrites the data file at `data_path` through the temporary file
// `temp_name` in WorkDir: every line is copied, the replaced ones take their
// new text. A replacement past the end of a short (damaged) file is not
// dropped: empty lines fill the gap up to it. Lines are written with CR LF.
[[nodiscard]] Result<void> RewriteLines(const std::string& data_path, std::string_view temp_name,
                                        std::span<const LineReplacement> replacements);

// `lines` with the replacements made; a replacement past the end fills the
// gap with empty lines, as RewriteLines does.
void ApplyReplacements(std::vector<std::string>& lines,
                       std::span<const LineReplacement> replacements);

// --- Changes of several files, all or nothing -------------------------------------
//
// Every new file is written and synced under its temporary name first; then
// a journal naming each temporary file and its data file (and the files to
// remove once all are in place) is written in one step; then the files are
// moved into place, the removals done and the journal erased. A stop before
// the journal leaves every data file old; a stop after it is finished by
// FinishTogether at the next start, so every data file ends new.

struct StagedFile {
  std::string data_path;
  std::string temp_path;
  std::vector<std::string> lines;  // the new contents, written with CR LF
};

[[nodiscard]] Result<void> CommitTogether(std::span<const StagedFile> files,
                                          const std::string& journal_path,
                                          std::span<const std::string> remove_after);

// The journal's contents: each temporary file with its data file, and the
// files removed once all are in place.
struct TogetherJournal {
  std::vector<std::pair<std::string, std::string>> moves;  // temporary, data
  std::vector<std::string> removals;
};
// The journal in `text` when it is exactly one as CommitTogether writes it.
std::optional<TogetherJournal> ParseTogetherJournal(std::string_view text);

enum class JournalState {
  None,      // no journal there
  Finished,  // a stopped change was finished
  Foreign,   // a file of the journal's name that is no such journal: left alone
};
[[nodiscard]] Result<JournalState> FinishTogether(const std::string& journal_path);

// Writes `lines` as the whole new contents of `path` (created or replaced)
// through the temporary file `temp_path`.
[[nodiscard]] Result<void> WriteLinesAtomically(const std::string& path,
                                                std::span<const std::string> lines,
                                                const std::string& temp_path);
// The same through a temporary file beside it: `path` + ".new".
[[nodiscard]] Result<void> WriteLinesAtomically(const std::string& path,
                                                std::span<const std::string> lines);

// Writes `bytes` as they are as the whole new contents of `path` (binary
// files) through a temporary file beside it: `path` + ".new".
[[nodiscard]] Result<void> WriteBytesAtomically(const std::string& path, std::string_view bytes);

// Makes the folder at `path` when it is not there, and syncs the folder
// that holds it so that the new entry lasts.
[[nodiscard]] Result<void> MakeFolder(const std::string& path);

// Removes the file at `path`; a file already gone is no failure.
[[nodiscard]] Result<void> RemoveFile(const std::string& path);
