#pragma once
// The season files against the team table's league. Each file's length
// follows from the league; a file whose length is that of the other league
// was made for another installation (a classic schedule beside a modern
// team table, say), and reading it with this league's line numbers would
// take one field for another. Such a file is refused before anything reads
// or writes it. A missing file, or one of any other length, is left to its
// readers as before.

#include <optional>
#include <span>
#include <string>

#include "seasondb/file_error.h"
#include "seasondb/league.h"

// The league whose file of this kind has `line_count` lines, if any.
enum class LeagueFile { Schedule, Statistics };
std::optional<League> LeagueOfFileLines(LeagueFile kind, int line_count);

// The FileError for the file at `path` of `kind` whose `lines` give the other
// league than `league`; nothing when they do not.
std::optional<FileError> LeagueMismatch(const League& league, LeagueFile kind,
                                        std::span<const std::string> lines,
                                        const std::string& path);

// schedule.dat and the current season's statistics file against the team
// table's league: the first file of the other league's length is the error.
[[nodiscard]] Result<void> CheckLeagueFiles(const League& league);

// What start-up tells the user about a file refused for its shape (a
// FileError with a reason): it names the file, says why and that nothing
// has been changed.
std::string LeagueFileMessage(const FileError& error);
