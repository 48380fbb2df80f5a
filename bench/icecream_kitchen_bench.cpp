// The ice cream kitchen headless: one frame (update and draw list) of each of its modes while the
// mode is busy, and the whole playthrough script's simulated time against its wall time.
//   BM_IceCreamModeFrame/<mode>: each iteration loads "03_IceCreamMaking", brings the mode to its
//     busiest moment (a cut under way, the beater held, the countdown running, a cable held after three
//     wires joined, the batter pouring while the machine runs, a bitten cone) untimed, then
//     times 60 frames of World::Step plus BuildDrawList; the counter is the time per frame.
//   BM_IceCreamPlaythrough: content/scripts/icecream.txt from the first scene, as the headless
//     runner plays it; the counter is simulated seconds per wall second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/headless/runner.h"
#include "platform/object.h"
#include "platform/settings.h"
#include "platform/world.h"
#include "shell/state/keys.h"

namespace {

// A fresh folder for stored settings, removed at the end.
class DataDir {
 public:
  DataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "chefpop-bench-icecream-XXXXXX").string();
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

void Call(cp::World& w, const std::string& path, const std::string& op, const cp::Value& arg = {}) {
  w.FindPath(path)->Call(op, arg);
}

void Show(cp::World& w, const std::string& root) {
  w.FindPath("FruitCuttingMode")->SetActive(false);
  w.FindPath(root)->SetActive(true);
  Run(w, 0.1);
}

void Tap(cp::World& w, cp::Vec3 at) {
  w.input().Press(w.camera().WorldToScreen(at));
  w.Step(1.0f / 60);
  w.input().Release(w.camera().WorldToScreen(at));
  w.Step(1.0f / 60);
}

void Drag(cp::World& w, cp::Vec3 from, cp::Vec3 to) {
  w.input().Press(w.camera().WorldToScreen(from));
  w.Step(1.0f / 60);
  for (int i = 1; i <= 10; ++i) {
    w.input().MoveTo(w.camera().WorldToScreen(from + (to - from) * (i / 10.0f)));
    w.Step(1.0f / 60);
  }
  w.input().Release(w.camera().WorldToScreen(to));
  w.Step(1.0f / 60);
}

// How each mode is brought to its busiest moment after the scene has loaded.
struct Mode {
  const char* name;
  std::function<void(cp::World&)> busy;
};

const std::vector<Mode>& Modes() {
  static const std::vector<Mode> modes = {
      {"fruit_cutting",
       [](cp::World& w) {
         Run(w, 1.0);
         Call(w, "FruitCuttingMode/LeftRack/Fruit_mango", "RewarVideoAdButtonClicked_FruitSelection");
         Run(w, 1.0);
         Call(w, "FruitCuttingMode", "Item_1_Dragged");
         Run(w, 0.6);  // the knife chops and the pieces fly with their juice
       }},
      {"mixing",
       [](cp::World& w) {
         w.settings().SetInt(keys::CurrentBeaterSelected_IceCream, 1);
         Show(w, "MixingMode");
         Call(w, "MixingMode", "SetCurrentBeater_ForMixingMode");
         Call(w, "MixingMode", "BeaterButtonClicked");  // held: bowl, blades, shake, machine sound
         Run(w, 0.5);
       }},
      {"freezing",
       [](cp::World& w) {
         Show(w, "FreezingMode");
         Call(w, "FreezingMode", "Item_1_Dragged");
         Run(w, 1.2);
         Call(w, "FreezingMode", "Freezer_OnButtonClicked");  // the countdown ticks
         Run(w, 0.5);
       }},
      {"wire_connection",
       [](cp::World& w) {
         Show(w, "WireConnectionMode");
         Run(w, 0.6);
         for (int wire = 1; wire <= 3; ++wire) {
           cp::Obj end = w.FindPath("WireConnectionMode/WirePopup/End" + std::to_string(wire));
           Drag(w, end->Position(),
                w.FindPath("WireConnectionMode/WirePopup/Zone" + std::to_string(wire == 3 ? 4 : wire + 5))
                    ->Position());
         }
         // The last cable held over the board: it follows the finger and is tested against the zones.
         w.input().Press(
             w.camera().WorldToScreen(w.FindPath("WireConnectionMode/WirePopup/End0")->Position()));
         w.input().MoveTo(w.camera().WorldToScreen({0, 0, 0}));
         Run(w, 0.1);
       }},
      {"pouring",
       [](cp::World& w) {
         Show(w, "PouringMode");
         Call(w, "PouringMode", "Item_1_Dragged");
         Run(w, 0.8);                                // the batter pours
         Call(w, "PouringMode", "OnButtonClicked");  // and the machine shakes and hums under its clock
         Run(w, 0.5);
       }},
      {"decoration",
       [](cp::World& w) {
         Show(w, "DecorationMode");
         const std::string buttons = "DecorationMode/ToppingArea/";
         for (const char* kind : {"Chocolate", "Sprinkles", "Fruit", "Candies"}) {
           std::string name = kind;
           Call(w, buttons + name + "Popup/ShopBG/Buttons/" + name + "Topping2",
                name == "Chocolate" || name == "Sprinkles" ? "WithoutAdsItemSelected" : "WithoutAd");
         }
         Call(w, "DecorationMode", "NextButtonClicked_DecorationMode");
         Run(w, 1.0);
         // Bitten all over, the sparkles of the cone's arrival still flying.
         for (int i = 1; i <= 5; ++i)
           Tap(w, w.FindPath("DecorationMode/TapToEat/BiteSpot" + std::to_string(i))->Position());
       }},
  };
  return modes;
}

void BM_IceCreamModeFrame(benchmark::State& state) {
  const Mode& mode = Modes()[static_cast<size_t>(state.range(0))];
  state.SetLabel(mode.name);
  DataDir data;
  constexpr int kFrames = 60;
  std::vector<cp::DrawItem> drawList;
  size_t drawn = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = NewWorld(data.path());
    if (!world->LoadSceneNow("03_IceCreamMaking")) {
      state.SkipWithError("the ice cream kitchen did not load");
      return;
    }
    world->Step(1.0f / 60);
    mode.busy(*world);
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

void BM_IceCreamPlaythrough(benchmark::State& state) {
  const std::filesystem::path script = Content() / "scripts" / "icecream.txt";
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
  auto* frame = benchmark::RegisterBenchmark("BM_IceCreamModeFrame", BM_IceCreamModeFrame);
  for (size_t i = 0; i < Modes().size(); ++i) frame->Arg(static_cast<int64_t>(i));
  frame->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_IceCreamPlaythrough", BM_IceCreamPlaythrough)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
