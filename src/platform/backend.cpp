// Choosing, installing and reaching the backend; the command line.

#include "platform/backend.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/backend_internal.h"

namespace {

// Owns the one backend in use; it is empty before the first install and after StopBackend.
std::unique_ptr<Backend> g_backend;

constexpr const char* kUsage =
    "usage: gzr [--user] [--headless] [--script FILE] [--shots DIR] [--date YYYY-MM-DD]\n"
    "           [--pdf-dir DIR]";
constexpr const char* kOptionLines =
    "  --user       run in your own installation, made with the demo season the first time\n"
    "               ($XDG_DATA_HOME/gzr, else ~/.local/share/gzr); else in the current folder\n"
    "  --headless   run without a window, on the input of the script\n"
    "  --script     take the input from FILE, one action a line\n"
    "  --shots      the folder where the script's shot lines save their PNG files\n"
    "  --date       use this date in place of the system's\n"
    "  --pdf-dir    save the printed reports as PDF files in DIR instead of printing them\n"
    "               (also set by the environment variable GZR_PDF_DIR)\n"
    "  --help, -h   show this help and end\n"
    "  --version    show the version and end\n";

bool ReadDigits(std::string_view text, int& value) {
  if (text.empty()) return false;
  // std::from_chars would accept a minus sign, so each character is checked first. A number too
  // large for an int still fails through `ec`.
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// 2024 and 2000 are leap years, 1900 is not.
bool LeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Ends the process with status 1. std::exit does not unwind the stack, so the callers' local
// objects are not destroyed.
[[noreturn]] void StopOnSetupError(const std::string& message) {
  std::fprintf(stderr, "gzr: %s\n", message.c_str());
  std::fflush(stderr);
  std::exit(1);
}

}  // namespace

bool ParseDate(std::string_view text, Date& date) {
  // The length is checked first, which keeps the two index reads and the substr calls below within
  // the text.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  Date parsed;
  if (!ReadDigits(text.substr(0, 4), parsed.year) || !ReadDigits(text.substr(5, 2), parsed.month) ||
      !ReadDigits(text.substr(8, 2), parsed.day)) {
    return false;
  }
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be checked before it indexes kDays.
  if (parsed.year < 1 || parsed.month < 1 || parsed.month > 12 || parsed.day < 1) return false;
  // 2024-02-29 passes with 28 + 1 days, and 2023-02-29 is refused. `date` is written only after
  // this, so a failed parse leaves it as it was.
  const int days = kDays[parsed.month - 1] + (parsed.month == 2 && LeapYear(parsed.year) ? 1 : 0);
  if (parsed.day > days) return false;
  date = parsed;
  return true;
}

Date TodayOrSetting(const Date& setting) {
  // Year 0 means that no date was set; ParseDate refuses year 0, so a parsed date cannot be
  // mistaken for that.
  if (setting.year != 0) return setting;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become January 2024.
  return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// Fills a local copy and hands it over only when the whole line is good; on failure `options` is
// unchanged and `error` ends with the usage. --help and --version only set flags, so a bad option
// after them still fails. When an option is repeated, its last value counts.
bool ParseBackendOptions(int argc, char** argv, BackendOptions& options, std::string& error) {
  BackendOptions parsed;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    std::string* value = nullptr;
    bool* flag = nullptr;
    if (argument == "--headless") flag = &parsed.headless;
    if (argument == "--user") flag = &parsed.user_installation;
    if (argument == "--help" || argument == "-h") flag = &parsed.help;
    if (argument == "--version") flag = &parsed.version;
    if (flag != nullptr) {
      *flag = true;
      continue;
    }
    if (argument == "--script") value = &parsed.script_path;
    if (argument == "--shots") value = &parsed.shots_dir;
    if (argument == "--date") value = &parsed.date;
    if (argument == "--pdf-dir") value = &parsed.pdf_dir;
    if (value == nullptr) {
      error = "unknown option \"" + std::string(argument) + "\"\n" + kUsage;
      return false;
    }
    // Only a missing or empty value is refused. The next argument is taken as it stands, so
    // "--script --headless" names a script file called "--headless".
    if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
      error = std::string(argument) + " needs a value\n" + kUsage;
      return false;
    }
    *value = argv[++i];
  }
  Date date;
  // Only checks the date; the options keep the text and StartBackend parses it again.
  if (!parsed.date.empty() && !ParseDate(parsed.date, date)) {
    error = "--date " + parsed.date + " is not a date of the form YYYY-MM-DD\n" + kUsage;
    return false;
  }
  options = parsed;
  return true;
}

const char* ProgramHelp() {
  // Static, so the returned pointer stays valid after the call.
  static const std::string help = std::string(kUsage) + "\n" + kOptionLines;
  return help.c_str();
}

// Date, shots folder and script are dealt with before a backend is made. An error in one of them
// ends the process; false comes back only when the maker returns no backend, and the one installed
// before then stays.
bool StartBackend(const BackendOptions& options) {
  Date date;
  if (!options.date.empty() && !ParseDate(options.date, date)) {
    StopOnSetupError("--date " + options.date + " is not a date of the form YYYY-MM-DD");
  }
  if (!options.shots_dir.empty()) {
    std::error_code error;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(options.shots_dir, error);
    if (error) {
      StopOnSetupError("cannot make the shots folder " + options.shots_dir + ": " +
                       error.message());
    }
  }
  std::vector<ScriptAction> actions;
  const bool have_script = !options.script_path.empty();
  if (have_script) {
    std::string error;
    if (!LoadScript(options.script_path, actions, error)) StopOnSetupError(error);
  }
  std::unique_ptr<Backend> backend;
  if (options.headless) {
    backend = MakeScriptBackend(std::move(actions), options, date);
  } else {
    // `have_script` is passed on its own because an empty action list does not tell whether a
    // script was given.
    backend = MakeSdlBackend(std::move(actions), have_script, options, date);
  }
  if (backend == nullptr) return false;
  InstallBackend(std::move(backend));
  return true;
}

void StopBackend() {
  g_backend.reset();
}

// Before StartBackend or after StopBackend this makes a script backend with no actions, so callers
// get a backend in any case. The reference ends with that backend, so it must not be kept across
// StopBackend or InstallBackend.
Backend& CurrentBackend() {
  if (g_backend == nullptr) {
    g_backend = MakeScriptBackend({}, BackendOptions{}, Date{});
  }
  return *g_backend;
}

// Takes ownership and destroys the backend held before. After a null pointer, the next
// CurrentBackend call makes a new one.
void InstallBackend(std::unique_ptr<Backend> backend) {
  g_backend = std::move(backend);
}
