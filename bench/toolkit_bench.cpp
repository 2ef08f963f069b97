// Drawing costs of the toolkit: a message box opened and closed, and a game
// board of 15 rows of panels with text and 30 logos read from a library.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/backend.h"
#include "platform/framebuffer.h"
#include "toolkit/graph_text.h"
#include "toolkit/toolkit.h"
#include "toolkit/toolkit_internal.h"

namespace {

// A folder of its own under the temporary folder, removed at the end.
struct BenchDir {
  BenchDir() {
    path =
        std::filesystem::temp_directory_path() / ("gzr_toolkit_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
  }
  ~BenchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::string File(const char* name) const { return (path / name).string(); }
  std::filesystem::path path;
};

void WriteFile(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return;
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

// 30 logos of 44 x 32 in all 16 colours, CR LF lines as the installer writes.
std::string TeamsLibrary() {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (int team = 1; team <= 30; ++team) {
    for (int row = 0; row < kIconRows; ++row) {
      for (int x = 0; x < 44; ++x) text += kDigits[(team + row / 4 + x / 6) % 16];
      text += "\r\n";
    }
  }
  return text;
}

const BenchDir& Dir() {
  static BenchDir dir;
  return dir;
}

void BM_GameBoard(benchmark::State& state) {
  const std::string library = Dir().File("teams.lib");
  WriteFile(library, TeamsLibrary());
  InitGraph();
  for (auto _ : state) {
    ClearViewPort();
    SetTextStyle(SmallFont, HorizDir, 1);
    SetUserCharSize(7, 6, 5, 4);
    SetColor(Colour::Black);
    for (int slot = 1; slot <= 15; ++slot) {
      const int y = 30 * slot;
      RaisedPanel(0, y, 28, 639, Colour::LightGrey);
      DrawIcon(library, 2, y, 2 * slot - 1);
      OutTextXY(47, y + 2, "Home Team");
      DrawIcon(library, 320, y, 2 * slot);
      OutTextXY(365, y + 2, "Visiting Team");
      OutTextXY(560, y + 2, "03.5");
    }
    benchmark::DoNotOptimize(Screen().pixels.data());
  }
}
BENCHMARK(BM_GameBoard)->Unit(benchmark::kMicrosecond);

const char kNoGames[] =
    "There are no games entered for week 5.  Press any KEY or click either mouse BUTTON to "
    "continue.";

// The box without its wait: layout, saving the rectangle, drawing, restoring.
void BM_MessageBoxDrawAndRestore(benchmark::State& state) {
  const std::string library = Dir().File("general.lib");
  WriteFile(library, TeamsLibrary());
  InitGraph();
  BindStandardToGraphics();
  for (auto _ : state) {
    const GraphicsStateSaver saver;
    const MessageLayout layout = LayoutMessageBox("ERROR", "5", kNoGames);
    const SavedImage under = GetImage(200, 200, 200 + kSavedWidth, 200 + kSavedHeight);
    DrawMessageBox(200, 200, layout, library, "5", BoxInput::Notice);
    PutImage(200, 200, under, NormalPut);
    benchmark::DoNotOptimize(Screen().pixels.data());
  }
  BindStandardToConsole();
}
BENCHMARK(BM_MessageBoxDrawAndRestore)->Unit(benchmark::kMicrosecond);

// The whole notice, dismissed by a scripted key: a reading of the pointer
// and of the keyboard take one script line each.
constexpr int kScriptedBoxes = 2000;

void BM_MessageBoxNoticeScripted(benchmark::State& state) {
  const std::string library = Dir().File("general.lib");
  WriteFile(library, TeamsLibrary());
  std::string script;
  for (int i = 0; i < 2 * kScriptedBoxes + 2; ++i) script += "key x\n";
  WriteFile(Dir().File("keys.txt"), script);
  BackendOptions options;
  options.headless = true;
  options.script_path = Dir().File("keys.txt");
  if (!StartBackend(options)) {
    state.SkipWithError("no scripted backend");
    return;
  }
  InitGraph();
  std::string answer;
  for (auto _ : state) {
    MessageBox(answer, 200, 200, library, "ERROR", "5", kNoGames, BoxInput::Notice);
  }
  StopBackend();
}
BENCHMARK(BM_MessageBoxNoticeScripted)->Iterations(kScriptedBoxes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
