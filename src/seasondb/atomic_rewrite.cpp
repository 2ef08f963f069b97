/*
 * Replaces files on disk so that a stop or a failed write does not leave a half-written result
 * under the real name. Data goes through a freshly created temporary file, is flushed and synced,
 * and is then renamed over the target, with a copy beside the target when the rename cannot cross
 * file systems. AtomicRewrite owns the temporary file until it is moved or kept, and its
 * destructor deletes what was left unfinished. For several files, CommitTogether seals all of
 * them, writes a journal and then moves them, and FinishTogether replays a journal found later.
 * Calls to FaultHere before the risky steps let a chosen step fail or end the process.
 */
#include "seasondb/atomic_rewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "seasondb/paths.h"
#include "seasondb/seasondb_internal.h"
#include "seasondb/text_file.h"

namespace {

// The folder part as text only, with no look at the disk: "a/b.dat" gives "a", "b.dat" gives "."
// and "/b.dat" gives "/", since cutting at a slash in first place would leave an empty path.
std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Sets errno to EIO first because ErrnoError takes its error number from there, so an injected
// failure reaches the caller in the same form as a real one.
FileError InjectedError(std::string operation, const std::string& path) {
  errno = EIO;
  return ErrnoError(std::move(operation), path);
}

// Makes a finished rename durable. Best effort: by now the data file already
// holds the new contents, so a folder that cannot be synced is no failure.
void SyncFolderOf(const std::string& path) {
  // A rename changes the folder's entry, which syncing the file itself does not cover, so the
  // folder is opened and synced on its own.
  const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
  if (folder < 0) return;
  ::fsync(folder);
  ::close(folder);
}

// Creates `path` afresh for writing: a stale file of that name (a stopped
// save's, or a symbolic link put there) is removed first, and the new one is
// made with O_EXCL and O_NOFOLLOW, so a write never goes through a link or
// into a file someone else opened.
Result<FilePtr> CreateFresh(const std::string& path) {
  if (FaultHere()) return InjectedError("remove", path);
  // ENOENT is the usual case, with no stale file there, and is not a failure.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return ErrnoError("remove", path);
  if (FaultHere()) return InjectedError("create", path);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return ErrnoError("create", path);
  FilePtr file(::fdopen(fd, "wb"));
  if (!file) {
    // The error is built before close(), which may itself change errno. The descriptor is closed
    // by hand because without a stream no FilePtr owns it.
    const FileError error = ErrnoError("create", path);
    ::close(fd);
    return error;
  }
  return file;
}

// The order matters: fflush hands the stream's buffer to the system and fsync then forces it to
// the disk. Syncing first would miss bytes still held in the buffer.
Result<void> FlushAndSync(std::FILE* file, const std::string& path) {
  if (FaultHere()) return InjectedError("flush", path);
  if (std::fflush(file) != 0) return ErrnoError("flush", path);
  if (FaultHere()) return InjectedError("sync", path);
  if (::fsync(::fileno(file)) != 0) return ErrnoError("sync", path);
  return {};
}

// The rename could not cross file systems: copy the temporary file into the
// data file's folder, sync the copy and rename it there, in one step again.
Result<void> MoveAcrossFileSystems(const std::string& temp_path, const std::string& data_path) {
  // Takes the temporary file's name into the data file's folder: "/tmp/sched.tmp" and
  // "/srv/data/schedule.dat" give "/srv/data/sched.tmp". In the same folder the second rename
  // normally stays within one file system.
  const std::string beside = FolderOf(data_path) + "/" + NameOf(temp_path);
  auto text = ReadWholeFile(temp_path);
  if (!text.ok()) return text.error();

  auto created = CreateFresh(beside);
  if (!created.ok()) return created.error();
  FilePtr copy = std::move(created.value());
  // Closes and deletes the copy on a failed step. The error is passed in ready-made, so the
  // cleanup cannot overwrite its errno. Once the copy has been released for fclose, the reset does
  // nothing.
  auto fail = [&](FileError error) -> Result<void> {
    copy.reset();
    std::remove(beside.c_str());
    return error;
  };
  if (FaultHere()) return fail(InjectedError("write", beside));
  const std::string& bytes = text.value();
  if (std::fwrite(bytes.data(), 1, bytes.size(), copy.get()) != bytes.size()) {
    return fail(ErrnoError("write", beside));
  }
  if (auto synced = FlushAndSync(copy.get(), beside); !synced.ok()) return fail(synced.error());
  if (FaultHere()) return fail(InjectedError("close", beside));
  if (std::fclose(copy.release()) != 0) return fail(ErrnoError("close", beside));
  if (FaultHere()) return fail(InjectedError("rename", data_path));
  if (std::rename(beside.c_str(), data_path.c_str()) != 0) {
    return fail(ErrnoError("rename", data_path));
  }
  SyncFolderOf(data_path);
  if (FaultHere()) return {};  // the data file is in place; only the stray copy stays
  // The original temporary file goes last, when the data file is already in place. If it stays
  // behind while a journal is being finished, the replay finds it and moves the same contents
  // again.
  std::remove(temp_path.c_str());
  return {};
}

}  // namespace

Result<std::string> ReadWholeFile(const std::string& path) {
  FilePtr file(std::fopen(path.c_str(), "rb"));
  if (!file) return ErrnoError("open", path);
  std::string text;
  // Read straight into the string, sized from the file when it tells.
  struct stat info {};
  // The size is only a hint to save reallocations; the loop below decides how much is read, even
  // if the file's length differs.
  if (fstat(fileno(file.get()), &info) == 0 && info.st_size > 0) {
    text.reserve(static_cast<std::size_t>(info.st_size));
  }
  char buffer[16384];
  while (true) {
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
    text.append(buffer, got);
    // A short read means the end or an error, and ferror below tells which. A file of 40000 bytes
    // is read as 16384, 16384 and 7232; one of exactly 16384 takes a second pass that gets 0.
    if (got < sizeof buffer) break;
  }
  if (std::ferror(file.get())) return ErrnoError("read", path);
  return text;
}

// --- AtomicRewrite ------------------------------------------------------------

AtomicRewrite::AtomicRewrite(std::string data_path, std::string temp_path, FilePtr file)
    : data_path_(std::move(data_path)), temp_path_(std::move(temp_path)), file_(std::move(file)) {}

AtomicRewrite::AtomicRewrite(AtomicRewrite&& other) noexcept
    : data_path_(std::move(other.data_path_)),
      temp_path_(std::move(other.temp_path_)),
      file_(std::move(other.file_)),
      done_(other.done_) {
  // The moved-from object must count as done, or its destructor would delete the temporary file
  // that now belongs to the new one.
  other.done_ = true;
}

AtomicRewrite& AtomicRewrite::operator=(AtomicRewrite&& other) noexcept {
  if (this != &other) {
    // The rewrite held so far is abandoned first, with its temporary file; once the paths are
    // overwritten nothing would remember to delete it.
    Discard();
    data_path_ = std::move(other.data_path_);
    temp_path_ = std::move(other.temp_path_);
    file_ = std::move(other.file_);
    done_ = other.done_;
    other.done_ = true;
  }
  return *this;
}

AtomicRewrite::~AtomicRewrite() {
  Discard();
}

// Gives up the temporary file, at most once: done_ is set first, so later calls and the destructor
// do nothing. Seal() leaves done_ false, so a sealed but unmoved file is still deleted here.
void AtomicRewrite::Discard() {
  if (done_) return;
  done_ = true;
  file_.reset();
  std::remove(temp_path_.c_str());
}

// The file is created before the object exists, so a failure here leaves nothing to discard.
Result<AtomicRewrite> AtomicRewrite::Begin(std::string data_path, std::string temp_path) {
  auto file = CreateFresh(temp_path);
  if (!file.ok()) return file.error();
  return AtomicRewrite(std::move(data_path), std::move(temp_path), std::move(file.value()));
}

// Once sealed, committed, discarded or moved from, the rewrite answers EBADF instead of writing. A
// success may mean only that the bytes reached the stream's buffer; a full disk can still show up
// in Seal().
Result<void> AtomicRewrite::WriteLine(std::string_view line) {
  if (done_ || !file_) {
    errno = EBADF;
    return ErrnoError("write", temp_path_);
  }
  FileError error;
  if (FaultHere()) {
    error = InjectedError("write", temp_path_);
  } else if (std::fwrite(line.data(), 1, line.size(), file_.get()) != line.size() ||
             std::fwrite("\r\n", 1, 2, file_.get()) != 2) {
    error = ErrnoError("write", temp_path_);
  } else {
    return {};
  }
  // The error was captured above, so the close and delete done here cannot change what the caller
  // sees.
  Discard();
  return error;
}

Result<void> AtomicRewrite::WriteBytes(std::string_view bytes) {
  if (done_ || !file_) {
    errno = EBADF;
    return ErrnoError("write", temp_path_);
  }
  FileError error;
  if (FaultHere()) {
    error = InjectedError("write", temp_path_);
  } else if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
    error = ErrnoError("write", temp_path_);
  } else {
    return {};
  }
  Discard();
  return error;
}

Result<void> AtomicRewrite::Seal() {
  if (done_ || !file_) {
    errno = EBADF;
    return ErrnoError("commit", temp_path_);
  }
  auto fail = [this](FileError error) -> Result<void> {
    Discard();
    return error;
  };
  if (auto synced = FlushAndSync(file_.get(), temp_path_); !synced.ok()) {
    return fail(synced.error());
  }
  if (FaultHere()) return fail(InjectedError("close", temp_path_));
  // The close is checked because it can report a late write error. release() comes first since
  // fclose ends the stream even when it fails, and FilePtr must not close it again. The empty
  // file_ then makes further writes fail.
  if (std::fclose(file_.release()) != 0) return fail(ErrnoError("close", temp_path_));
  return {};
}

void AtomicRewrite::Keep() {
  done_ = true;
}

// Seals before moving, so the data file's name never points at unsynced contents. Seal() has
// cleaned up after its own failure; a failed move is cleaned up here.
Result<void> AtomicRewrite::Commit() {
  if (auto sealed = Seal(); !sealed.ok()) return sealed;
  if (auto moved = MoveIntoPlace(temp_path_, data_path_); !moved.ok()) {
    Discard();
    return moved;
  }
  done_ = true;
  return {};
}

Result<void> MoveIntoPlace(const std::string& temp_path, const std::string& data_path) {
  if (FaultHere()) return InjectedError("rename", data_path);
  if (std::rename(temp_path.c_str(), data_path.c_str()) != 0) {
    // Only EXDEV, a rename between file systems, leads to the copying path. An error returned from
    // this function means that the data file was not replaced, since nothing after a successful
    // rename is reported as a failure.
    if (errno != EXDEV) return ErrnoError("rename", data_path);
    return MoveAcrossFileSystems(temp_path, data_path);
  }
  if (FaultHere()) return {};  // renamed: a stop before the folder sync loses nothing
  SyncFolderOf(data_path);
  return {};
}

// --- Whole-file helpers -------------------------------------------------------

Result<void> WriteLinesAtomically(const std::string& path, std::span<const std::string> lines,
                                  const std::string& temp_path) {
  auto rewrite = AtomicRewrite::Begin(path, temp_path);
  if (!rewrite.ok()) return rewrite.error();
  for (const auto& line : lines) {
    if (auto written = rewrite.value().WriteLine(line); !written.ok()) return written;
  }
  return rewrite.value().Commit();
}

Result<void> WriteBytesAtomically(const std::string& path, std::string_view bytes) {
  auto rewrite = AtomicRewrite::Begin(path, path + ".new");
  if (!rewrite.ok()) return rewrite.error();
  if (auto written = rewrite.value().WriteBytes(bytes); !written.ok()) return written;
  return rewrite.value().Commit();
}

Result<void> WriteLinesAtomically(const std::string& path, std::span<const std::string> lines) {
  return WriteLinesAtomically(path, lines, path + ".new");
}

// Replacements are applied in order, so the last one for a line wins. Numbers below 1 are skipped,
// which also keeps the subtraction below from wrapping round.
void ApplyReplacements(std::vector<std::string>& lines,
                       std::span<const LineReplacement> replacements) {
  for (const auto& replacement : replacements) {
    if (replacement.line_number < 1) continue;
    const auto index = static_cast<std::size_t>(replacement.line_number) - 1;
    if (index >= lines.size()) lines.resize(index + 1);
    lines[index] = replacement.text;
  }
}

Result<void> RewriteLines(const std::string& data_path, std::string_view temp_name,
                          std::span<const LineReplacement> replacements) {
  // The whole file is read before the temporary file is made, so an unreadable data file ends the
  // rewrite with nothing created.
  auto read = ReadLines(data_path);
  if (!read.ok()) return read.error();
  std::vector<std::string>& lines = read.value();
  ApplyReplacements(lines, replacements);
  return WriteLinesAtomically(data_path, lines, WorkPath(temp_name));
}

// --- Changes of several files -------------------------------------------------
//
// The journal: "files changed together", the number of files, a temporary
// path and a data path a file, the number of removals, a path a removal,
// and "end of the journal".

namespace {

// The writer and the parser share these texts. Changing them would turn a journal already waiting
// on the disk into a Foreign one, and its change would stay unfinished.
constexpr std::string_view kTogetherTitle = "files changed together";
constexpr std::string_view kTogetherEnd = "end of the journal";

// Accepts one to three digits and nothing else, so no sign or blank passes and the count is at
// most 999, which keeps the size sums in the parser far from overflow.
std::optional<std::size_t> CountLine(std::string_view text) {
  if (text.empty() || text.size() > 3) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  return static_cast<std::size_t>(FieldNumber(text, 1, static_cast<int>(text.size())));
}

}  // namespace

std::optional<std::string> PathFromWorkDir(std::string_view path) {
  // The slash belongs to the prefix: with WorkDir "/work", the path "/work2/a" is not inside. The
  // comparison is textual and does not resolve "..", so the journal code also applies
  // PlainInstallationPath.
  const std::string prefix = WorkDir() + "/";
  if (!path.starts_with(prefix) || path.size() == prefix.size()) return std::nullopt;
  return std::string(path.substr(prefix.size()));
}

namespace {

// A path from WorkDir that stays inside it: relative, each step a plain name.
bool PlainInstallationPath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  for (const char c : path) {
    // Where char is signed, bytes from 0x80 up would compare as negative and be refused as control
    // characters; the cast lets UTF-8 names through.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f || c == '\\') return false;
  }
  std::size_t start = 0;
  // Running while start equals the size catches a trailing slash: "data/" yields "data" and then
  // an empty step at position 5, which is refused. For "data/x.dat" start ends at 11, past the
  // size of 10.
  while (start <= path.size()) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    const std::string_view step = path.substr(start, slash - start);
    if (step.empty() || step == "." || step == "..") return false;
    start = slash + 1;
  }
  return true;
}

// A journal line as a path from WorkDir, or nothing.
std::optional<std::string> JournalPath(const std::string& line) {
  std::optional<std::string> path =
      line.starts_with("/") ? PathFromWorkDir(line) : std::optional<std::string>(line);
  if (!path || !PlainInstallationPath(*path)) return std::nullopt;
  return path;
}

}  // namespace

std::optional<TogetherJournal> ParseTogetherJournal(std::string_view text) {
  const std::vector<std::string> lines = SplitLines(text);
  // Joining the split lines must give back the same text, so a cut or differently ended file is
  // refused. The least journal has four lines: title, two zero counts and the end.
  if (JoinLines(lines) != text || lines.size() < 4 || lines.front() != kTogetherTitle ||
      lines.back() != kTogetherEnd) {
    return std::nullopt;
  }
  TogetherJournal journal;
  std::size_t at = 1;
  const auto moves = CountLine(lines[at++]);
  // The 2 covers the removal count and the end line still to come. With two moves, at is 2 and at
  // least 2 + 4 + 2 = 8 lines are needed, so the loop cannot read past the list.
  if (!moves || lines.size() < at + 2 * *moves + 2) return std::nullopt;
  for (std::size_t i = 0; i < *moves; ++i, at += 2) {
    auto temp = JournalPath(lines[at]);
    auto data = JournalPath(lines[at + 1]);
    if (!temp || !data) return std::nullopt;
    journal.moves.emplace_back(std::move(*temp), std::move(*data));
  }
  const auto removals = CountLine(lines[at++]);
  // Here the length must match exactly. After two moves at is 7, so one removal means 7 + 1 + 1 =
  // 9 lines, and extra lines make the journal invalid.
  if (!removals || lines.size() != at + *removals + 1) return std::nullopt;
  for (std::size_t i = 0; i < *removals; ++i) {
    auto path = JournalPath(lines[at++]);
    if (!path) return std::nullopt;
    journal.removals.push_back(std::move(*path));
  }
  return journal;
}

namespace {

bool Exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// Can be run again after a stop at any step: moved files are skipped and RemoveFile accepts
// missing ones. An error returns early and leaves the journal for FinishTogether.
Result<void> FinishJournal(const TogetherJournal& journal, const std::string& journal_path) {
  for (const auto& [temp, data] : journal.moves) {
    const std::string temp_path = WorkPath(temp);
    if (!Exists(temp_path)) continue;  // moved before the stop
    if (auto moved = MoveIntoPlace(temp_path, WorkPath(data)); !moved.ok()) return moved;
  }
  for (const std::string& path : journal.removals) {
    if (auto removed = RemoveFile(WorkPath(path)); !removed.ok()) return removed;
  }
  // The journal goes last, because it is the only record of what remains to be done.
  return RemoveFile(journal_path);
}

// The writing side of JournalPath: it applies the same path test, so a path that the parser would
// refuse is turned down before it is written. EXDEV marks such a path.
Result<std::string> JournalLine(const std::string& path) {
  auto relative = PathFromWorkDir(path);
  if (!relative || !PlainInstallationPath(*relative)) {
    errno = EXDEV;
    return ErrnoError("journal", path);
  }
  return std::move(*relative);
}

}  // namespace

Result<void> CommitTogether(std::span<const StagedFile> files, const std::string& journal_path,
                            std::span<const std::string> remove_after, JournalCheck check) {
  // The journal is made and checked before any file is written.
  std::vector<std::string> journal_lines = {std::string(kTogetherTitle),
                                            std::to_string(files.size())};
  TogetherJournal journal;
  for (const StagedFile& file : files) {
    auto temp = JournalLine(file.temp_path);
    if (!temp.ok()) return temp.error();
    auto data = JournalLine(file.data_path);
    if (!data.ok()) return data.error();
    journal_lines.push_back(temp.value());
    journal_lines.push_back(data.value());
    journal.moves.emplace_back(std::move(temp.value()), std::move(data.value()));
  }
  journal_lines.push_back(std::to_string(remove_after.size()));
  for (const std::string& path : remove_after) {
    auto removal = JournalLine(path);
    if (!removal.ok()) return removal.error();
    journal_lines.push_back(removal.value());
    journal.removals.push_back(std::move(removal.value()));
  }
  journal_lines.emplace_back(kTogetherEnd);
  // FinishTogether puts the journal to its own check as well. One that failed there would be left
  // as Foreign with its files unmoved, so it is refused here while nothing has been written.
  if (!check(journal)) {
    errno = EINVAL;
    return ErrnoError("journal", journal_path);
  }

  // Owns the sealed files: an early return below destroys the list, and each rewrite deletes its
  // temporary file.
  std::vector<AtomicRewrite> staged;
  for (const StagedFile& file : files) {
    auto rewrite = AtomicRewrite::Begin(file.data_path, file.temp_path);
    if (!rewrite.ok()) return rewrite.error();
    for (const std::string& line : file.lines) {
      if (auto written = rewrite.value().WriteLine(line); !written.ok()) return written;
    }
    if (auto sealed = rewrite.value().Seal(); !sealed.ok()) return sealed;
    staged.push_back(std::move(rewrite.value()));
  }

  // Until the journal is in place the sealed files are removed on failure;
  // from then on they are the journal's to move.
  if (auto written = WriteLinesAtomically(journal_path, journal_lines); !written.ok()) {
    return written;
  }
  // From here a failure must not delete the temporary files, as the journal names them and a later
  // FinishTogether needs them. An error from the next call therefore does not mean that the old
  // contents stay.
  for (AtomicRewrite& rewrite : staged) rewrite.Keep();
  return FinishJournal(journal, journal_path);
}

Result<JournalState> FinishTogether(const std::string& journal_path, JournalCheck check) {
  auto text = ReadWholeFile(journal_path);
  if (!text.ok()) {
    // Only a missing journal counts as None; any other read error is reported, since a change may
    // be waiting there.
    if (text.error().error_number == ENOENT) return JournalState::None;
    return text.error();
  }
  const auto journal = ParseTogetherJournal(text.value());
  if (!journal || !check(*journal)) return JournalState::Foreign;
  if (auto finished = FinishJournal(*journal, journal_path); !finished.ok()) {
    return finished.error();
  }
  return JournalState::Finished;
}

Result<void> MakeFolder(const std::string& path) {
  if (FaultHere()) return InjectedError("create folder", path);
  // Tries to create the folder first and looks at what is there only on EEXIST, so no gap opens
  // between a test and the creation.
  if (::mkdir(path.c_str(), 0777) != 0) {
    if (errno != EEXIST) return ErrnoError("create folder", path);
    // A folder of that name is used only when it is a folder itself: a
    // link there would send the files somewhere else.
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return ErrnoError("create folder", path);
    if (S_ISLNK(info.st_mode) || !S_ISDIR(info.st_mode)) {
      // lstat succeeded, so errno is set by hand for ErrnoError to pick up.
      errno = S_ISLNK(info.st_mode) ? ELOOP : ENOTDIR;
      return ErrnoError("create folder", path);
    }
    return {};
  }
  SyncFolderOf(path);
  return {};
}

Result<void> RemoveFile(const std::string& path) {
  if (FaultHere()) return InjectedError("remove", path);
  if (std::remove(path.c_str()) != 0 && errno != ENOENT) return ErrnoError("remove", path);
  return {};
}

// --- Fault injection ----------------------------------------------------------

namespace {

struct FaultPlan {
  // Points count from 1; 0 means that nothing is armed.
  int armed_point = 0;
  FaultKind kind = FaultKind::Fail;
  int passed = 0;
};

FaultPlan& Plan() {
  static FaultPlan plan;
  return plan;
}

}  // namespace

void ArmFault(int point, FaultKind kind) {
  // The whole plan is replaced, so passed starts again at 0 and the point is counted from this
  // call.
  Plan() = FaultPlan{.armed_point = point, .kind = kind};
}

// Passes are counted even with nothing armed, so a run with point 0 tells how many points an
// operation has, and each can then be armed in turn.
int FaultPointsPassed() {
  return Plan().passed;
}

bool FaultHere() {
  FaultPlan& plan = Plan();
  ++plan.passed;
  // Fires once: with point 3 armed, calls 1 and 2 return false, call 3 fires and call 4 no longer
  // matches.
  if (plan.armed_point == 0 || plan.passed != plan.armed_point) return false;
  // _exit runs no destructors and flushes no streams, so temporary files stay on the disk as after
  // a sudden stop.
  if (plan.kind == FaultKind::Kill) ::_exit(kFaultKillExitCode);
  errno = EIO;
  return true;
}
