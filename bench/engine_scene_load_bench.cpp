// Loading a 1 MB scene file against parsing the same file with nlohmann::json alone. The loader
// reads the file, parses it and builds every object with its components and scripts, checking each
// value (keys, scripts, fields, paths, sprites, clips, tweens, operations) as it reads it. Target:
// at most twice the time of the parse alone. Tearing down the previous scene is not timed.
// BM_SceneLoadVsParse reports the ratio itself (x_parse), timing both in alternation.
// BM_RealSceneLoadVsParse/<scene>: the same ratio for each scene of the game, each load into a
// fresh world (made untimed) as the game's first scene is, with its limit (x_parse_limit) beside it.
// Beside the ratio of elapsed times, x_parse_cpu is the ratio of the CPU time the thread spent in
// each: on a shared machine a run descheduled in one of the two moves the first, not the second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/ads_sim.h"
#include "platform/script.h"
#include "platform/world.h"
#include "support/synthetic.h"

namespace {

constexpr size_t kBytes = 1 << 20;
constexpr const char* kScene = "Large";

struct Fixture {
  cp::bench::TempDir dir{"chefpop-bench-load"};
  std::string text;
  std::unique_ptr<cp::World> world;
  std::filesystem::path file;
  Fixture() {
    cp::WorldOptions options;
    options.contentDir = cp::bench::WriteContent(dir.path());
    text = cp::bench::LargeScene(kBytes);
    cp::bench::WriteScene(options.contentDir, kScene, text);
    cp::bench::WriteScene(options.contentDir, "Empty", R"({"objects": []})");
    file = options.contentDir / "scenes" / (std::string(kScene) + ".json");
    world = std::make_unique<cp::World>(options);
  }
  bool Load() { return world->LoadSceneNow(kScene); }
  void Clear() { world->LoadSceneNow("Empty"); }
};

// The CPU time this thread has used, in seconds.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Reads the file the way the loader does: one read into a string of the file's size.
std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::string text(std::filesystem::file_size(p), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  return text;
}

void BM_ParseJsonOnly(benchmark::State& state) {
  Fixture fx;
  for (auto _ : state) {
    auto j = nlohmann::json::parse(ReadFile(fx.file));
    benchmark::DoNotOptimize(j);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fx.text.size()));
  state.counters["bytes"] = static_cast<double>(fx.text.size());
}
BENCHMARK(BM_ParseJsonOnly)->Unit(benchmark::kMillisecond);

void BM_SceneLoad(benchmark::State& state) {
  Fixture fx;
  for (auto _ : state) {
    state.PauseTiming();
    fx.Clear();
    state.ResumeTiming();
    if (!fx.Load()) {
      state.SkipWithError("the large scene did not load");
      return;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fx.text.size()));
  state.counters["objects"] = static_cast<double>(fx.world->ObjectCount());
}
BENCHMARK(BM_SceneLoad)->Unit(benchmark::kMillisecond);

// Both in the same iteration, so that a noisy neighbour slows both alike; reports the median ratio.
void BM_SceneLoadVsParse(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Fixture fx;
  std::vector<double> ratios, cpuRatios;
  for (auto _ : state) {
    auto t0 = Clock::now();
    double c0 = ThreadSeconds();
    auto j = nlohmann::json::parse(ReadFile(fx.file));
    benchmark::DoNotOptimize(j);
    double c1 = ThreadSeconds();
    auto t1 = Clock::now();
    state.PauseTiming();
    fx.Clear();
    state.ResumeTiming();
    auto t2 = Clock::now();
    double c2 = ThreadSeconds();
    bool ok = fx.Load();
    double c3 = ThreadSeconds();
    auto t3 = Clock::now();
    if (!ok) {
      state.SkipWithError("the large scene did not load");
      return;
    }
    ratios.push_back(std::chrono::duration<double>(t3 - t2).count() /
                     std::chrono::duration<double>(t1 - t0).count());
    cpuRatios.push_back((c3 - c2) / (c1 - c0));
  }
  state.counters["x_parse"] = Median(ratios);
  state.counters["x_parse_cpu"] = Median(cpuRatios);
}
BENCHMARK(BM_SceneLoadVsParse)->Unit(benchmark::kMillisecond);

void BM_RealSceneLoadVsParse(benchmark::State& state, const std::string& scene) {
  using Clock = std::chrono::steady_clock;
  cp::bench::TempDir data("chefpop-bench-realload");
  cp::WorldOptions options;
  options.contentDir = CHEFPOP_CONTENT_DIR;
  options.dataDir = data.path();
  const std::filesystem::path file = options.contentDir / "scenes" / (scene + ".json");
  std::vector<double> ratios, cpuRatios;
  for (auto _ : state) {
    auto t0 = Clock::now();
    double c0 = ThreadSeconds();
    auto j = nlohmann::json::parse(ReadFile(file));
    benchmark::DoNotOptimize(j);
    double c1 = ThreadSeconds();
    auto t1 = Clock::now();
    state.PauseTiming();
    cp::ClassWideState::ResetAll();
    auto world = std::make_unique<cp::World>(options);
    cp::ads::SimulatedSdks::Of(*world);
    state.ResumeTiming();
    auto t2 = Clock::now();
    double c2 = ThreadSeconds();
    bool ok = world->LoadSceneNow(scene);
    double c3 = ThreadSeconds();
    auto t3 = Clock::now();
    if (!ok) {
      state.SkipWithError(world->LoadError().c_str());
      return;
    }
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
    ratios.push_back(std::chrono::duration<double>(t3 - t2).count() /
                     std::chrono::duration<double>(t1 - t0).count());
    cpuRatios.push_back((c3 - c2) / (c1 - c0));
  }
  state.counters["x_parse"] = Median(ratios);
  state.counters["x_parse_cpu"] = Median(cpuRatios);
  state.counters["x_parse_limit"] = 2;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::vector<std::string> scenes;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(CHEFPOP_CONTENT_DIR) / "scenes"))
    if (entry.path().extension() == ".json") scenes.push_back(entry.path().stem().string());
  std::sort(scenes.begin(), scenes.end());
  for (const std::string& scene : scenes)
    benchmark::RegisterBenchmark(("BM_RealSceneLoadVsParse/" + scene).c_str(), BM_RealSceneLoadVsParse, scene)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(15);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
