// One frame of a busy synthetic scene: 2,000 objects, 1,000 looping tweens of mixed kinds and
// easings, 100 animators playing looping clips whose events call an operation by name, and 50 timed
// routines. The scene is generated as JSON text and goes through the scene loader, then the world
// is stepped at 60 Hz. Target: at most 1 ms per frame on the development machine.
// Counters: allocs_per_frame (heap allocations in one World::Step), events_per_frame (clip events
// delivered), routine_wakes_per_frame.
#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK_MAIN();
