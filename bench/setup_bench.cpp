// How long the installer takes to make its files in memory.

#include <benchmark/benchmark.h>

#include "setup/demo_internal.h"
#include "setup/pictures.h"
#include "setup/setup.h"

// Every pass gets the same arguments, so the passes repeat identical work. DoNotOptimize keeps the
// unused result from being optimised away along with the call.
static void BM_EmptyInstallation(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(BuildInstallation(2023, false, 1));
}
BENCHMARK(BM_EmptyInstallation)->Unit(benchmark::kMillisecond);

// The seed grows by one each pass (1, 2, 3 and so on), so the time is an average over differently
// seeded installations, not the cost of one.
static void BM_DemoInstallation(benchmark::State& state) {
  std::uint64_t seed = 1;
  for (auto _ : state) benchmark::DoNotOptimize(BuildInstallation(2023, true, seed++));
}
BENCHMARK(BM_DemoInstallation)->Unit(benchmark::kMillisecond);

static void BM_DemoSeasonOnly(benchmark::State& state) {
  std::uint64_t seed = 1;
  for (auto _ : state) benchmark::DoNotOptimize(MakeDemoSeason(kClassicLeague, 2023, seed++));
}
BENCHMARK(BM_DemoSeasonOnly)->Unit(benchmark::kMillisecond);

static void BM_ModernDemoSeasonOnly(benchmark::State& state) {
  std::uint64_t seed = 1;
  for (auto _ : state) benchmark::DoNotOptimize(MakeDemoSeason(kModernLeague, 2023, seed++));
}
BENCHMARK(BM_ModernDemoSeasonOnly)->Unit(benchmark::kMillisecond);

// Making the picture and encoding it both happen inside the loop, so the time covers the two
// together.
static void BM_TitlePicture(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(EncodeBitmap4(TitlePicture(), kPicturePalette));
}
BENCHMARK(BM_TitlePicture)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
