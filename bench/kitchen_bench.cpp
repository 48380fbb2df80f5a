// Every scene headless, frame by frame: what a child sees is every frame, so the figures are the
// spread of single frames (World::Step plus BuildDrawList), not a mean. A frame's cost is the main
// thread's CPU time: the wall time adds the simulated ad SDKs' hand-over to their own threads and
// whatever else the machine runs. Frames that load a scene are counted apart (load_max_ms): the
// loading screens cover them.
//   BM_Playthrough/<script>: each action script of content/scripts/ played from its "# start:" scene
//     as ctest plays it, with every frame timed on its own. Counters: p50_us, p99_us and max_us with
//     their limits (p99_limit_us, max_limit_us) in the same row, over_limit (frames above the max
//     limit), wall_max_us, draw_allocs_max (heap allocations of the costliest draw list),
//     step_allocs_p50, allocating_frames (frames whose step or draw list allocated at all), frames,
//     load_max_ms and x_real_time (simulated seconds per wall second).
//   BM_ModeFrame/<scene>:<mode>: the scene loaded and one of its modes brought to its busiest moment
//     untimed (the tables below: each kitchen's and shop's modes, and the shops' family screens),
//     then 60 frames; the time is their mean, the counters as above.
// With CHEFPOP_FRAME_PROBE set, every frame over the max limit (or over CHEFPOP_FRAME_PROBE
// microseconds, when it is a number) is printed to stderr with its number,
// its cost and the trace lines it emitted, so that each spike has a named cause. Under
// `valgrind --tool=callgrind --collect-atstart=no`, CHEFPOP_FRAME_COLLECT=N,M,... collects the
// costs of those frames only (the frame numbers the probe printed), each frame in a file of its own.
// With CHEFPOP_ALLOC_SITES set, the call stacks of the heap allocations made in frames that load no
// scene are printed at exit, most frequent first (see support/alloc_counter.h).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ads_sim.h"
#include "platform/draw.h"
#include "platform/headless/runner.h"
#include "platform/object.h"
#include "platform/settings.h"
#include "platform/world.h"
#include "shell/state/keys.h"
#include "support/alloc_counter.h"
#include "support/synthetic.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kP99LimitUs = 150, kMaxLimitUs = 300;

fs::path Content() {
  return CHEFPOP_CONTENT_DIR;
}

std::unique_ptr<cp::World> NewWorld(const fs::path& data) {
  cp::ClassWideState::ResetAll();
  cp::WorldOptions options;
  options.contentDir = Content();
  options.dataDir = data;
  auto world = std::make_unique<cp::World>(options);
  cp::ads::SimulatedSdks::Of(*world);  // as the game starts
  return world;
}

double ThreadCpuUs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The frames of a run: CPU time and heap allocations of each step and each draw list.
class FrameLog {
 public:
  // Starts keeping the trace lines of each frame of `world` when the probe is asked for.
  void Watch(cp::World& world, const std::string& label) {
    label_ = label;
    if (const char* frames = std::getenv("CHEFPOP_FRAME_COLLECT"); frames && collect_.empty())
      for (const char* p = frames; *p;) {
        char* end = nullptr;
        collect_.push_back(std::strtoull(p, &end, 10));
        p = *end ? end + 1 : end;
      }
    const char* probe = std::getenv("CHEFPOP_FRAME_PROBE");
    if (!probe) return;
    probe_ = true;
    probeUs_ = std::atof(probe) > 0 ? std::atof(probe) : kMaxLimitUs;
    // Lines may come from the simulated SDKs' threads.
    world.trace().OnLine([this](const nlohmann::json& line) {
      std::lock_guard lock(linesMutex_);
      lines_.push_back(line);
    });
  }
  void BeforeStep(const cp::World& world) {
    if (probe_) {
      std::lock_guard lock(linesMutex_);
      lines_.clear();
      getrusage(RUSAGE_THREAD, &usage0_);
    }
    scene_ = world.CurrentSceneDef();
    collecting_ = std::find(collect_.begin(), collect_.end(), world.FrameCount() + 1) != collect_.end();
    if (collecting_) CALLGRIND_TOGGLE_COLLECT;
    cp::bench::RecordSites(true);
    allocs0_ = cp::bench::Allocations();
    wall0_ = Clock::now();
    cpu0_ = ThreadCpuUs();
  }
  void AfterStep(cp::World& world) {
    uint64_t stepAllocs = cp::bench::Allocations() - allocs0_;
    uint64_t drawAllocs0 = cp::bench::Allocations();
    cp::BuildDrawList(world, drawList_);
    double cpu = ThreadCpuUs() - cpu0_;
    double wall = std::chrono::duration<double, std::micro>(Clock::now() - wall0_).count();
    cp::bench::RecordSites(false, world.CurrentSceneDef() == scene_);
    if (collecting_) {
      CALLGRIND_TOGGLE_COLLECT;
      CALLGRIND_DUMP_STATS;  // a file per frame
    }
    if (world.CurrentSceneDef() != scene_) {
      loadMaxUs_ = std::max(loadMaxUs_, cpu);
      return;
    }
    uint64_t drawAllocs = cp::bench::Allocations() - drawAllocs0;
    drawAllocs_ = std::max(drawAllocs_, drawAllocs);
    frameUs_.push_back(cpu);
    wallMaxUs_ = std::max(wallMaxUs_, wall);
    stepAllocs_.push_back(static_cast<double>(stepAllocs));
    if (stepAllocs + drawAllocs > 0) ++allocatingFrames_;
    if (probe_ && cpu > probeUs_) {
      rusage usage{};
      getrusage(RUSAGE_THREAD, &usage);
      std::lock_guard lock(linesMutex_);
      auto us = [](const timeval& a, const timeval& b) {
        return static_cast<double>(a.tv_sec - b.tv_sec) * 1e6 + static_cast<double>(a.tv_usec - b.tv_usec);
      };
      std::fprintf(stderr,
                   "spike %s frame %llu: %.0f us (wall %.0f; user %.0f, system %.0f), %ld page faults, %ld "
                   "context switches, %zu trace lines\n",
                   label_.c_str(), static_cast<unsigned long long>(world.FrameCount()), cpu, wall,
                   us(usage.ru_utime, usage0_.ru_utime), us(usage.ru_stime, usage0_.ru_stime),
                   usage.ru_minflt - usage0_.ru_minflt + usage.ru_majflt - usage0_.ru_majflt,
                   usage.ru_nvcsw - usage0_.ru_nvcsw + usage.ru_nivcsw - usage0_.ru_nivcsw, lines_.size());
      for (const nlohmann::json& line : lines_) std::fprintf(stderr, "  %s\n", line.dump().c_str());
    }
  }
  void Report(benchmark::State& state) {
    if (frameUs_.empty()) return;
    auto at = [](std::vector<double>& v, double q) {
      std::sort(v.begin(), v.end());
      size_t i = static_cast<size_t>(std::ceil(q * static_cast<double>(v.size()))) - 1;
      return v[std::min(i, v.size() - 1)];
    };
    state.counters["p50_us"] = at(frameUs_, 0.50);
    state.counters["p99_us"] = at(frameUs_, 0.99);
    state.counters["max_us"] = frameUs_.back();
    state.counters["p99_limit_us"] = kP99LimitUs;
    state.counters["max_limit_us"] = kMaxLimitUs;
    state.counters["over_limit"] =
        static_cast<double>(frameUs_.end() - std::upper_bound(frameUs_.begin(), frameUs_.end(), kMaxLimitUs));
    state.counters["wall_max_us"] = wallMaxUs_;
    state.counters["load_max_ms"] = loadMaxUs_ / 1000;
    state.counters["draw_allocs_max"] = static_cast<double>(drawAllocs_);
    state.counters["step_allocs_p50"] = at(stepAllocs_, 0.50);
    state.counters["frames"] = static_cast<double>(frameUs_.size());
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames_);
  }
  const std::vector<cp::DrawItem>& DrawList() const { return drawList_; }

 private:
  const cp::SceneDef* scene_ = nullptr;
  Clock::time_point wall0_;
  double cpu0_ = 0, wallMaxUs_ = 0, loadMaxUs_ = 0;
  uint64_t allocs0_ = 0, drawAllocs_ = 0;
  std::vector<double> frameUs_, stepAllocs_;
  std::vector<cp::DrawItem> drawList_;
  bool probe_ = false, collecting_ = false;
  double probeUs_ = kMaxLimitUs;
  uint64_t allocatingFrames_ = 0;
  std::vector<unsigned long long> collect_;
  std::string label_;
  std::mutex linesMutex_;
  std::vector<nlohmann::json> lines_;
  rusage usage0_{};
};

// --- playthroughs ----------------------------------------------------------------------------------

std::string StartScene(const fs::path& script) {
  std::ifstream in(script);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("# start: ", 0) == 0) return line.substr(9, line.find_first_of(" \t\r", 9) - 9);
  return "Splash";
}

void BM_Playthrough(benchmark::State& state, const fs::path& script) {
  FrameLog log;
  double simulated = 0, wall = 0;
  for (auto _ : state) {
    cp::bench::TempDir data("chefpop-bench-play");
    auto world = NewWorld(data.path());
    auto start = Clock::now();
    if (!world->LoadSceneNow(StartScene(script))) {
      state.SkipWithError(world->LoadError().c_str());
      return;
    }
    log.Watch(*world, script.stem().string());
    cp::ActionRunner::Options options;
    options.beforeStep = [&] { log.BeforeStep(*world); };
    options.afterStep = [&] { log.AfterStep(*world); };
    cp::ActionRunner runner(*world, options);
    bool ok = runner.RunFile(script.string());
    wall += std::chrono::duration<double>(Clock::now() - start).count();
    simulated += world->Time();
    if (!ok) {
      state.SkipWithError(runner.Error().c_str());
      return;
    }
  }
  log.Report(state);
  state.counters["x_real_time"] = simulated / wall;
}

// --- the busiest moment of each mode ---------------------------------------------------------------

void Run(cp::World& w, double seconds) {
  for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) w.Step(1.0f / 60);
}

void Call(cp::World& w, const std::string& path, const std::string& op) {
  w.FindPath(path)->Call(op);
}

// Swaps the scene's first mode for another.
void Show(cp::World& w, const std::string& first, const std::string& root) {
  w.FindPath(first)->SetActive(false);
  w.FindPath(root)->SetActive(true);
  Run(w, 0.1);
}

cp::Vec2 ScreenOf(cp::World& w, const std::string& path) {
  return w.ScreenPositionOf(*w.FindPath(path));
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

struct Mode {
  const char* scene;
  const char* name;
  std::function<void(cp::World&)> busy;
};

// A busy moment written as action-script lines.
std::function<void(cp::World&)> Lines(std::vector<std::string> lines) {
  return [lines = std::move(lines)](cp::World& w) {
    cp::ActionRunner runner(w, {});
    for (const std::string& line : lines)
      if (!runner.Run(line, "busy moment")) throw std::runtime_error(runner.Error());
  };
}

const std::vector<Mode>& Modes() {
  static const std::vector<Mode> modes = {
      {"03_IceCreamMaking", "fruit_cutting",
       [](cp::World& w) {
         Run(w, 1.0);
         Call(w, "FruitCuttingMode/LeftRack/Fruit_mango", "RewarVideoAdButtonClicked_FruitSelection");
         Run(w, 1.0);
         Call(w, "FruitCuttingMode", "Item_1_Dragged");
         Run(w, 0.6);  // the knife chops and the pieces fly with their juice
       }},
      {"03_IceCreamMaking", "mixing",
       [](cp::World& w) {
         w.settings().SetInt(keys::CurrentBeaterSelected_IceCream, 1);
         Show(w, "FruitCuttingMode", "MixingMode");
         Call(w, "MixingMode", "SetCurrentBeater_ForMixingMode");
         Call(w, "MixingMode", "BeaterButtonClicked");  // held: bowl, blades, shake, machine sound
         Run(w, 0.5);
       }},
      {"03_IceCreamMaking", "freezing",
       [](cp::World& w) {
         Show(w, "FruitCuttingMode", "FreezingMode");
         Call(w, "FreezingMode", "Item_1_Dragged");
         Run(w, 1.2);
         Call(w, "FreezingMode", "Freezer_OnButtonClicked");  // the countdown ticks
         Run(w, 0.5);
       }},
      {"03_IceCreamMaking", "wire_connection",
       [](cp::World& w) {
         Show(w, "FruitCuttingMode", "WireConnectionMode");
         Run(w, 0.6);
         const std::string popup = "WireConnectionMode/WirePopup/";
         for (int wire = 1; wire <= 3; ++wire)
           Drag(w, w.FindPath(popup + "End" + std::to_string(wire))->Position(),
                w.FindPath(popup + "Zone" + std::to_string(wire == 3 ? 4 : wire + 5))->Position());
         // The last cable held over the board: it follows the finger and is tested against the zones.
         w.input().Press(w.camera().WorldToScreen(w.FindPath(popup + "End0")->Position()));
         w.input().MoveTo(w.camera().WorldToScreen({0, 0, 0}));
         Run(w, 0.1);
       }},
      {"03_IceCreamMaking", "pouring",
       [](cp::World& w) {
         Show(w, "FruitCuttingMode", "PouringMode");
         Call(w, "PouringMode", "Item_1_Dragged");
         Run(w, 0.8);                                // the batter pours
         Call(w, "PouringMode", "OnButtonClicked");  // and the machine shakes and hums under its clock
         Run(w, 0.5);
       }},
      {"03_IceCreamMaking", "decoration",
       [](cp::World& w) {
         Show(w, "FruitCuttingMode", "DecorationMode");
         const std::string buttons = "DecorationMode/ToppingArea/";
         for (std::string name : {"Chocolate", "Sprinkles", "Fruit", "Candies"})
           Call(w, buttons + name + "Popup/ShopBG/Buttons/" + name + "Topping2",
                name == "Chocolate" || name == "Sprinkles" ? "WithoutAdsItemSelected" : "WithoutAd");
         Call(w, "DecorationMode", "NextButtonClicked_DecorationMode");
         Run(w, 1.0);
         // Bitten all over, the sparkles of the cone's arrival still flying.
         for (int i = 1; i <= 5; ++i) {
           cp::Vec3 at = w.FindPath("DecorationMode/TapToEat/BiteSpot" + std::to_string(i))->Position();
           w.input().Press(w.camera().WorldToScreen(at));
           w.Step(1.0f / 60);
           w.input().Release(w.camera().WorldToScreen(at));
           w.Step(1.0f / 60);
         }
       }},
      {"04_CakeMakingMode", "fruit_cutting",
       [](cp::World& w) {
         Run(w, 1.0);
         Call(w, "FruitCuttingMode", "Item_1_Dragged");
         Run(w, 0.6);  // the knife chops and the pieces fly
       }},
      {"04_CakeMakingMode", "mixing",
       [](cp::World& w) {
         Show(w, "FruitCuttingMode", "MixingMode");
         Call(w, "MixingMode", "SetCurrentBeater_ForMixingMode");
         Call(w, "MixingMode", "BeaterButtonClicked");  // held: bowl, blades, shake, machine sound
         Run(w, 0.5);
       }},
      {"04_CakeMakingMode", "shapes",
       [](cp::World& w) {
         Show(w, "FruitCuttingMode", "ShapesMode");
         Run(w, 0.5);
         Call(w, "ShapesMode", "Item_1_Dragged");  // the batter pours into the chosen shape
         Run(w, 1.0);
       }},
      {"04_CakeMakingMode", "baking",
       [](cp::World& w) {
         Show(w, "FruitCuttingMode", "BakingMode");
         Call(w, "BakingMode", "OvenDoor_ButtonClicked");
         Run(w, 0.6);
         Call(w, "BakingMode", "Item_1_Dragged");  // the tin goes into the oven
         Run(w, 1.2);
         // Baking: the sponge rising and fading in behind the flickering glow, the countdown
         // ticking, the hum and a buzz a second.
         Call(w, "BakingMode", "Oven_OnButtonClicked");
         Run(w, 4.0);
       }},
      {"04_CakeMakingMode", "cutting",
       [](cp::World& w) {
         Show(w, "FruitCuttingMode", "CuttingMode");
         Run(w, 0.5);
         Call(w, "CuttingMode", "Item_1_Dragged");
         Run(w, 1.0);
       }},
      {"04_CakeMakingMode", "cream",
       [](cp::World& w) {
         Show(w, "FruitCuttingMode", "CreamMode");
         Run(w, 0.5);
         Call(w, "CreamMode", "Item_1_Dragged");
         Run(w, 1.0);
       }},
      {"04_CakeMakingMode", "topping",
       [](cp::World& w) {
         Show(w, "FruitCuttingMode", "ToppingMode");
         Run(w, 0.5);
         Call(w, "ToppingMode", "Item_1_Dragged");
         Run(w, 1.0);
       }},
      {"04_CakeMakingMode", "decoration",
       [](cp::World& w) {
         Show(w, "FruitCuttingMode", "DecorationMode");
         Run(w, 1.0);
       }},
      {"BurgerMaking", "stove",
       Lines(
           {"hide Canvas/StoveSelection", "show StoveMode", "wait 0.2", "tap StoveMode/OilJar", "wait 1.2"})},
      {"BurgerMaking", "vegetables",
       Lines({"hide Canvas/StoveSelection", "show VegetableMode", "wait 0.2",
              "tap VegetableMode/Stage/Bowl/BowlTomato", "wait 2.5", "tap VegetableMode/Stage/Knife",
              "wait 0.2"})},
      {"BurgerMaking", "decoration",
       Lines({"hide Canvas/StoveSelection", "show DecorationMode", "wait 0.2",
              "tap DecorationMode/EndPlate0/Tap", "wait 1", "tap DecorationMode/EndPlate1/Tap", "wait 1",
              "tap DecorationMode/EndPlate2/Tap", "wait 1", "tap DecorationMode/EndPlate3/Tap", "wait 1",
              "tap DecorationMode/EndPlate4/Tap", "wait 1", "tap DecorationMode/EndPlate5/Tap", "wait 1",
              "tap DecorationMode/KetchupBottle/Tap", "wait 1"})},
      {"BurgerMaking", "eating",
       Lines({"hide Canvas/StoveSelection", "show EatMode", "show Canvas/EatPanel", "wait 0.2",
              "tap EatMode/Burger", "tap EatMode/Burger/TopBun", "tap EatMode/Burger/Onion",
              "tap EatMode/Burger/Cheese", "tap EatMode/Burger/Patty"})},
      {"PizzaMakingMode", "dough",
       [](cp::World& w) {
         for (const char* item :
              {"DoughMode/Flour", "DoughMode/OilJar", "DoughMode/WaterJug", "DoughMode/Salt"})
           w.FindPath(item)->SetActive(false);
         w.FindPath("Canvas/DoughKnead")->SetActive(true);
         Run(w, 0.1);
         w.input().Press(ScreenOf(w, "Canvas/DoughKnead/Mixture"));  // kneading, humming, vibrating
         Run(w, 1.0);
       }},
      {"PizzaMakingMode", "stove",
       [](cp::World& w) {
         Show(w, "DoughMode", "StoveMode");
         Run(w, 1.1);
         Call(w, "StoveMode", "stovesound");
         w.FindPath("StoveMode/Burner")->SetActive(true);
         w.FindPath("StoveMode/KtchpBotel")->SetActive(true);
         w.FindPath("StoveMode/KtchpBotel")->Need<cp::Animator>().SetEnabled(true);
         Run(w, 1.0);  // the sauce pours into the pan on the lit burner
       }},
      {"PizzaMakingMode", "cutting",
       Lines({"hide DoughMode", "show VegetableCutting", "wait 0.2",
              "tap VegetableCutting/Stage/Bowl/BowlTomato", "wait 2.5", "tap VegetableCutting/Stage/Knife",
              "wait 0.2"})},
      {"PizzaMakingMode", "sauce",
       [](cp::World& w) {
         Show(w, "DoughMode", "SauceTopping");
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
      {"PizzaMakingMode", "toppings",
       [](cp::World& w) {
         Show(w, "DoughMode", "VegetablesTopping");
         w.FindPath("VegetablesTopping/Topping_0")->Need<cp::Animator>().SetEnabled(true);
         Run(w, 0.8);
       }},
      {"PizzaMakingMode", "oven",
       [](cp::World& w) {
         Show(w, "DoughMode", "OvenMode");
         Run(w, 1.1);
         w.FindPath("OvenMode")->Need<cp::Animator>().Play("Bake", true);
         Run(w, 1.6);  // baking: the glow, the clock turning and ticking
       }},
      {"PizzaMakingMode", "bitten_10000",
       [](cp::World& w) {
         Show(w, "DoughMode", "EatingMode");
         cp::Vec2 c = ScreenOf(w, "EatingMode/ServedPizza");
         for (int i = 0; i < 10000; ++i) {  // bitten all over; the bite marks are kept
           cp::Vec2 at{c.x + static_cast<float>((i * 37) % 400) - 200,
                       c.y + static_cast<float>((i * 91) % 400) - 200};
           w.input().Press(at);
           w.Step(1.0f / 60);
           w.input().Release(at);
           w.Step(1.0f / 60);
         }
       }},
      {"09_IceCreamShopping", "counter",
       [](cp::World& w) {
         const std::string counter = "IceCreamShopping", bin = counter + "/Dustbin/BinZone";
         Run(w, 0.7);
         Drag(w, At(w, counter + "/RottenFruits/RottenApple"), At(w, bin));
         Hold(w, At(w, counter + "/RottenFruits/RottenBanana"), At(w, bin) + cp::Vec3{2, 1, 0});
       }},
      {"09_IceCreamShopping", "basket",
       [](cp::World& w) {
         w.FindPath("IceCreamShopping/Basket")->SetActive(true);
         Run(w, 0.8);
         cp::Vec3 outline = At(w, "IceCreamShopping/Basket/Outlines/Outline1");
         Drag(w, At(w, "IceCreamShopping/FreshFruits/FreshFruit1"), outline + cp::Vec3{0, 2.5f, 0});
         Hold(w, At(w, "IceCreamShopping/FreshFruits/FreshFruit2"), outline + cp::Vec3{0, 2.5f, 0});
       }},
      {"09_IceCreamShopping", "wires",
       [](cp::World& w) {
         const std::string wires = "WireConnection_WeightMode/WirePopup";
         Show(w, "IceCreamShopping", "WireConnection_WeightMode");
         Run(w, 0.6);
         Drag(w, At(w, wires + "/End0"), At(w, wires + "/Zone5"));
         Hold(w, At(w, wires + "/End1"), At(w, wires + "/Zone4"));
       }},
  };
  return modes;
}

// The shops' trolley, weighing, checkout and cash count screens are of one family each: a row of
// names per shop.
struct Shop {
  std::string scene, first;  // the scene and the screen in front when it starts
  std::string trolley, weighing, checkout;
  std::vector<std::string> goods;  // dropped into the trolley before one more is held over it
};

const std::vector<Shop>& Shops() {
  static const std::vector<Shop> shops = {
      {"10_PanCakeShopping",
       "CharacterShopping_PanCake",
       "CharacterShopping_PanCake",
       "PanCake_WeightMode",
       "PanCake_PaymentMode",
       {"Flour", "Milk", "EggsBasket1"}},
      {"09_IceCreamShopping",
       "IceCreamShopping",
       "CharacterShopping",
       "IceCream_WeightMode",
       "IceCream_PaymentMode",
       {"Milk", "Butter", "EggsBasket1", "Flour"}},
  };
  return shops;
}

// Brings `root` to the front of a shop, unless it is there from the start.
void Front(cp::World& w, const Shop& shop, const std::string& root) {
  if (root != shop.first) Show(w, shop.first, root);
  Run(w, 0.1);
}

void AddShopModes(std::vector<Mode>& modes, const Shop& shop) {
  const char* scene = shop.scene.c_str();
  modes.push_back({scene, "trolley", [&shop](cp::World& w) {
                     const std::string zone = shop.trolley + "/Trolly/TrollyBody/TrollyZone";
                     Front(w, shop, shop.trolley);
                     Run(w, 1.4);
                     for (const std::string& good : shop.goods)
                       Drag(w, At(w, shop.trolley + "/Shelves/" + good), At(w, zone));
                     Run(w, 0.1);  // the page's icons shrink, the customer hops, the sparkles fly
                     Hold(w, At(w, shop.trolley + "/Shelves/Sugar"), At(w, zone) + cp::Vec3{-2, 1, 0});
                   }});
  modes.push_back({scene, "weighing", [&shop](cp::World& w) {
                     Front(w, shop, shop.weighing);
                     Drag(w, At(w, shop.weighing + "/Goods/WeighFlour"),
                          At(w, shop.weighing + "/Scale/ScaleZone"));
                     Run(w, 0.6);  // on the plate, the display counting up
                   }});
  modes.push_back({scene, "checkout", [&shop](cp::World& w) {
                     Front(w, shop, shop.checkout);
                     Drag(w, At(w, shop.checkout + "/Goods/DragItem_1"),
                          At(w, shop.checkout + "/Scanner/ScanZone"));
                     Run(w, 0.1);  // the light flashes, the good slides into the bag
                   }});
  modes.push_back({scene, "cash_count", [&shop](cp::World& w) {
                     Front(w, shop, "CashCount");
                     for (int k = 1; k <= 3; ++k)
                       Drag(w, At(w, "CashCount/Cash" + std::to_string(k)),
                            At(w, "CashCount/Rack/Place" + std::to_string(k)));
                     Hold(w, At(w, "CashCount/Cash4"), At(w, "CashCount/Rack/Place5"));
                   }});
}

// Every mode: the table above, then each shop's family screens.
const std::vector<Mode>& AllModes() {
  static const std::vector<Mode> all = [] {
    std::vector<Mode> modes = Modes();
    for (const Shop& shop : Shops()) AddShopModes(modes, shop);
    return modes;
  }();
  return all;
}

void BM_ModeFrame(benchmark::State& state, const Mode& mode) {
  cp::bench::TempDir data("chefpop-bench-mode");
  constexpr int kFrames = 60;
  FrameLog log;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = NewWorld(data.path());
    if (!world->LoadSceneNow(mode.scene)) {
      state.SkipWithError(world->LoadError().c_str());
      return;
    }
    log.Watch(*world, std::string(mode.scene) + ":" + mode.name);
    world->Step(1.0f / 60);
    try {
      mode.busy(*world);
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      return;
    }
    state.ResumeTiming();
    for (int f = 0; f < kFrames; ++f) {
      log.BeforeStep(*world);
      world->Step(1.0f / 60);
      log.AfterStep(*world);
    }
    state.PauseTiming();
    if (world->trace().FaultCount() > 0) state.SkipWithError("the mode reported a fault");
    world.reset();
    state.ResumeTiming();
  }
  log.Report(state);
  state.counters["drawn"] = static_cast<double>(log.DrawList().size());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::vector<fs::path> scripts;
  for (const auto& entry : fs::directory_iterator(Content() / "scripts"))
    if (entry.path().extension() == ".txt") scripts.push_back(entry.path());
  std::sort(scripts.begin(), scripts.end());
  for (const fs::path& script : scripts)
    benchmark::RegisterBenchmark(("BM_Playthrough/" + script.stem().string()).c_str(), BM_Playthrough, script)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
  for (const Mode& mode : AllModes())
    benchmark::RegisterBenchmark((std::string("BM_ModeFrame/") + mode.scene + ":" + mode.name).c_str(),
                                 BM_ModeFrame, mode)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(std::string(mode.name) == "bitten_10000" ? 1 : 20);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
