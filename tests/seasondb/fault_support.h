#pragma once
// Running an operation with one fault point armed. Kill faults run in a
// forked child, which the armed point ends with _exit as a power cut would;
// the parent then inspects the files the child left.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "seasondb/seasondb_internal.h"

// The number of fault points `operation` passes when nothing is armed.
inline int CountFaultPoints(const std::function<void()>& operation) {
  ArmFault(0, FaultKind::Fail);
  operation();
  return FaultPointsPassed();
}

// Runs `operation` in a child with point `point` armed to kill. True when the
// child was killed there, false when it ran to its end.
inline bool RunKilledAt(int point, const std::function<void()>& operation) {
  const pid_t child = ::fork();
  if (child == 0) {
    ArmFault(point, FaultKind::Kill);
    operation();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ArmFault(0, FaultKind::Fail);
  return WIFEXITED(status) && WEXITSTATUS(status) == kFaultKillExitCode;
}
