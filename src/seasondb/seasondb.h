#pragma once
// The season database: where the files live, their record conventions, the
// one way a data file is changed (AtomicRewrite), and a reader and writer per
// season file, and the season rollover. Screens, the engine and the shell
// include this header only.
//
// Conventions of every call here:
// - Lines are numbered from 1, characters of a line from 1.
// - Parsers work on lines already in memory and cannot fail: short fields
//   read as zeros, non-digits as 0.
// - File calls return Result<T>; a screen answers the failures it expects
//   and hands the rest to StopOnFileError (or OrStop).
// - Files are opened, read whole and closed by each call; nothing is cached.
//
// Headers:
//   file_error.h       FileError, Result<T>, StopOnFileError, OrStop
//   paths.h            WorkDir, DataDir, DataPath, WorkPath, SlashPath
//   text_file.h        ReadLines, SplitLines, LineAt, FieldNumber, ZeroPad, TenthsDisplay
//   atomic_rewrite.h   AtomicRewrite, RewriteLines, WriteLinesAtomically
//   config_file.h      gzr.cfg: RequiredPaths
//   league.h           League: N teams, S slots, W weeks; every line number and length
//   league_files.h     the season files checked against the team table's league
//   team_table.h       football.dat: prompts, teams, strength factors, SeasonYear, SeasonCode; the
//   league schedule_file.h    schedule.dat: week blocks, adjustment and formula lines, writers
//   stat_file.h        <code>_stat.dat: StatRecord, week blocks, week state
//   history_file.h     history.dat: seasons, pair search, append
//   pick_file.h        com_pick.dat and users.dat names and empty forms
//   member_files.h     users.dat and the members' pick files
//   update_file.h      update.dat, the weekly update: checked whole, then parsed
//   season_rollover.h  SeasonRolloverCheck and its hooks
//   installation_lock.h  InstallationLock: one program at a time
//   stray_files.h      RemoveStrayTemporaries: what a stopped write left

#include "seasondb/atomic_rewrite.h"
#include "seasondb/config_file.h"
#include "seasondb/file_error.h"
#include "seasondb/history_file.h"
#include "seasondb/installation_lock.h"
#include "seasondb/league_files.h"
#include "seasondb/member_files.h"
#include "seasondb/paths.h"
#include "seasondb/pick_file.h"
#include "seasondb/schedule_file.h"
#include "seasondb/season_rollover.h"
#include "seasondb/stat_file.h"
#include "seasondb/stray_files.h"
#include "seasondb/team_table.h"
#include "seasondb/text_file.h"
#include "seasondb/update_file.h"
