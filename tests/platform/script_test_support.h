#pragma once
// For tests that drive code in their own process with a script: installs
// the headless backend playing `script_text`.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/backend_internal.h"
#include "platform/script.h"
#include "platform/script_backend.h"

// False with `error` naming the bad line; the backend in use then stays.
inline bool StartScriptBackendFromText(std::string_view script_text, std::string& error,
                                       const std::string& shots_dir = ".") {
  std::vector<ScriptAction> actions;
  if (!ParseScript(script_text, actions, error)) return false;
  InstallBackend(
      std::make_unique<ScriptBackend>(std::move(actions), shots_dir, TodayOrSetting(Date{})));
  return true;
}
