#pragma once
// seasondb's own helpers and the fault-injection points its tests use. Not
// for other folders.

#include <cstdio>
#include <memory>
#include <string>

#include "seasondb/file_error.h"
#include "seasondb/file_ptr.h"

// The whole contents of the file at `path`.
[[nodiscard]] Result<std::string> ReadWholeFile(const std::string& path);

// --- Fault injection -----------------------------------------------------------
//
// Every step that changes the disk (creating a file, writing a line,
// flushing, syncing, closing, renaming, removing) first passes a fault point.
// Tests arm one point by its number: the process is then either ended on the
// spot with _exit (as a power cut or a kill would end it) or the step fails
// as a full disk would. Unarmed, a fault point only counts.

enum class FaultKind { Kill, Fail };

inline constexpr int kFaultKillExitCode = 77;

// Arms fault point `point` (from 1, counted from this call); 0 disarms.
void ArmFault(int point, FaultKind kind);
// Fault points passed since the last ArmFault.
int FaultPointsPassed();
// Passes one fault point. True when the step must fail (errno is set to EIO);
// a Kill fault never returns.
bool FaultHere();
