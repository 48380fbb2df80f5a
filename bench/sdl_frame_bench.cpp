// One drawn frame of the busiest screen in a window: SDL's software renderer against the default
// (accelerated where the machine has it) renderer. The busiest screen is the scene whose draw list
// is longest a second after it loads; its pictures are made before timing starts (the software
// renderer's exact ones too, made once a sprite has kept its size for a few frames), so a frame is
// the draw list, the texture copies and the present. Needs a display (scripts/bench provides a
// virtual one when there is none).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/draw.h"
#include "platform/sdl/window.h"
#include "platform/world.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<cp::World> LoadSettled(const std::string& scene) {
  cp::ClassWideState::ResetAll();
  cp::WorldOptions o;
  o.contentDir = CHEFPOP_CONTENT_DIR;
  auto world = std::make_unique<cp::World>(o);
  if (!world->LoadSceneNow(scene)) return nullptr;
  for (int i = 0; i < 60; ++i) world->Step(1.f / 60);
  return world;
}

// The scene with the most things drawn, and how many.
std::pair<std::string, size_t> Busiest() {
  std::pair<std::string, size_t> best{"", 0};
  for (auto& f : fs::directory_iterator(fs::path(CHEFPOP_CONTENT_DIR) / "scenes")) {
    if (f.path().extension() != ".json") continue;
    std::string name = f.path().stem().string();
    auto world = LoadSettled(name);
    if (!world) continue;
    size_t n = cp::BuildDrawList(*world).size();
    if (n > best.second) best = {name, n};
  }
  return best;
}

void BM_DrawBusiestScreen(benchmark::State& state, bool software) {
  static const auto busiest = Busiest();
  auto world = LoadSettled(busiest.first);
  if (!world) {
    state.SkipWithError("no scene loads");
    return;
  }
  cp::sdl::Window::Options o;
  o.width = 1920;
  o.height = 1080;
  o.vsync = false;
  o.software = software;
  o.renderer.waitForPictures = true;  // every picture exists before the first timed frame
  cp::sdl::Window window(*world, o);
  if (!window.Ok()) {
    state.SkipWithError(window.Error().c_str());
    return;
  }
  // Half a second of frames first: the screen at rest, with the pictures it keeps drawing made.
  for (int i = 0; i < 30; ++i) {
    window.PumpEvents();
    window.Draw();
    window.Present();
  }
  for (auto _ : state) {
    window.PumpEvents();
    window.Draw();
    window.Present();
  }
  state.SetLabel(busiest.first + ", " + std::to_string(busiest.second) + " items, " + window.RendererName());
  state.counters["items"] = static_cast<double>(window.renderer().stats().drawn);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::printf("sdl_frame_bench: skipped, no display (run it through scripts/bench or xvfb-run)\n");
    return 0;
  }
  benchmark::RegisterBenchmark("BM_DrawBusiestScreen/software", BM_DrawBusiestScreen, true)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_DrawBusiestScreen/default", BM_DrawBusiestScreen, false)
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
