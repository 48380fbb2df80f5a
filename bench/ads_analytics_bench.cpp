// The analytics outbox on a real SQLite file: one Submit as the game's thread sees it (the event is
// queued for the writer thread), and one Submit committed before it returns (Submit then Commit;
// with arg 1 there is no collector, so the outbox drops its oldest events beyond a limit of 1,000
// after each insert), and one Flush of 1,000 events in batches of 100 to a collector
// on loopback that acknowledges every event.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/analytics.h"
#include "tests/support/http_server.h"

namespace {

struct TempDir {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("chefpop-bench-analytics-" + std::to_string(::getpid()));
  TempDir() { std::filesystem::create_directories(path); }
  ~TempDir() { std::filesystem::remove_all(path); }
};

// A collector on loopback that acknowledges every id of every batch.
struct Collector {
  cp::test::HttpServer server;
  Collector() {
    server.Route(
        "/events", cp::test::HttpServer::Handler([](const cp::test::HttpServer::Received& r) {
          nlohmann::json ack = nlohmann::json::array();
          auto batch = nlohmann::json::parse(r.body, nullptr, false);
          if (batch.is_object())
            for (auto& e : batch["events"]) ack.push_back(e["id"]);
          return cp::test::HttpServer::Reply{200, nlohmann::json{{"ack", ack}}.dump(), "application/json"};
        }));
  }
  std::string Url() const { return server.Url("/events"); }
};

void BM_AnalyticsSubmit(benchmark::State& state) {
  TempDir dir;
  cp::Analytics analytics(dir.path, {});
  for (auto _ : state) analytics.Submit("IceCreamMaking_FreezerMode");
  state.SetItemsProcessed(state.iterations());
}
// A fixed count: the writer thread stores what the loop queues, and the last of it when the outbox
// closes.
BENCHMARK(BM_AnalyticsSubmit)->Iterations(20000)->Unit(benchmark::kMicrosecond);

void BM_AnalyticsSubmitCommitted(benchmark::State& state) {
  TempDir dir;
  cp::Analytics analytics(dir.path, {});
  if (state.range(0)) {
    analytics.SetUnsentLimit(1000);
    analytics.SetCollector("");
  }
  for (auto _ : state) {
    analytics.Submit("IceCreamMaking_FreezerMode");
    analytics.Commit();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AnalyticsSubmitCommitted)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_AnalyticsFlush1000(benchmark::State& state) {
  TempDir dir;
  Collector collector;
  cp::Analytics analytics(dir.path, {});
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 1000; ++i) analytics.Submit("event_" + std::to_string(i % 50));
    state.ResumeTiming();
    // Interval long enough that only this explicit flush sends.
    analytics.SetCollector(collector.Url(), 3600);
    size_t sent = analytics.Flush(100);
    analytics.SetCollector("", 3600);
    if (sent != 1000) state.SkipWithError("the collector did not acknowledge every event");
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_AnalyticsFlush1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
