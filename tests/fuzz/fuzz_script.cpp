// Fuzz target for the automation script parser: any text parses or is
// refused with a message naming its line, never a crash.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "platform/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<ScriptAction> actions;
  std::string error;
  if (ParseScript(text, actions, error)) {
    Check(error.empty());
  } else {
    Check(error.rfind("line ", 0) == 0);
  }
  int last_line = 0;
  for (const ScriptAction& action : actions) {
    Check(action.line_number > last_line);
    last_line = action.line_number;
    if (action.kind == ScriptActionKind::Wait) Check(action.milliseconds >= 0);
  }
  // Key names as the first word of the input's lines.
  std::vector<int> codes;
  (void)KeyCodesOfName(text.substr(0, text.find_first_of(" \n")), codes);
  return 0;
}
