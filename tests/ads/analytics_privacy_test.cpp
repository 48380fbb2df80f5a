// Nothing personal leaves the device: what the game sends to the analytics collector is the random
// install id, event names and their times, and nothing else.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <thread>

#include "support/http_server.h"
#include "support/test_world.h"

namespace {

using cp::test::HttpServer;

// Every string in `j`, keys included.
void Strings(const nlohmann::json& j, const std::function<void(const std::string&)>& fn) {
  if (j.is_string()) fn(j.get<std::string>());
  if (j.is_object())
    for (auto& [k, v] : j.items()) {
      fn(k);
      Strings(v, fn);
    }
  if (j.is_array())
    for (auto& v : j) Strings(v, fn);
}

TEST(AnalyticsPrivacy, a_batch_holds_only_the_install_id_event_names_and_times) {
  HttpServer server;
  server.Route("/events", [](const HttpServer::Received& r) {
    nlohmann::json ids = nlohmann::json::array();
    auto batch = nlohmann::json::parse(r.body);
    for (auto& e : batch["events"]) ids.push_back(e["id"]);
    return HttpServer::Reply{200, nlohmann::json{{"ack", ids}}.dump(), "application/json"};
  });
  cp::test::TestWorld w;
  w.LoadScene("Splash");  // the ad manager, consent and the app-open loaders: the SDKs report a lot
  w.Run(8);
  w->LogEvent("Mode_Selection_Started");
  ASSERT_GT(w->analytics().Pending(), 5u);
  w->analytics().SetCollector(server.Url("/events"), 0.1);
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (w->analytics().Pending() > 0 && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_EQ(w->analytics().Pending(), 0u) << "every event went to the collector";

  // What an advertising id (a UUID), a network address or a hardware address looks like.
  const std::regex uuid("[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}");
  const std::regex ipv4(R"((^|[^0-9.])([0-9]{1,3}\.){3}[0-9]{1,3}($|[^0-9.]))");
  const std::regex mac("([0-9a-fA-F]{2}[:-]){5}[0-9a-fA-F]{2}");
  int batches = 0;
  for (auto& request : server.Requests()) {
    if (request.path != "/events") continue;
    ++batches;
    auto batch = nlohmann::json::parse(request.body);
    std::set<std::string> keys;
    for (auto& [k, v] : batch.items()) keys.insert(k);
    EXPECT_EQ(keys, (std::set<std::string>{"source", "events"}));
    EXPECT_EQ(batch["source"], w->analytics().Source());
    EXPECT_TRUE(std::regex_match(batch["source"].get<std::string>(), std::regex("[0-9a-f]{16}")));
    for (auto& e : batch["events"]) {
      std::set<std::string> fields;
      for (auto& [k, v] : e.items()) fields.insert(k);
      EXPECT_EQ(fields, (std::set<std::string>{"id", "name", "time"})) << e.dump();
      EXPECT_TRUE(e["id"].is_number_integer() && e["name"].is_string() && e["time"].is_number()) << e.dump();
    }
    Strings(batch, [&](const std::string& s) {
      EXPECT_FALSE(std::regex_search(s, uuid)) << "an identifier: " << s;
      EXPECT_FALSE(std::regex_search(s, ipv4)) << "a network address: " << s;
      EXPECT_FALSE(std::regex_search(s, mac)) << "a hardware address: " << s;
    });
  }
  EXPECT_GT(batches, 0);
  // The install id is drawn at random, not taken from the device: another install has another.
  cp::test::TestWorld other;
  EXPECT_NE(other->analytics().Source(), w->analytics().Source());
}

}  // namespace
