// One frame of a busy synthetic scene: 2,000 objects, 1,000 looping tweens of mixed kinds and
// easings, 100 animators playing looping clips whose events call an operation by name, and 50 timed
// routines. The scene is generated as JSON text and goes through the scene loader, then the world
// is stepped at 60 Hz. Target: at most 1 ms per frame on the development machine.
// Counters: allocs_per_frame (heap allocations in one World::Step), events_per_frame (clip events
// delivered), routine_wakes_per_frame.
// BM_BusyFrameScaled/<k>: the same scene with k times the shelves (objects, tweens, animators,
// routines and touch areas, in k times the rows); the medians of a step, a draw list and of
// unloading the scene, each also as a multiple of the 1x figures of the same run (x1 counters;
// limit 9 at 8x), and per object (ns_per_object). Steps and draw lists run back to back, so the 1x
// scene stays in the core's cache (1 MB here) from one to the next while the 8x one cannot: the
// cold figures (step_cold_us, draw_cold_us and their x1) are taken with the caches emptied before
// each, as the drawing of a frame in a window would between two steps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <tuple>
#include <vector>

#include "platform/draw.h"
#include "platform/world.h"
#include "support/alloc_counter.h"
#include "support/synthetic.h"

namespace {

using cp::bench::BenchBeat;
using cp::bench::BenchTicker;

template <class T>
std::vector<T*> ScriptsOf(cp::World& world) {
  std::vector<T*> out;
  world.ForEachObject([&](cp::Object& o) {
    if (T* s = o.FindScript<T>()) out.push_back(s);
  });
  return out;
}

void BM_BusyFrame(benchmark::State& state) {
  cp::bench::TempDir dir("chefpop-bench-frame");
  cp::WorldOptions options;
  options.contentDir = cp::bench::WriteContent(dir.path());
  cp::World world(options);
  cp::bench::BusyFrameShape shape;
  if (!world.LoadSceneText(cp::bench::BusyFrameScene(shape), "BusyFrame")) {
    state.SkipWithError("the busy frame scene did not load");
    return;
  }
  for (int f = 0; f < 60; ++f) world.Step(1.0f / 60);  // first runs done, every delayed tween started
  auto beats = ScriptsOf<BenchBeat>(world);
  auto tickers = ScriptsOf<BenchTicker>(world);
  auto events = [&] {
    int64_t n = 0;
    for (auto* b : beats) n += b->beats;
    return n;
  };
  auto wakes = [&] {
    int64_t n = 0;
    for (auto* t : tickers) n += t->ticks;
    return n;
  };
  // A few seconds of frames, untimed, to check the scene and count what one frame does.
  constexpr int kSample = 300;
  int64_t events0 = events(), wakes0 = wakes();
  uint64_t allocs0 = cp::bench::Allocations();
  for (int f = 0; f < kSample; ++f) world.Step(1.0f / 60);
  state.counters["allocs_per_frame"] = static_cast<double>(cp::bench::Allocations() - allocs0) / kSample;
  state.counters["events_per_frame"] = static_cast<double>(events() - events0) / kSample;
  state.counters["routine_wakes_per_frame"] = static_cast<double>(wakes() - wakes0) / kSample;
  if (world.ObjectCount() != static_cast<size_t>(shape.objects) ||
      world.tweens().Count() != static_cast<size_t>(shape.tweens) ||
      beats.size() != static_cast<size_t>(shape.animators) ||
      tickers.size() != static_cast<size_t>(shape.routines) || events() == events0 || wakes() == wakes0 ||
      world.trace().FaultCount() != 0) {
    state.SkipWithError("the busy frame scene is not what it should be");
    return;
  }
  for (auto _ : state) world.Step(1.0f / 60);
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

// Writes over a buffer larger than the last-level cache, so that what a step or a draw list
// reads next comes from memory.
void EmptyCaches() {
  static std::vector<unsigned char> junk(64u << 20);
  for (size_t i = 0; i < junk.size(); i += 64) ++junk[i];
  benchmark::ClobberMemory();
}

void BM_BusyFrameScaled(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const int k = static_cast<int>(state.range(0));
  cp::bench::TempDir dir("chefpop-bench-scaled");
  cp::WorldOptions options;
  options.contentDir = cp::bench::WriteContent(dir.path());
  cp::bench::WriteScene(options.contentDir, "Empty", R"({"objects": []})");
  cp::bench::BusyFrameShape shape;
  shape.objects *= k;
  shape.tweens *= k;
  shape.animators *= k;
  shape.routines *= k;
  const std::string scene = cp::bench::BusyFrameScene(shape);
  cp::World world(options);
  std::vector<cp::DrawItem> drawList;
  std::vector<double> steps, draws, unloads, coldSteps, coldDraws;
  auto us = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
  for (auto _ : state) {
    if (!world.LoadSceneText(scene, "BusyFrame")) {
      state.SkipWithError("the scaled scene did not load");
      return;
    }
    for (int f = 0; f < 60; ++f) world.Step(1.0f / 60);  // first runs done, delayed tweens started
    for (int f = 0; f < 30; ++f) {
      auto t0 = Clock::now();
      world.Step(1.0f / 60);
      auto t1 = Clock::now();
      cp::BuildDrawList(world, drawList);
      auto t2 = Clock::now();
      steps.push_back(us(t1 - t0));
      draws.push_back(us(t2 - t1));
    }
    for (int f = 0; f < 10; ++f) {
      EmptyCaches();
      auto t0 = Clock::now();
      world.Step(1.0f / 60);
      auto t1 = Clock::now();
      EmptyCaches();
      auto t2 = Clock::now();
      cp::BuildDrawList(world, drawList);
      auto t3 = Clock::now();
      coldSteps.push_back(us(t1 - t0));
      coldDraws.push_back(us(t3 - t2));
    }
    auto t0 = Clock::now();
    world.LoadSceneNow("Empty");
    unloads.push_back(us(Clock::now() - t0));
  }
  auto median = [](std::vector<double>& v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  // The 1x figures of this run, for the multiples.
  static double step1 = 0, draw1 = 0, unload1 = 0, coldStep1 = 0, coldDraw1 = 0;
  double step = median(steps), draw = median(draws), unload = median(unloads);
  double coldStep = median(coldSteps), coldDraw = median(coldDraws);
  if (k == 1)
    std::tie(step1, draw1, unload1, coldStep1, coldDraw1) =
        std::tuple{step, draw, unload, coldStep, coldDraw};
  state.counters["step_us"] = step;
  state.counters["draw_us"] = draw;
  state.counters["unload_us"] = unload;
  state.counters["step_cold_us"] = coldStep;
  state.counters["draw_cold_us"] = coldDraw;
  const double perObject = 1000.0 / shape.objects;  // microseconds in all to nanoseconds per object
  state.counters["step_ns_per_object"] = step * perObject;
  state.counters["draw_ns_per_object"] = draw * perObject;
  if (step1 > 0) {
    state.counters["step_x1"] = step / step1;
    state.counters["draw_x1"] = draw / draw1;
    state.counters["unload_x1"] = unload / unload1;
    state.counters["step_cold_x1"] = coldStep / coldStep1;
    state.counters["draw_cold_x1"] = coldDraw / coldDraw1;
  }
  state.counters["objects"] = static_cast<double>(shape.objects);
}
BENCHMARK(BM_BusyFrameScaled)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
