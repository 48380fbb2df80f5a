// The pizza kitchen headless: one frame (update and draw list) of each of its modes while the
// mode is busy, a frame of the pizza after 10,000 bites, and the playthrough script's simulated
// time against its wall time.
//   BM_PizzaModeFrame/<mode>: each iteration loads "PizzaMakingMode", brings the mode to its busy
//     moment (the mixture kneaded under the finger, the sauce pouring on the lit stove, sauce being
//     rubbed onto the scratch surface, a topping bowl tipping over the pizza, the oven baking under
//     its clock) untimed, then times 60 frames of World::Step plus BuildDrawList.
//   BM_PizzaBitten: the served pizza bitten 10,000 times all over (untimed), then 60 frames timed;
//     the counters are the time per frame and the bite marks kept.
//   BM_PizzaPlaythrough: content/scripts/pizza.txt from the first scene, as the headless runner
//     plays it; the counter is simulated seconds per wall second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/headless/runner.h"
#include "platform/object.h"
#include "platform/world.h"

namespace {

// A fresh folder for stored settings, removed at the end.
class DataDir {
 public:
  DataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "chefpop-bench-pizza-XXXXXX").string();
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

void Run(cp::World& w, double seconds) {
  for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) w.Step(1.0f / 60);
}

void Call(cp::World& w, const std::string& path, const std::string& op) {
  w.FindPath(path)->Call(op);
}

void Show(cp::World& w, const std::string& root) {
  w.FindPath("DoughMode")->SetActive(false);
  w.FindPath(root)->SetActive(true);
  Run(w, 0.1);
}

cp::Vec2 ScreenOf(cp::World& w, const std::string& path) {
  return w.ScreenPositionOf(*w.FindPath(path));
}

struct Mode {
  const char* name;
  std::function<void(cp::World&)> busy;
};

const std::vector<Mode>& Modes() {
  static const std::vector<Mode> modes = {
      {"dough",
       [](cp::World& w) {
         for (const char* item :
              {"DoughMode/Flour", "DoughMode/OilJar", "DoughMode/WaterJug", "DoughMode/Salt"})
           w.FindPath(item)->SetActive(false);
         w.FindPath("Canvas/DoughKnead")->SetActive(true);
         Run(w, 0.1);
         w.input().Press(ScreenOf(w, "Canvas/DoughKnead/Mixture"));  // kneading, humming, vibrating
         Run(w, 1.0);
       }},
      {"stove",
       [](cp::World& w) {
         Show(w, "StoveMode");
         Run(w, 1.1);
         Call(w, "StoveMode", "stovesound");
         w.FindPath("StoveMode/Burner")->SetActive(true);
         w.FindPath("StoveMode/KtchpBotel")->SetActive(true);
         w.FindPath("StoveMode/KtchpBotel")->Need<cp::Animator>().SetEnabled(true);
         Run(w, 1.0);  // the sauce pours into the pan on the lit burner
       }},
      {"sauce",
       [](cp::World& w) {
         Show(w, "SauceTopping");
         Run(w, 1.1);
         Call(w, "SauceTopping/DoughRoot", "OffAnimMat");
         cp::Vec2 at = ScreenOf(w, "SauceTopping/DoughRoot/Scratch");
         w.input().Press(at);
         for (int i = 0; i < 30; ++i) {  // rubbing about the dough
           w.input().MoveTo(
               {at.x + static_cast<float>((i * 47) % 300) - 150, at.y + static_cast<float>(i % 7) * 20});
           w.Step(1.0f / 60);
         }
       }},
      {"toppings",
       [](cp::World& w) {
         Show(w, "VegetablesTopping");
         w.FindPath("VegetablesTopping/Topping_0")->Need<cp::Animator>().SetEnabled(true);
         Run(w, 0.8);
       }},
      {"oven",
       [](cp::World& w) {
         Show(w, "OvenMode");
         Run(w, 1.1);
         w.FindPath("OvenMode")->Need<cp::Animator>().Play("Bake", true);
         Run(w, 1.6);  // baking: the glow, the clock turning and ticking
       }},
  };
  return modes;
}

bool Load(benchmark::State& state, cp::World& w) {
  if (w.LoadSceneNow("PizzaMakingMode")) {
    w.Step(1.0f / 60);
    return true;
  }
  state.SkipWithError("the pizza kitchen did not load");
  return false;
}

void TimeFrames(benchmark::State& state, cp::World& w, std::vector<cp::DrawItem>& drawList, int frames) {
  state.ResumeTiming();
  for (int f = 0; f < frames; ++f) {
    w.Step(1.0f / 60);
    cp::BuildDrawList(w, drawList);
  }
  state.PauseTiming();
}

void BM_PizzaModeFrame(benchmark::State& state) {
  const Mode& mode = Modes()[static_cast<size_t>(state.range(0))];
  state.SetLabel(mode.name);
  DataDir data;
  constexpr int kFrames = 60;
  std::vector<cp::DrawItem> drawList;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = NewWorld(data.path());
    if (!Load(state, *world)) return;
    mode.busy(*world);
    TimeFrames(state, *world, drawList, kFrames);
    if (world->trace().FaultCount() > 0) state.SkipWithError("the mode reported a fault");
    world.reset();
    state.ResumeTiming();
  }
  state.counters["frame"] = benchmark::Counter(
      kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["drawn"] = static_cast<double>(drawList.size());
}

void BM_PizzaBitten(benchmark::State& state) {
  DataDir data;
  constexpr int kFrames = 60, kBites = 10000;
  std::vector<cp::DrawItem> drawList;
  int marks = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = NewWorld(data.path());
    if (!Load(state, *world)) return;
    Show(*world, "EatingMode");
    cp::Vec2 c = ScreenOf(*world, "EatingMode/ServedPizza");
    for (int i = 0; i < kBites; ++i) {
      cp::Vec2 at{c.x + static_cast<float>((i * 37) % 400) - 200,
                  c.y + static_cast<float>((i * 91) % 400) - 200};
      world->input().Press(at);
      world->Step(1.0f / 60);
      world->input().Release(at);
      world->Step(1.0f / 60);
    }
    marks = world->FindPath("EatingMode/ServedPizza")->ChildCount();
    TimeFrames(state, *world, drawList, kFrames);
    world.reset();
    state.ResumeTiming();
  }
  state.counters["frame"] = benchmark::Counter(
      kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["marks"] = marks;
}

void BM_PizzaPlaythrough(benchmark::State& state) {
  const std::filesystem::path script = Content() / "scripts" / "pizza.txt";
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
  auto* frame = benchmark::RegisterBenchmark("BM_PizzaModeFrame", BM_PizzaModeFrame);
  for (size_t i = 0; i < Modes().size(); ++i) frame->Arg(static_cast<int64_t>(i));
  frame->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_PizzaBitten", BM_PizzaBitten)
      ->Unit(benchmark::kMicrosecond)
      ->Iterations(2);
  benchmark::RegisterBenchmark("BM_PizzaPlaythrough", BM_PizzaPlaythrough)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
