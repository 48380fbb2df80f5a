/*
 * Runs the analytics outbox against small HTTP servers inside the test process. Submit queues an
 * event, SetCollector names the address and the sending interval, and Flush or the background
 * sender posts batches of ids and names. An event leaves the queue only when a reply acknowledges
 * its id, and most of the checks are about what must stay queued. Tests that drive sending by hand
 * pass an interval of 3600 s to keep the background sender out of the way, and tests that need
 * stored events reopen the same folder.
 */
#include "platform/analytics.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "support/http_server.h"

namespace {

using cp::test::HttpServer;

// The process id and the clock make the name differ between processes and between two folders in
// one process. Only the name is made here, not the folder. Declare it before the Analytics that
// uses it, so that the folder is removed after the outbox has closed.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    path = std::filesystem::temp_directory_path() /
           ("chefpop-analytics-" + std::to_string(::getpid()) + "-" +
            std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  }
  ~TempDir() { std::filesystem::remove_all(path); }
};

// A collector that stores the events it is sent and acknowledges those `accept` lets through.
struct Collector {
  HttpServer server;
  std::mutex mutex;
  std::vector<std::string> stored;
  explicit Collector(std::function<bool(int64_t)> accept = [](int64_t) { return true; }) {
    server.Route("/events", HttpServer::Handler([this, accept](const HttpServer::Received& r) {
                   auto batch = nlohmann::json::parse(r.body, nullptr, false);
                   nlohmann::json ack = nlohmann::json::array();
                   std::lock_guard lock(mutex);
                   // A refused event is neither stored nor acknowledged, so the client is expected
                   // to keep it.
                   for (auto& e : batch["events"])
                     if (accept(e["id"].get<int64_t>())) {
                       stored.push_back(e["name"].get<std::string>());
                       ack.push_back(e["id"]);
                     }
                   return HttpServer::Reply{200, nlohmann::json{{"ack", ack}}.dump(), "application/json"};
                 }));
  }
  std::vector<std::string> Stored() {
    // Requests are handled on another thread, so the list is copied out under the lock.
    std::lock_guard lock(mutex);
    return stored;
  }
};

TEST(Analytics, events_survive_a_crash_of_the_process) {
  TempDir dir;
  // The fork comes before this test creates an Analytics, since a fork copies only the calling
  // thread and a background sender would not live on in the child.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    cp::Analytics a(dir.path, {});
    a.Submit("Mode_Selection_Started");
    // The trailing space is part of the name and has to come back unchanged from the file.
    a.Submit("CakeCreamModeEnded ");
    a.Commit();
    _exit(0);  // no destructors, no clean close
  }
  int status = 0;
  waitpid(child, &status, 0);
  // If the child failed before its commit, the comparison below would say nothing about surviving
  // a crash.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  cp::Analytics again(dir.path, {});
  EXPECT_EQ(again.PendingNames(),
            (std::vector<std::string>{"Mode_Selection_Started", "CakeCreamModeEnded "}));
}

TEST(Analytics, only_acknowledged_events_leave_the_outbox) {
  // Ids count up from 1 in the order of submission, so the even ids are e2 and e4.
  Collector evens([](int64_t id) { return id % 2 == 0; });
  cp::Analytics a({}, {});
  for (const char* e : {"e1", "e2", "e3", "e4", "e5"}) a.Submit(e);
  EXPECT_EQ(a.Flush(), 0u) << "without a collector nothing is sent";
  a.SetCollector(evens.server.Url("/events"), 3600);
  // Flush has to move past refused events. If it began again at the head after taking e2, the next
  // batch would be e1 and e3, nothing would be acknowledged, and e4 would never be reached.
  a.Flush(2);  // batches of two; the sender thread may have sent some already
  EXPECT_EQ(evens.Stored(), (std::vector<std::string>{"e2", "e4"}));
  EXPECT_EQ(a.PendingNames(), (std::vector<std::string>{"e1", "e3", "e5"}));
}

TEST(Analytics, acknowledgements_of_events_not_in_the_batch_delete_nothing) {
  // The collector takes the even events of each batch and also "acknowledges" odd ids it was
  // never sent; those events must stay queued until a batch carrying them is acknowledged.
  HttpServer sloppy;
  sloppy.Route("/events", HttpServer::Handler([](const HttpServer::Received& r) {
                 auto batch = nlohmann::json::parse(r.body, nullptr, false);
                 std::set<int64_t> sent;
                 for (auto& e : batch["events"]) sent.insert(e["id"].get<int64_t>());
                 nlohmann::json ack = nlohmann::json::array();
                 // For a batch of ids 1 and 2 the reply lists 2 and also 3, 5, 7 and on to 99.
                 // Believing it would delete e3 and e5 before they were ever sent.
                 for (int64_t id = 1; id < 100; ++id)
                   if ((sent.count(id) && id % 2 == 0) || (!sent.count(id) && id % 2 == 1)) ack.push_back(id);
                 return HttpServer::Reply{200, nlohmann::json{{"ack", ack}}.dump(), "application/json"};
               }));
  cp::Analytics a({}, {});
  for (const char* e : {"e1", "e2", "e3", "e4", "e5"}) a.Submit(e);
  a.SetCollector(sloppy.Url("/events"), 3600);
  a.Flush(2);
  EXPECT_EQ(a.PendingNames(), (std::vector<std::string>{"e1", "e3", "e5"}));
}

TEST(Analytics, an_unreachable_or_failing_collector_deletes_nothing) {
  HttpServer failing;
  // The body names exactly the two queued ids, so the events survive only if the status is checked
  // before the acknowledgements are read.
  failing.Route("/events", HttpServer::Reply{500, R"({"ack":[1,2]})"});
  failing.Route("/odd", HttpServer::Reply{200, "not json"});
  cp::Analytics a({}, {});
  a.Submit("a");
  a.Submit("b");
  for (const std::string& url :
       {failing.Url("/events"), failing.Url("/odd"), std::string("http://127.0.0.1:1/")}) {
    a.SetCollector(url, 3600);
    EXPECT_EQ(a.Flush(), 0u) << url;
    EXPECT_EQ(a.Pending(), 2u) << url;
  }
}

TEST(Analytics, without_a_collector_only_the_newest_events_are_kept) {
  struct Case {
    const char* what;
    std::string collector;  // "-": never said
    std::vector<std::string> kept;
  };
  const std::vector<std::string> all{"e1", "e2", "e3", "e4", "e5", "e6"};
  // The limit of 4 drops the oldest two of six events, e1 and e2. It applies once it is known that
  // there is no usable collector, and an address that is not http counts as that. While nothing
  // has been said, or the collector is merely out of reach, all six wait.
  const Case cases[] = {
      {"no collector", "", {"e3", "e4", "e5", "e6"}},
      {"a collector, unreachable", "http://127.0.0.1:1/", all},
      {"not said yet", "-", all},
      {"an address without a scheme", "collector.example/events", {"e3", "e4", "e5", "e6"}},
      {"an address of another scheme", "ftp://collector.example/", {"e3", "e4", "e5", "e6"}},
  };
  for (const Case& c : cases) {
    cp::Analytics a({}, {});
    a.SetUnsentLimit(4);
    if (c.collector != "-") a.SetCollector(c.collector, 3600);
    for (auto& e : all) a.Submit(e);
    EXPECT_EQ(a.PendingNames(), c.kept) << c.what;
  }
}

TEST(Analytics, only_ids_of_the_batch_are_acknowledged_and_each_once) {
  const std::set<int64_t> sent = {1, 2, 3};
  struct Case {
    const char* reply;
    std::vector<int64_t> ack;
  } cases[] = {
      {R"({"ack":[1,3]})", {1, 3}},
      {R"({"ack":[3,3,3,1]})", {3, 1}},
      {R"({"ack":[4,0,-1,2]})", {2}},
      {R"({"ack":[1.0,"2",true,null,[3]]})", {}},
      {R"({"ack":[18446744073709551615,9223372036854775807,-9223372036854775808,1e400]})", {}},
      {R"({"ack":2})", {}},
      {R"([1,2,3])", {}},
      {R"({"ack":[1,2)", {}},
      {"", {}},
  };
  // The result keeps the reply's order with repeats dropped, so 3,3,3,1 gives 3 and 1. Only whole
  // numbers count: 1.0 and "2" are passed over although ids 1 and 2 were sent. Numbers too large
  // for an id and broken JSON give an empty list instead of an exception.
  for (const auto& c : cases) EXPECT_EQ(cp::Analytics::Acknowledged(c.reply, sent), c.ack) << c.reply;
}

TEST(Analytics, stopping_waits_about_a_second_for_a_slow_collector_and_keeps_the_rest) {
  HttpServer slow;
  std::atomic<int> posts{0};
  slow.Route("/events", HttpServer::Handler([&](const HttpServer::Received&) {
               ++posts;
               std::this_thread::sleep_for(std::chrono::seconds(5));
               return HttpServer::Reply{200, R"({"ack":[]})", "application/json"};
             }));
  // Held by pointer so that its destruction, which is what the test times, happens at a chosen
  // point.
  auto a = std::make_unique<cp::Analytics>(std::filesystem::path{}, cp::Analytics::LogFn{});
  for (int i = 0; i < 2000; ++i) a->Submit("e" + std::to_string(i));
  a->SetCollector(slow.Url("/events"), 0.01);
  // Waits up to 2 s, in steps of 10 ms, for the first post to arrive, so that the stop happens in
  // the middle of a batch.
  for (int i = 0; i < 200 && posts == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(posts, 1);
  auto start = std::chrono::steady_clock::now();
  a.reset();
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The limit of 3 s leaves a slow machine some room above the one second wait, yet is still below
  // the 5 s the collector takes to answer.
  EXPECT_LT(seconds, 3) << "the batch under way is cut off after about a second, not after 5";
  EXPECT_EQ(posts, 1) << "no batch starts once the game is stopping";
}

TEST(Analytics, the_sender_delivers_new_events_in_the_background) {
  Collector collector;
  TempDir dir;
  {
    // This outbox closes at the end of its block, before the next one opens the same folder. Its
    // event then belongs to an earlier run and must be delivered first.
    cp::Analytics offline(dir.path, {});
    offline.Submit("before");
  }
  cp::Analytics a(dir.path, {});
  a.SetCollector(collector.server.Url("/events"), 0.2);
  a.Submit("after");
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (a.Pending() > 0 && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(a.Pending(), 0u);
  EXPECT_EQ(collector.Stored(), (std::vector<std::string>{"before", "after"}));
}

TEST(Analytics, a_damaged_outbox_is_set_aside_and_a_fresh_one_used) {
  TempDir dir;
  std::filesystem::create_directories(dir.path);
  // A page of plain letters is not a database, so opening it must fail and lead to the fresh file.
  std::ofstream(dir.path / "analytics.db") << std::string(4096, 'x');
  std::vector<std::string> lines;
  cp::Analytics a(dir.path, [&](const std::string& l) { lines.push_back(l); });
  a.Submit("after");
  EXPECT_EQ(a.PendingNames(), std::vector<std::string>{"after"});
  EXPECT_TRUE(std::filesystem::exists(dir.path / "analytics.db.damaged-1"));
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0].find("analytics.db"), std::string::npos) << "the log names the file";
}

}  // namespace
