// Timings of gzr-data backtest: 25 made-up modern seasons replayed, alone and
// with a sweep of 21 strength factors, beside its floor: reading and parsing
// the two input files.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/csv.h"
#include "exchange/exchange.h"

namespace {

#if defined(GZR_BACKTEST_GAMES)

void Backtest(benchmark::State& state, std::vector<std::string_view> arguments) {
  for (auto _ : state) {
    std::ostringstream out;
    std::ostringstream err;
    if (RunData(arguments, out, err) != kDataOk) state.SkipWithError(err.str().c_str());
  }
}

void BM_BacktestTwentyFiveSeasons(benchmark::State& state) {
  Backtest(state, {"backtest", "--seasons", "2000-2024", GZR_BACKTEST_GAMES, GZR_BACKTEST_STATS});
}
BENCHMARK(BM_BacktestTwentyFiveSeasons)->Unit(benchmark::kMillisecond);

void BM_BacktestTwentyFiveSeasonsAndFactors50To250(benchmark::State& state) {
  Backtest(state, {"backtest", "--seasons", "2000-2024", "--factors", "50-250", GZR_BACKTEST_GAMES,
                   GZR_BACKTEST_STATS});
}
BENCHMARK(BM_BacktestTwentyFiveSeasonsAndFactors50To250)->Unit(benchmark::kMillisecond);

// The floor: the two files read and parsed as CSV, nothing more.
void BM_BacktestFloorReadTheInputs(benchmark::State& state) {
  for (auto _ : state) {
    for (const char* path : {GZR_BACKTEST_GAMES, GZR_BACKTEST_STATS}) {
      std::ifstream in(path, std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      benchmark::DoNotOptimize(ParseCsv(text.str()).rows.size());
    }
  }
}
BENCHMARK(BM_BacktestFloorReadTheInputs)->Unit(benchmark::kMillisecond);

#endif

}  // namespace

BENCHMARK_MAIN();
