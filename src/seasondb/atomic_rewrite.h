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
//
// A journal names files of its own installation only, by their paths from
// WorkDir ("sched.tmp", "data/schedule.dat"), so that an installation moved
// to another folder between the stop and the restart is finished where it
// is now. Each kind of journal says which files it may touch (JournalCheck);
// a journal naming anything else is no journal of ours and is left alone.

struct StagedFile {
  std::string data_path;  // full paths, inside WorkDir
  std::string temp_path;
  std::vector<std::string> lines;  // the new contents, written with CR LF
};

// The journal's contents: each temporary file with its data file, and the
// files removed once all are in place, every path from WorkDir.
struct TogetherJournal {
  std::vector<std::pair<std::string, std::string>> moves;  // temporary, data
  std::vector<std::string> removals;
};
// True when a journal of this kind may touch the files `journal` names.
using JournalCheck = bool (*)(const TogetherJournal& journal);

// Fails, writing nothing, when a path lies outside WorkDir or the journal
// would not pass `check`.
[[nodiscard]] Result<void> CommitTogether(std::span<const StagedFile> files,
                                          const std::string& journal_path,
                                          std::span<const std::string> remove_after,
                                          JournalCheck check);

// The journal in `text` when it is exactly one as CommitTogether writes it
// and every path in it is a plain path inside the installation (relative,
// without "." or ".." steps, empty steps or control characters). A full path
// inside today's WorkDir (as an earlier version wrote them) is taken as the
// path from WorkDir.
std::optional<TogetherJournal> ParseTogetherJournal(std::string_view text);

// `path` from WorkDir when it lies inside WorkDir; nothing otherwise.
std::optional<std::string> PathFromWorkDir(std::string_view path);

enum class JournalState {
  None,      // no journal there
  Finished,  // a stopped change was finished
  Foreign,   // a file of the journal's name that is no such journal: left alone
};
// Finishes the journal at `journal_path` when it is one that passes `check`;
// any other file of that name is Foreign and nothing is touched.
[[nodiscard]] Result<JournalState> FinishTogether(const std::string& journal_path,
                                                  JournalCheck check);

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
// that holds it so that the new entry lasts. Anything else of that name, a
// symbolic link to a folder too, is a failure (ENOTDIR, ELOOP).
[[nodiscard]] Result<void> MakeFolder(const std::string& path);

// Removes the file at `path`; a file already gone is no failure.
[[nodiscard]] Result<void> RemoveFile(const std::string& path);
