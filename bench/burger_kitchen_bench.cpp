// The burger kitchen headless: one frame (update and draw list) of each of its modes while the
// mode is busy, and the whole playthrough script's simulated time against its wall time, beside
// the ice cream kitchen's figures.
//   BM_BurgerModeFrame/<mode>: each iteration loads "BurgerMaking", brings the mode to its busiest
//     moment untimed (the oil pouring into the pan, a knife cut under way, the ketchup squeezed
//     over the stacked burger, the burger bitten five times), then times 60 frames of World::Step
//     plus BuildDrawList; the counter is the time per frame.
//   BM_BurgerPlaythrough: content/scripts/burger.txt from the first scene, as the headless runner
//     plays it; the counter is simulated seconds per wall second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/headless/runner.h"
#include "platform/world.h"

namespace {

class DataDir {
 public:
  DataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "chefpop-bench-burger-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~DataDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  DataDir(const DataDir&) = delete;
  DataDir& operator=(const DataDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::filesystem::path Content() {
  return CHEFPOP_CONTENT_DIR;
}

std::unique_ptr<cp::World> NewWorld(const std::filesystem::path& data) {
  cp::ClassWideState::ResetAll();
  cp::WorldOptions options;
  options.contentDir = Content();
  options.dataDir = data;
  return std::make_unique<cp::World>(options);
}

struct Mode {
  const char* name;
  std::vector<std::string> busy;  // action lines that bring the mode to its busy moment
};

const std::vector<Mode>& Modes() {
  static const std::vector<Mode> modes = {
      {"stove",
       {"hide Canvas/StoveSelection", "show StoveMode", "wait 0.2", "tap StoveMode/OilJar", "wait 1.2"}},
      {"vegetables",
       {"hide Canvas/StoveSelection", "show VegetableMode", "wait 0.2",
        "tap VegetableMode/Stage/Bowl/BowlTomato", "wait 2.5", "tap VegetableMode/Stage/Knife", "wait 0.2"}},
      {"decoration",
       {"hide Canvas/StoveSelection", "show DecorationMode", "wait 0.2", "tap DecorationMode/EndPlate0/Tap",
        "wait 1", "tap DecorationMode/EndPlate1/Tap", "wait 1", "tap DecorationMode/EndPlate2/Tap", "wait 1",
        "tap DecorationMode/EndPlate3/Tap", "wait 1", "tap DecorationMode/EndPlate4/Tap", "wait 1",
        "tap DecorationMode/EndPlate5/Tap", "wait 1", "tap DecorationMode/KetchupBottle/Tap", "wait 1"}},
      {"eating",
       {"hide Canvas/StoveSelection", "show EatMode", "show Canvas/EatPanel", "wait 0.2",
        "tap EatMode/Burger", "tap EatMode/Burger/TopBun", "tap EatMode/Burger/Onion",
        "tap EatMode/Burger/Cheese", "tap EatMode/Burger/Patty"}},
  };
  return modes;
}

void BM_BurgerModeFrame(benchmark::State& state) {
  const Mode& mode = Modes()[static_cast<size_t>(state.range(0))];
  state.SetLabel(mode.name);
  DataDir data;
  constexpr int kFrames = 60;
  std::vector<cp::DrawItem> drawList;
  size_t drawn = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = NewWorld(data.path());
    if (!world->LoadSceneNow("BurgerMaking")) {
      state.SkipWithError("the burger kitchen did not load");
      return;
    }
    world->Step(1.0f / 60);
    cp::ActionRunner runner(*world, {});
    for (const std::string& line : mode.busy)
      if (!runner.Run(line, mode.name)) {
        state.SkipWithError(runner.Error().c_str());
        return;
      }
    state.ResumeTiming();
    for (int f = 0; f < kFrames; ++f) {
      world->Step(1.0f / 60);
      cp::BuildDrawList(*world, drawList);
    }
    state.PauseTiming();
    drawn = drawList.size();
    if (world->trace().FaultCount() > 0) state.SkipWithError("the mode reported a fault");
    world.reset();
    state.ResumeTiming();
  }
  state.counters["frame"] = benchmark::Counter(
      kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["drawn"] = static_cast<double>(drawn);
}

void BM_BurgerPlaythrough(benchmark::State& state) {
  const std::filesystem::path script = Content() / "scripts" / "burger.txt";
  double simulated = 0, wall = 0;
  for (auto _ : state) {
    DataDir data;
    auto world = NewWorld(data.path());
    auto start = std::chrono::steady_clock::now();
    if (!world->LoadSceneNow("Splash")) {
      state.SkipWithError("the first scene did not load");
      return;
    }
    cp::ActionRunner runner(*world, {});
    bool ok = runner.RunFile(script.string());
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    simulated += world->Time();
    if (!ok) {
      state.SkipWithError(runner.Error().c_str());
      return;
    }
  }
  state.counters["x_real_time"] = simulated / wall;
  state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  auto* frame = benchmark::RegisterBenchmark("BM_BurgerModeFrame", BM_BurgerModeFrame);
  for (size_t i = 0; i < Modes().size(); ++i) frame->Arg(static_cast<int64_t>(i));
  frame->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_BurgerPlaythrough", BM_BurgerPlaythrough)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
