// The ice cream shop headless: one frame (update and draw list) of each of its screens while the
// screen is busy, and the whole playthrough script's simulated time against its wall time, beside
// the other scenes' benchmarks.
//   BM_IceCreamShopScreenFrame/<screen>: each iteration loads "09_IceCreamShopping", brings the
//     screen to its busiest moment (a rotten fruit dropping into the bin under its dust cloud, a
//     fresh fruit held over the basket while another fills its outline, a good held over the
//     trolley with the page's icons shrinking, a wire end held while a wire joins, the display
//     counting under a good on the scale, a scanned good sliding into the bag, a piece of money
//     held over the rack) untimed, then times 60 frames of World::Step plus BuildDrawList; the
//     counter is the time per frame.
//   BM_IceCreamShopPlaythrough: content/scripts/icecream_shop.txt from the first scene to the ice
//     cream kitchen, as the headless runner plays it; the counter is simulated seconds per wall
//     second.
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
#include "platform/world.h"

namespace {

// A fresh folder for stored settings, removed at the end.
class DataDir {
 public:
  DataDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "chefpop-bench-icecream-shop-XXXXXX").string();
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

void Open(cp::World& w, const std::string& root) {
  w.FindPath("IceCreamShopping")->SetActive(false);
  w.FindPath(root)->SetActive(true);
  Run(w, 0.2);
}

cp::Vec3 At(cp::World& w, const std::string& path) {
  return w.FindPath(path)->Position();
}

// Presses on `from` and moves the finger to `to` without letting go.
void Hold(cp::World& w, cp::Vec3 from, cp::Vec3 to) {
  w.input().Press(w.camera().WorldToScreen(from));
  w.Step(1.0f / 60);
  for (int i = 1; i <= 10; ++i) {
    w.input().MoveTo(w.camera().WorldToScreen(from + (to - from) * (i / 10.0f)));
    w.Step(1.0f / 60);
  }
}

// How each screen is brought to its busiest moment after the scene has loaded.
struct Screen {
  const char* name;
  std::function<void(cp::World&)> busy;
};

const std::vector<Screen>& Screens() {
  static const std::string counter = "IceCreamShopping", bin = counter + "/Dustbin/BinZone",
                           trolley = "CharacterShopping", zone = trolley + "/Trolly/TrollyBody/TrollyZone",
                           wires = "WireConnection_WeightMode/WirePopup";
  static const std::vector<Screen> screens = {
      {"counter",
       [](cp::World& w) {
         Run(w, 0.7);
         Drag(w, At(w, counter + "/RottenFruits/RottenApple"), At(w, bin));
         Hold(w, At(w, counter + "/RottenFruits/RottenBanana"), At(w, bin) + cp::Vec3{2, 1, 0});
       }},
      {"basket",
       [](cp::World& w) {
         w.FindPath(counter + "/Basket")->SetActive(true);
         Run(w, 0.8);
         cp::Vec3 outline = At(w, counter + "/Basket/Outlines/Outline1");
         Drag(w, At(w, counter + "/FreshFruits/FreshFruit1"), outline + cp::Vec3{0, 2.5f, 0});
         Hold(w, At(w, counter + "/FreshFruits/FreshFruit2"), outline + cp::Vec3{0, 2.5f, 0});
       }},
      {"trolley",
       [](cp::World& w) {
         Open(w, trolley);
         Run(w, 1.5);
         for (const char* good : {"Milk", "Butter", "EggsBasket1", "Flour"})
           Drag(w, At(w, trolley + "/Shelves/" + good), At(w, zone));
         Run(w, 0.1);  // the page's icons shrink, the customer hops, the sparkles fly
         Hold(w, At(w, trolley + "/Shelves/Sugar"), At(w, zone) + cp::Vec3{-2, 1, 0});
       }},
      {"wires",
       [](cp::World& w) {
         Open(w, "WireConnection_WeightMode");
         Run(w, 0.5);
         Drag(w, At(w, wires + "/End0"), At(w, wires + "/Zone5"));
         Hold(w, At(w, wires + "/End1"), At(w, wires + "/Zone4"));
       }},
      {"weighing",
       [](cp::World& w) {
         Open(w, "IceCream_WeightMode");
         Drag(w, At(w, "IceCream_WeightMode/Goods/WeighFlour"), At(w, "IceCream_WeightMode/Scale/ScaleZone"));
         Run(w, 0.6);  // on the plate, the display counting up
       }},
      {"checkout",
       [](cp::World& w) {
         Open(w, "IceCream_PaymentMode");
         Drag(w, At(w, "IceCream_PaymentMode/Goods/DragItem_1"),
              At(w, "IceCream_PaymentMode/Scanner/ScanZone"));
         Run(w, 0.1);  // the light flashes, the good slides into the bag
       }},
      {"cash_count",
       [](cp::World& w) {
         Open(w, "CashCount");
         for (int k = 1; k <= 3; ++k)
           Drag(w, At(w, "CashCount/Cash" + std::to_string(k)),
                At(w, "CashCount/Rack/Place" + std::to_string(k)));
         Hold(w, At(w, "CashCount/Cash4"), At(w, "CashCount/Rack/Place5"));
       }},
  };
  return screens;
}

void BM_IceCreamShopScreenFrame(benchmark::State& state) {
  const Screen& screen = Screens()[static_cast<size_t>(state.range(0))];
  state.SetLabel(screen.name);
  DataDir data;
  constexpr int kFrames = 60;
  std::vector<cp::DrawItem> drawList;
  size_t drawn = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = NewWorld(data.path());
    if (!world->LoadSceneNow("09_IceCreamShopping")) {
      state.SkipWithError("the ice cream shop did not load");
      return;
    }
    world->Step(1.0f / 60);
    screen.busy(*world);
    state.ResumeTiming();
    for (int f = 0; f < kFrames; ++f) {
      world->Step(1.0f / 60);
      cp::BuildDrawList(*world, drawList);
    }
    state.PauseTiming();
    drawn = drawList.size();
    if (world->trace().FaultCount() > 0) state.SkipWithError("the screen reported a fault");
    world.reset();
    state.ResumeTiming();
  }
  state.counters["frame"] = benchmark::Counter(
      kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["drawn"] = static_cast<double>(drawn);
}

void BM_IceCreamShopPlaythrough(benchmark::State& state) {
  const std::filesystem::path script = Content() / "scripts" / "icecream_shop.txt";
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
  auto* frame = benchmark::RegisterBenchmark("BM_IceCreamShopScreenFrame", BM_IceCreamShopScreenFrame);
  for (size_t i = 0; i < Screens().size(); ++i) frame->Arg(static_cast<int64_t>(i));
  frame->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_IceCreamShopPlaythrough", BM_IceCreamShopPlaythrough)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
