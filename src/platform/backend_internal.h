#pragma once
// Between the backend files of the platform folder.

#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/script.h"

// Reads "YYYY-MM-DD" (a real calendar date); false for anything else.
bool ParseDate(std::string_view text, Date& date);
// The date a backend reports: the --date setting, else the system's.
Date TodayOrSetting(const Date& setting);

// The headless backend over a parsed script.
std::unique_ptr<Backend> MakeScriptBackend(std::vector<ScriptAction> actions,
                                           const BackendOptions& options, const Date& date);
// The window; plays `actions` in it when `play_script` is set. Null when
// the display cannot be opened (a message is on stderr).
std::unique_ptr<Backend> MakeSdlBackend(std::vector<ScriptAction> actions, bool play_script,
                                        const BackendOptions& options, const Date& date);
