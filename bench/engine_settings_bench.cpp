// Stored settings on a real SQLite file in a temp folder: one write, reported as the median and 95th
// percentile of the individual write times, as the game's thread sees it (SetInt: the value is
// queued for the writer thread; /0) and committed to the file before it returns (SetInt then
// Commit; /1), and opening a store that holds 1,000 keys (every value is read into memory when the
// store opens).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/settings.h"
#include "support/synthetic.h"

namespace {

using Clock = std::chrono::steady_clock;

void Quiet(const std::string&) {}

double Percentile(std::vector<double>& v, double p) {
  std::sort(v.begin(), v.end());
  size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[i];
}

// Writes cycle over a few dozen keys with changing values, as a game does (stars, unlocks, volume).
void BM_SettingWrite(benchmark::State& state) {
  cp::bench::TempDir dir("chefpop-bench-settings");
  cp::Settings settings(dir.path(), Quiet);
  if (!settings.IsPersistent()) {
    state.SkipWithError("no settings file could be opened");
    return;
  }
  std::vector<std::string> keys;
  for (int k = 0; k < 40; ++k) keys.push_back("bench.key." + std::to_string(k));
  std::vector<double> micros;
  micros.reserve(1 << 16);
  int i = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    settings.SetInt(keys[i % keys.size()], i);
    if (state.range(0)) settings.Commit();
    auto t1 = Clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    ++i;
  }
  state.counters["p50_us"] = Percentile(micros, 0.50);
  state.counters["p95_us"] = Percentile(micros, 0.95);
}
BENCHMARK(BM_SettingWrite)->Arg(0)->Arg(1)->Iterations(20000)->Unit(benchmark::kMicrosecond);

void BM_OpenWithKeys(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  cp::bench::TempDir dir("chefpop-bench-settings");
  {
    cp::Settings fill(dir.path(), Quiet);
    for (int k = 0; k < n; ++k) fill.SetInt("progress.level." + std::to_string(k), k * 7);
  }
  for (auto _ : state) {
    auto settings = std::make_unique<cp::Settings>(dir.path(), Quiet);
    benchmark::DoNotOptimize(settings->GetInt("progress.level.0"));
    state.PauseTiming();
    if (settings->GetInt("progress.level." + std::to_string(n - 1)) != (n - 1) * 7) {
      state.SkipWithError("the store lost keys");
      break;
    }
    settings.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenWithKeys)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
