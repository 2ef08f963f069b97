#pragma once
// gzr-data: public data in and out of an installation, from the command line.
// It runs in the installation's folder (WorkDir), reads and writes the season
// files through seasondb and predicts, picks and grades through the engine.
//
//   gzr-data import [--dry-run] [--replace] [--history] [--aliases FILE] [--weeks A-B]
//                   [--seasons A-B] [--show-history N] [--skip-refused] [--all-problems] FILE.csv
//   gzr-data import-stats [--dry-run] [--replace] [--aliases FILE] [--skip-refused]
//                   [--all-problems] FILE.csv
//   gzr-data teams [--dry-run] FILE.csv
//   gzr-data export [--week N] [--members] FILE.csv
//   gzr-data summary
//
// Every write replaces one data file in one step (the atomic rewrite); an
// input with any refused row writes nothing, unless --skip-refused passes
// over the refused rows (each one listed) and takes the rest.

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "seasondb/file_error.h"

inline constexpr int kDataOk = 0;
inline constexpr int kDataBadArguments = 1;
inline constexpr int kDataFileError = kFileErrorExitCode;  // 2
inline constexpr int kDataRefused = 3;         // the input was refused; nothing was written
inline constexpr int kDataNoInstallation = 4;  // no installation here, or its team table is damaged
inline constexpr int kDataPassedOver = 5;  // --skip-refused: written, with refused rows passed over
inline constexpr int kDataBusy = 6;        // another program holds the installation's lock

// The arguments after the program name; messages go to `out` and `err`.
int RunData(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err);
