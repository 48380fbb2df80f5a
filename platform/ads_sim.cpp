#include "platform/ads_sim.h"

#include <fstream>

#include "platform/world.h"

namespace cp::ads {

namespace {

std::filesystem::path SettingsFile(World& world) {
  std::error_code ec;
  const auto& db = world.settings().Path();
  if (!db.empty()) {
    auto local = db.parent_path() / "ads_simulation.json";
    if (std::filesystem::exists(local, ec)) return local;
  }
  return world.content().Root() / "settings" / "ads_simulation.json";
}

}  // namespace

SimulatedSdks& SimulatedSdks::Of(World& world) {
  return world.Attached<SimulatedSdks>([&world] {
    auto sdks = std::make_shared<SimulatedSdks>(world);
    std::filesystem::path file = SettingsFile(world);
    std::ifstream in(file);
    if (in) {
      auto j = nlohmann::json::parse(in, nullptr, false);
      std::string error = j.is_discarded() ? "not valid JSON" : sdks->Configure(j);
      if (!error.empty()) world.Log("Ad simulation settings " + file.string() + " ignored: " + error);
    }
    SdkWorker* worker = &sdks->worker();
    world.OnFrameStart([worker, &world] { worker->Pump(world.Time()); });
    return sdks;
  });
}

SimulatedSdks::SimulatedSdks(World& world, int threads) : world_(world) {
  worker_ = std::make_shared<SdkWorker>(threads, [&world](const std::string& error) {
    world.trace().Emit("fault", {{"script", "ads SDK"},
                                 {"object", ""},
                                 {"operation", "callback"},
                                 {"message", error},
                                 {"text", "An SDK callback failed: " + error}});
  });
  AdsSdk::Hooks hooks;
  hooks.toMainThread = [&world](std::function<void()> work) { world.executor().Post(std::move(work)); };
  hooks.trace = [&world](const nlohmann::json& line) { world.trace().Emit("ad", line); };
  ads_ = std::make_shared<AdsSdk>(worker_, hooks);
  consent_ = std::make_shared<consent::ConsentSdk>(
      worker_, [&world](const nlohmann::json& line) { world.trace().Emit("ad", line); });
  Reachability r = world.device().Network();
  ads_->SetReachability(r);
  consent_->SetReachability(r);
}

SimulatedSdks::~SimulatedSdks() {
  worker_->Shutdown();
}

std::optional<Reachability> SimulatedSdks::NetworkFromName(const std::string& name) {
  if (name == "none") return Reachability::None;
  if (name == "wifi") return Reachability::LocalArea;
  if (name == "cellular") return Reachability::Carrier;
  return std::nullopt;
}

void SimulatedSdks::SetNetwork(Reachability network) {
  world_.device().SetNetwork(network);
  ads_->SetReachability(network);
  consent_->SetReachability(network);
}

std::string SimulatedSdks::Configure(const nlohmann::json& j) {
  if (!j.is_object()) return "the simulation settings must be a JSON object";
  for (auto& [k, v] : j.items())
    if (k != "ads" && k != "consent" && k != "network" && k != "analytics" && k != "comment")
      return "unknown setting '" + k + "'";
  std::optional<Reachability> network;
  if (j.contains("network")) {
    network = j["network"].is_string() ? NetworkFromName(j["network"].get<std::string>()) : std::nullopt;
    if (!network) return "network: expected none, wifi or cellular";
  }
  std::string collector;
  double interval = 30;
  if (j.contains("analytics")) {
    const auto& a = j["analytics"];
    if (!a.is_object()) return "analytics must be an object";
    if (a.contains("collector")) {
      if (!a["collector"].is_string()) return "analytics.collector: expected an address";
      collector = a["collector"].get<std::string>();
    }
    if (a.contains("intervalSeconds")) {
      if (!a["intervalSeconds"].is_number() || a["intervalSeconds"].get<double>() <= 0)
        return "analytics.intervalSeconds: expected a number of seconds above 0";
      interval = a["intervalSeconds"].get<double>();
    }
  }
  if (j.contains("ads"))
    if (std::string e = ads_->Configure(j["ads"]); !e.empty()) return "ads: " + e;
  if (j.contains("consent"))
    if (std::string e = consent_->Configure(j["consent"]); !e.empty()) return e;
  if (network) SetNetwork(*network);
  if (!collector.empty()) world_.analytics().SetCollector(collector, interval);
  return {};
}

}  // namespace cp::ads
