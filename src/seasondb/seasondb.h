#pragma once
// The season database: where the files live, their record conventions, the
// one way a data file is changed (AtomicRewrite), and a reader and writer per
// season file. Screens and the engine include this header only.
//
// Conventions of every call here:
// - Lines are numbered from 1, characters of a line from 1.
// - Parsers work on lines already in memory and cannot fail: short fields
//   read as zeros, non-digits as 0.
// - File calls return Result<T>; a screen answers the failures it expects
//   and hands the rest to StopOnFileError (or OrStop).

#include "seasondb/atomic_rewrite.h"
#include "seasondb/file_error.h"
#include "seasondb/paths.h"
#include "seasondb/text_file.h"
