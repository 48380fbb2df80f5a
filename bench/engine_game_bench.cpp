// The whole game headless: a frame of the real game from its first scene ("Splash") onwards, with
// every game script linked in, stepped at 60 Hz as the headless runner does. Skipped (with a note)
// while the content has no Splash scene.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "platform/world.h"
#include "support/synthetic.h"

namespace {

constexpr const char* kFirstScene = "Splash";

std::filesystem::path Content() {
  return CHEFPOP_CONTENT_DIR;
}

// Steps the game `frames` frames from a fresh start per iteration; reports the time per frame.
void BM_GameFromSplash(benchmark::State& state) {
  const int frames = static_cast<int>(state.range(0));
  cp::bench::TempDir data("chefpop-bench-game");
  for (auto _ : state) {
    state.PauseTiming();
    cp::ClassWideState::ResetAll();  // each iteration starts like a fresh process
    cp::WorldOptions options;
    options.contentDir = Content();
    options.dataDir = data.path();
    auto world = std::make_unique<cp::World>(options);
    if (!world->LoadSceneNow(kFirstScene)) {
      state.SkipWithError("the Splash scene did not load");
      return;
    }
    state.ResumeTiming();
    for (int f = 0; f < frames; ++f) world->Step(1.0f / 60);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.counters["frame"] =
      benchmark::Counter(static_cast<double>(frames),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (std::filesystem::exists(Content() / "scenes" / (std::string(kFirstScene) + ".json"))) {
    benchmark::RegisterBenchmark("BM_GameFromSplash", BM_GameFromSplash)
        ->Arg(600)
        ->UseRealTime()  // the simulated ad SDKs work on threads of their own: CPU time would miss it
        ->Unit(benchmark::kMillisecond);
  } else {
    std::printf("engine_game_bench: skipped, the content has no %s scene yet\n", kFirstScene);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
