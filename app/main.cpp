// chefpop: the game. With a window and sound by default; `--headless` runs without window or sound
// at fixed 60 Hz steps as fast as the machine allows, drawing off-screen only for `shot` pictures.
// See README for the options and the action scripts.
#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads_sim.h"
#include "platform/headless/runner.h"
#include "platform/script.h"
#include "platform/world.h"

#if CHEFPOP_HAVE_SDL
#include "platform/sdl/audio.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/window.h"
#endif

namespace fs = std::filesystem;

namespace {

constexpr const char* kFirstScene = "Splash";

struct AppOptions {
  bool headless = false;
  bool fast = false;          // a script in a window runs as fast as it can instead of in real time
  bool describe = false;      // print the script classes' by-name surface and exit
  bool checkScreens = false;  // a script runs the screen checks before every line
  std::string scene = kFirstScene;
  std::string script, trace, dataDir, contentDir, screenshotDir;
  std::string renderer = "auto";
  uint32_t seed = 1;
  double maxSeconds = -1;
};

void Usage() {
  std::fputs(
      "usage: chefpop [--headless] [--scene NAME] [--script FILE] [--trace FILE|-] [--data-dir DIR]\n"
      "               [--seed N] [--max-seconds S] [--screenshot-dir DIR] [--content DIR] [--fast]\n"
      "               [--renderer auto|software|default] [--check-screens]\n"
      "       chefpop --describe\n",
      stderr);
}

// True when `read` (a std::sto* call) takes the whole word; a word that is no number is false.
template <class Read>
bool WholeWord(const std::string& word, Read read) {
  try {
    size_t used = 0;
    read(&used);
    return used == word.size();
  } catch (const std::exception&) {
    return false;
  }
}

bool BadValue(const std::string& option, const std::string& word, const char* what) {
  std::fprintf(stderr, "chefpop: %s needs %s, not '%s'\n", option.c_str(), what, word.c_str());
  return false;
}

bool Parse(int argc, char** argv, AppOptions& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fast") {
      o.fast = true;
    } else if (a == "--check-screens") {
      o.checkScreens = true;
    } else if (a == "--scene") {
      if (!value(o.scene)) return false;
    } else if (a == "--script") {
      if (!value(o.script)) return false;
    } else if (a == "--trace") {
      if (!value(o.trace)) return false;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return false;
    } else if (a == "--content") {
      if (!value(o.contentDir)) return false;
    } else if (a == "--screenshot-dir") {
      if (!value(o.screenshotDir)) return false;
    } else if (a == "--renderer") {
      if (!value(o.renderer)) return false;
#if CHEFPOP_HAVE_SDL
      if (!cp::sdl::ChooseRenderer(o.renderer).ok)
        return BadValue(a, o.renderer, "auto, software or default");
#endif
    } else if (a == "--seed") {
      if (!value(v)) return false;
      unsigned long seed = 0;
      if (!WholeWord(v, [&](size_t* used) { seed = std::stoul(v, used); }) || seed > UINT32_MAX)
        return BadValue(a, v, "a whole number");
      o.seed = static_cast<uint32_t>(seed);
    } else if (a == "--max-seconds") {
      if (!value(v)) return false;
      if (!WholeWord(v, [&](size_t* used) { o.maxSeconds = std::stod(v, used); }) || !(o.maxSeconds > 0) ||
          !std::isfinite(o.maxSeconds))
        return BadValue(a, v, "a number of seconds above 0");
    } else if (a == "--describe") {
      o.describe = true;
    } else if (a == "--help" || a == "-h") {
      Usage();
      std::exit(0);
    } else {
      std::fprintf(stderr, "chefpop: unknown option %s\n", a.c_str());
      return false;
    }
  }
  return true;
}

fs::path DefaultDataDir() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "chefpop";
  if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local" / "share" / "chefpop";
  return fs::current_path() / "chefpop-data";
}

fs::path FindContent(const AppOptions& o, const char* argv0) {
  if (!o.contentDir.empty()) return o.contentDir;
  if (const char* c = std::getenv("CHEFPOP_CONTENT"); c && *c) return c;
  std::error_code ec;
  fs::path exe = fs::weakly_canonical(fs::path(argv0), ec);
  for (fs::path p :
       {exe.parent_path() / "content", exe.parent_path().parent_path().parent_path() / "content"})
    if (fs::is_directory(p / "scenes", ec)) return p;
  return CHEFPOP_CONTENT_DIR;
}

// Where `shot NAME` writes, or empty without --screenshot-dir.
fs::path ShotPath(const AppOptions& o, const std::string& name) {
  if (o.screenshotDir.empty()) return {};
  std::error_code ec;
  fs::create_directories(o.screenshotDir, ec);
  return fs::path(o.screenshotDir) / (name + ".png");
}

// With CHEFPOP_NOTIFY_FD=N in the environment, writes "first-frame" to file descriptor N once the
// first frame has been presented, and closes it (start-up benchmarks wait for it).
void NotifyFirstFrame() {
  const char* fd = std::getenv("CHEFPOP_NOTIFY_FD");
  if (!fd || !*fd) return;
  int n = std::atoi(fd);
  if (n < 3) return;
  [[maybe_unused]] ssize_t written = write(n, "first-frame\n", 12);
  close(n);
}

// Where the window keeps the first screen's pictures between starts.
fs::path PictureCache(const fs::path& dataDir) {
  return dataDir / "first-screen.pictures";
}

#if CHEFPOP_HAVE_SDL
// The game in a window, with sound; a script, when given, plays visibly in it.
int RunInWindow(cp::World& world, const AppOptions& opt, cp::ActionRunner::Options ro,
                const fs::path& dataDir) {
  auto log = [&world](const std::string& line) { world.Log(line); };
  bool scripted = !opt.script.empty();
  cp::sdl::Window::Options wo;
  wo.vsync = !(scripted && opt.fast);
  cp::sdl::RendererChoice choice = cp::sdl::ChooseRenderer(opt.renderer);
  wo.software = choice.software;
  wo.renderer.log = log;
  wo.renderer.pictureCache = PictureCache(dataDir);
  // A crash in the window must not lose the trace written so far.
  world.trace().FlushEveryLine(true);
  cp::sdl::Window window(world, wo);
  if (!window.Ok()) {
    std::fprintf(stderr, "chefpop: %s (use --headless to run without a display)\n", window.Error().c_str());
    return 2;
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(window.renderer().sdl(), &w, &h);
  world.Log("Window open: " + std::to_string(w) + "x" + std::to_string(h) + ", renderer " +
            window.RendererName() + " (" + choice.reason + ")");
  cp::sdl::MixerAudio audio(world.content(), log);
  struct Unplug {
    cp::World& w;
    ~Unplug() { w.SetAudio(nullptr); }
  } unplug{world};
  window.onHidden = [&audio](bool hidden) { audio.Pause(hidden); };
  // The sound device opens once the first frame is on screen: opening it can take a tenth of a
  // second, and the loops and music that started meanwhile are picked up when it is open.
  bool first = true;
  window.onFrame = [&] {
    if (first) {
      first = false;
      NotifyFirstFrame();
      if (audio.Open()) {
        world.SetAudio(&audio);
        audio.PickUp(world);
      } else {
        std::fputs("chefpop: sound is off: no sound device\n", stderr);
      }
    }
    audio.Forget(world);
  };
  // Test ads are drawn in the window; their close and consent buttons take taps.
  cp::ads::SimulatedSdks::Of(world).SetOverlay(true);
  if (!scripted) {
    window.Run(opt.maxSeconds > 0 ? opt.maxSeconds : 0);
    return 0;
  }
  ro.afterStep = [&window, pace = !opt.fast] { window.ScriptFrame(pace); };
  ro.shot = [&](const std::string& name) {
    fs::path file = ShotPath(opt, name);
    return !file.empty() && window.Screenshot(file.string());
  };
  cp::ActionRunner runner(world, ro);
  try {
    if (!runner.RunFile(opt.script)) {
      std::fprintf(stderr, "chefpop: %s\n", runner.Error().c_str());
      return 1;
    }
  } catch (const cp::sdl::WindowClosed& e) {
    std::fprintf(stderr, "chefpop: %s before the script ended\n", e.what());
    return 1;
  }
  return 0;
}
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
  // Pictures are made in large short-lived buffers. glibc raises its mmap threshold after each
  // freed large block and then keeps such buffers in the heap, where they stay resident; a fixed
  // threshold hands every one back to the system when it is freed.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  AppOptions opt;
  if (!Parse(argc, argv, opt)) {
    Usage();
    return 2;
  }
  if (opt.describe) {
    std::printf("%s\n", cp::ScriptRegistry::Get().Describe().dump(2).c_str());
    return 0;
  }
  cp::WorldOptions wo;
  wo.dataDir = opt.dataDir.empty() ? DefaultDataDir() : fs::path(opt.dataDir);
#if CHEFPOP_HAVE_SDL
  // Before the world starts its threads (see EarlyVideo), when an earlier start has left the first
  // screen's pictures. Without them (the first start, or a data folder of its own) they are
  // rasterised while the video starts, which is sooner even with glibc's locks.
  std::optional<cp::sdl::EarlyVideo> video;
  std::error_code noCache;
  if (!opt.headless && fs::exists(PictureCache(wo.dataDir), noCache))
    video.emplace(cp::sdl::ChooseRenderer(opt.renderer).software);
#endif
  wo.contentDir = FindContent(opt, argv[0]);
  wo.seed = opt.seed;
  wo.trace = opt.trace;
  cp::World world(wo);
  if (!world.TraceOpen()) {
    std::fprintf(stderr, "chefpop: cannot write the trace to %s\n", opt.trace.c_str());
    return 2;
  }
  cp::ads::SimulatedSdks::Of(world);  // the SDK simulation and analytics settings apply from the start
  if (!world.LoadSceneNow(opt.scene)) {
    std::fprintf(stderr, "chefpop: the scene '%s' could not be loaded: %s\n", opt.scene.c_str(),
                 world.LoadError().c_str());
    return 2;
  }
  cp::ActionRunner::Options ro;
  ro.maxSeconds = opt.maxSeconds > 0 ? opt.maxSeconds : 3600;
  ro.checkScreens = opt.checkScreens;
  if (!opt.headless) {
#if CHEFPOP_HAVE_SDL
    return RunInWindow(world, opt, ro, wo.dataDir);
#else
    std::fputs("chefpop: this build has no window; running headless\n", stderr);
#endif
  }
#if CHEFPOP_HAVE_SDL
  std::unique_ptr<cp::sdl::Offscreen> offscreen;  // made at the first picture
  ro.shot = [&](const std::string& name) {
    fs::path file = ShotPath(opt, name);
    if (file.empty()) return false;
    if (!offscreen) {
      offscreen = std::make_unique<cp::sdl::Offscreen>(
          world.content(), 1920, 1080,
          cp::sdl::Renderer::Options{.log = [&](const std::string& l) { world.Log(l); }});
      if (!offscreen->Ok()) world.Log("No pictures: " + offscreen->Error());
    }
    if (!offscreen->Ok()) return false;
    offscreen->Draw(world);
    return offscreen->SavePng(file.string());
  };
#endif
  cp::ActionRunner runner(world, ro);
  if (!opt.script.empty()) {
    bool ok = runner.RunFile(opt.script);
    if (!ok) {
      std::fprintf(stderr, "chefpop: %s\n", runner.Error().c_str());
      return 1;
    }
    return 0;
  }
  double limit = opt.maxSeconds > 0 ? opt.maxSeconds : 30;
  runner.StepUntil([] { return false; }, limit);
  return 0;
}
