// Peak memory of the game while the cross-promotion downloads a hostile picture: small files that
// declare enormous pictures (one per format a picture library might accept), beside the same
// download with no picture address and with a small good picture. Each case runs in a child
// process of its own, so that its peak resident size (the kernel's ru_maxrss) is its own; the limit
// is 10 MB above the peak with no picture. The program fails when a case passes the limit.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "platform/world.h"
#include "tests/support/encoded_pictures.h"
#include "tests/support/hostile_pictures.h"
#include "tests/support/http_server.h"

namespace {

using cp::test::HttpServer;

constexpr double kLimitMb = 10;
double baselineMb = 0;
bool overLimit = false;

// The cross-promotion manager alone, with one slot whose picture comes from `imageUrl`.
std::string ManagerScene(const std::string& imageUrl) {
  return R"({"scene":"Promo","objects":[{"name":"cpManager","scripts":[{"type":"cpManager","fields":{"_links":[)"
         R"({"name":"slot","TextUrl":"","ImageUrl":")" +
         imageUrl + R"("}],"requestSeconds":1,"isAdBackendCall":false}}]}]})";
}

// Runs in the child: serves `bytes` (when there are any), lets the game fetch and decode or refuse
// them, and steps on for half a second after the request arrived.
int PlayDownload(const std::string* bytes) {
  HttpServer server;
  std::string url;
  if (bytes) {
    server.Route("/picture", HttpServer::Reply{200, *bytes, "image/png"});
    url = server.Url("/picture");
  }
  auto data = std::filesystem::temp_directory_path() / ("cp_bench_promo_" + std::to_string(::getpid()));
  std::filesystem::create_directories(data);
  int status = 0;
  {
    cp::ClassWideState::ResetAll();
    cp::WorldOptions options;
    options.contentDir = CHEFPOP_CONTENT_DIR;
    options.dataDir = data;
    cp::World world(options);
    if (!world.LoadSceneText(ManagerScene(url), "hostile-picture-bench")) status = 3;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    auto arrived = [&] { return !bytes || server.Count("/picture") == 1; };
    while (status == 0 && !arrived()) {
      if (std::chrono::steady_clock::now() > end) status = 4;
      world.Step(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (int f = 0; f < 30; ++f) {
      world.Step(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  std::filesystem::remove_all(data);
  return status;
}

// Forks a child for one case and returns its peak resident size in MB (negative on failure).
double ChildPeakMb(const std::string* bytes) {
  std::fflush(nullptr);
  pid_t pid = ::fork();
  if (pid == 0) ::_exit(PlayDownload(bytes));
  int status = 0;
  rusage usage{};
  if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return -1;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

void Report(benchmark::State& state, double peak, bool checked) {
  if (peak < 0) {
    state.SkipWithError("the child process failed");
    overLimit = true;
    return;
  }
  state.counters["peak_MB"] = peak;
  state.counters["over_no_picture_MB"] = peak - baselineMb;
  if (checked && peak > baselineMb + kLimitMb) {
    overLimit = true;
    state.SkipWithError("peak memory more than 10 MB above the peak with no picture");
  }
}

void BM_NoPicture(benchmark::State& state) {
  for (auto _ : state) baselineMb = ChildPeakMb(nullptr);
  Report(state, baselineMb, false);
}

void BM_GoodPicture(benchmark::State& state, std::string bytes) {
  double peak = 0;
  for (auto _ : state) peak = ChildPeakMb(&bytes);
  Report(state, peak, false);
}

void BM_HostilePicture(benchmark::State& state, std::string bytes) {
  if (baselineMb <= 0) baselineMb = ChildPeakMb(nullptr);  // the baseline was filtered out
  double peak = 0;
  for (auto _ : state) peak = ChildPeakMb(&bytes);
  Report(state, peak, true);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The baseline runs first: the other cases are measured against it.
  benchmark::RegisterBenchmark("BM_PromotionPeak/no picture", BM_NoPicture)->Iterations(1);
  benchmark::RegisterBenchmark("BM_PromotionPeak/good 256x256 PNG", BM_GoodPicture, cp::test::Png(256, 256))
      ->Iterations(1);
  for (auto& picture : cp::test::HostilePictures())
    benchmark::RegisterBenchmark((std::string("BM_PromotionPeak/") + picture.name).c_str(), BM_HostilePicture,
                                 picture.bytes)
        ->Iterations(1);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (overLimit) std::printf("hostile_picture_memory_bench: a case failed or passed its limit\n");
  return overLimit ? 1 : 0;
}
