// The game as a player starts it, in a window: how long from launching the process until the first
// frame has been presented (and the process has quit again), side by side with a minimal SDL
// program that only opens a window and presents one frame on the same renderer; the peak memory of
// the game playing each playthrough; and the CPU share of a screen where nothing moves. Each is
// measured with the game's renderer as it picks it (/auto: SDL's software renderer on a machine
// without a graphics device) and with SDL's default one (/default). Each run is a fresh process,
// timed from spawn to exit. Needs a display (scripts/bench provides a virtual one when there is none).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/window.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
  bool ok = false;
  double seconds = 0;     // spawn to exit
  double firstFrame = 0;  // spawn to "first-frame" on the notify pipe (0: never said)
  long peakKb = 0;
  double cpuSeconds = 0;  // user and system time of the process
};

// Runs argv to its end with its output discarded. The child finds the write end of a pipe as file
// descriptor 3, named in CHEFPOP_NOTIFY_FD, and writes "first-frame" to it once it has presented
// its first frame.
Run Spawn(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "CHEFPOP_NOTIFY_FD=", 18) != 0) env.emplace_back(*e);
  env.emplace_back("CHEFPOP_NOTIFY_FD=3");
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  int pipeFds[2];
  Run r;
  if (pipe(pipeFds) != 0) return r;
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&files, pipeFds[0]);  // before the dup2, which may land on it
  posix_spawn_file_actions_adddup2(&files, pipeFds[1], 3);
  auto start = std::chrono::steady_clock::now();
  auto since = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
  close(pipeFds[1]);
  if (spawned == 0) {
    char said[32];
    if (read(pipeFds[0], said, sizeof said) > 0) r.firstFrame = since();
    int status = 0;
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) == pid) {
      r.seconds = since();
      r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
      r.peakKb = usage.ru_maxrss;
      auto secs = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
      r.cpuSeconds = secs(usage.ru_utime) + secs(usage.ru_stime);
    }
  }
  close(pipeFds[0]);
  posix_spawn_file_actions_destroy(&files);
  return r;
}

std::string Bin(const char* name) {
  return std::string(CHEFPOP_BIN_DIR) + "/" + name;
}

fs::path DataDir() {
  static fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("chefpop-bench-startup-" + std::to_string(getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// The minimal program's arguments for the renderer the game takes when asked for `renderer`.
std::vector<std::string> Minimal(const char* renderer) {
  if (cp::sdl::ChooseRenderer(renderer).software) return {Bin("sdl_minimal_window"), "software"};
  return {Bin("sdl_minimal_window")};
}

// The game from launch until its first frame (the splash screen with every picture drawn) has
// been presented, against the yardstick: a minimal SDL program opening a window and presenting one
// frame on the same renderer. The two alternate, so a slower moment of the machine falls on both;
// the iteration time is the game's, the counters give both medians, their ratio beside its limit,
// and the game's median until it has quit.
// `renderer` is the game's --renderer: "auto" as a player starts it, "default" for SDL's default one.
// A start finds the data folder the one before left (its settings and the first screen's pictures);
// with `firstStart` each gets an empty one, as the very first start after installing does.
void BM_FirstFrame(benchmark::State& state, const char* renderer, bool firstStart) {
  std::vector<double> game, minimal, gameExit;
  fs::path data = DataDir() / (firstStart ? "first-start" : "starts");
  for (auto _ : state) {
    if (firstStart) {
      std::error_code ec;
      fs::remove_all(data, ec);
    }
    Run m = Spawn(Minimal(renderer));
    Run g =
        Spawn({Bin("chefpop"), "--max-seconds", "0.01", "--data-dir", data.string(), "--renderer", renderer});
    if (!m.ok || !g.ok || m.firstFrame == 0 || g.firstFrame == 0) {
      state.SkipWithError(m.ok ? "the game did not show a frame"
                               : "the minimal SDL program did not show a frame");
      return;
    }
    state.SetIterationTime(g.firstFrame);
    game.push_back(g.firstFrame * 1000);
    minimal.push_back(m.firstFrame * 1000);
    gameExit.push_back(g.seconds * 1000);
  }
  state.counters["game_ms"] = Median(game);
  state.counters["minimal_ms"] = Median(minimal);
  state.counters["ratio"] = Median(game) / Median(minimal);
  state.counters["ratio_limit"] = 1.2;
  state.counters["minimal_software"] = cp::sdl::ChooseRenderer(renderer).software ? 1 : 0;
  state.counters["game_to_exit_ms"] = Median(gameExit);
}

// A data folder of its own for one playthrough: a script plays from a first start (a second run
// on the settings the first stored finds its rewards already unlocked and fails).
fs::path FreshDataDir() {
  static int runs = 0;
  fs::path dir = DataDir() / ("play-" + std::to_string(++runs));
  std::error_code ec;
  fs::remove_all(dir, ec);
  return dir;
}

// The game in a window playing an action script as fast as it can; reports its peak memory beside
// the limit and the minimal program's on the same renderer.
void BM_GamePeakMemory(benchmark::State& state, const char* renderer, const std::string& script) {
  long peak = 0;
  for (auto _ : state) {
    Run r =
        Spawn({Bin("chefpop"), "--script", std::string(CHEFPOP_CONTENT_DIR) + "/scripts/" + script + ".txt",
               "--fast", "--data-dir", FreshDataDir().string(), "--renderer", renderer});
    if (!r.ok) {
      state.SkipWithError(("the playthrough " + script + " failed in the window").c_str());
      return;
    }
    state.SetIterationTime(r.seconds);
    peak = std::max(peak, r.peakKb);
  }
  // The window system's and GL driver's share (a software GL keeps every texture in memory): what
  // the minimal program uses for its one window.
  Run m = Spawn(Minimal(renderer));
  state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
  state.counters["peak_limit_MB"] = 50;
  state.counters["minimal_peak_MB"] = static_cast<double>(m.peakKb) / 1024.0;
}

// A screen where nothing moves (the burger kitchen's stove choice once it has come in), shown in a
// window for some seconds of real time: the game's CPU time (user and system, every thread) as a
// share of one core, beside the limit. The start-up and the screen's coming in are left out: the
// figure is the difference between a long and a short run over the difference of their lengths.
void BM_StillScreenCpu(benchmark::State& state, const char* renderer) {
  constexpr double kSeconds = 8, kShort = 3;
  std::vector<double> shares;
  auto launch = [&](double seconds) {
    return Spawn({Bin("chefpop"), "--scene", "BurgerMaking", "--max-seconds", std::to_string(seconds),
                  "--data-dir", DataDir().string(), "--renderer", renderer});
  };
  for (auto _ : state) {
    Run shortRun = launch(kShort), longRun = launch(kSeconds);
    if (!shortRun.ok || !longRun.ok) {
      state.SkipWithError("the still screen did not run");
      return;
    }
    state.SetIterationTime(longRun.seconds);
    shares.push_back((longRun.cpuSeconds - shortRun.cpuSeconds) / (longRun.seconds - shortRun.seconds) * 100);
  }
  state.counters["cpu_percent"] = Median(shares);
  state.counters["cpu_limit_percent"] = 5;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::printf("sdl_startup_bench: skipped, no display (run it through scripts/bench or xvfb-run)\n");
    return 0;
  }
  for (const char* renderer : {"auto", "default"}) {
    benchmark::RegisterBenchmark((std::string("BM_FirstFrame/") + renderer).c_str(), BM_FirstFrame, renderer,
                                 false)
        ->UseManualTime()
        ->Iterations(15)
        ->Unit(benchmark::kMillisecond);
    if (std::string(renderer) == "auto")
      benchmark::RegisterBenchmark("BM_FirstFrame/auto/first_start", BM_FirstFrame, renderer, true)
          ->UseManualTime()
          ->Iterations(15)
          ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("BM_StillScreenCpu/") + renderer).c_str(), BM_StillScreenCpu,
                                 renderer)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
  }
  // The heaviest playthroughs on the game's own renderer, and the ice cream kitchen on the default.
  for (const char* script : {"icecream", "cake", "icecream_shop", "pancake_shop", "tour"})
    benchmark::RegisterBenchmark((std::string("BM_GamePeakMemory/auto/") + script).c_str(), BM_GamePeakMemory,
                                 "auto", std::string(script))
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_GamePeakMemory/default/icecream", BM_GamePeakMemory, "default",
                               std::string("icecream"))
      ->UseManualTime()
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(DataDir(), ec);
  return 0;
}
