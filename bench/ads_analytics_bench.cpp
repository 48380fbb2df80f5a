// The analytics outbox on a real SQLite file: one Submit (the event is committed when it returns,
// on the game's thread; with arg 1 there is no collector, so the outbox drops its oldest events
// beyond a limit of 1,000 after each insert), and one Flush of 1,000 events in batches of 100 to a collector
// on loopback that acknowledges every event.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "platform/analytics.h"

namespace {

struct TempDir {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("chefpop-bench-analytics-" + std::to_string(::getpid()));
  TempDir() { std::filesystem::create_directories(path); }
  ~TempDir() { std::filesystem::remove_all(path); }
};

// A collector on 127.0.0.1 that acknowledges every id of every batch; it stops with the object.
class Collector {
 public:
  Collector() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 16);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { Loop(); });
  }
  ~Collector() {
    stop_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/events"; }

 private:
  void Loop() {
    while (!stop_) {
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      std::string in;
      char buf[65536];
      size_t header = std::string::npos, length = 0;
      for (ssize_t n; (n = ::recv(c, buf, sizeof buf, 0)) > 0;) {
        in.append(buf, static_cast<size_t>(n));
        if (header == std::string::npos && (header = in.find("\r\n\r\n")) != std::string::npos) {
          auto cl = in.find("Content-Length: ");
          if (cl != std::string::npos) length = std::stoul(in.substr(cl + 16));
        }
        if (header != std::string::npos && in.size() >= header + 4 + length) break;
      }
      nlohmann::json ack = nlohmann::json::array();
      auto batch =
          nlohmann::json::parse(in.substr(header == std::string::npos ? 0 : header + 4), nullptr, false);
      if (batch.is_object())
        for (auto& e : batch["events"]) ack.push_back(e["id"]);
      std::string body = nlohmann::json{{"ack", ack}}.dump();
      std::string out = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                        std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
      ::send(c, out.data(), out.size(), MSG_NOSIGNAL);
      ::close(c);
    }
  }
  int fd_ = -1, port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

void BM_AnalyticsSubmit(benchmark::State& state) {
  TempDir dir;
  cp::Analytics analytics(dir.path, {});
  if (state.range(0)) {
    analytics.SetUnsentLimit(1000);
    analytics.SetCollector("");
  }
  for (auto _ : state) analytics.Submit("IceCreamMaking_FreezerMode");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AnalyticsSubmit)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
