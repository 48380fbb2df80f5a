// The simulated ad and consent SDKs of one world, sharing one SDK worker whose clock is the game's:
// the world pumps it at the start of every frame, so SDK callbacks run on the worker's threads at
// the game times they are due, and what they hand to the main thread runs in that same frame.
// Made on first use and configured from the simulation settings file: `ads_simulation.json` in
// the data folder if there is one, else content/settings/ads_simulation.json:
//   {"ads": {...}, "consent": {...}, "network": "none"|"wifi"|"cellular",
//    "analytics": {"collector": URL, "intervalSeconds": S}, "overlay": true|false}
// ("ads" and "consent" as AdsSdk::Configure and ConsentSdk::Configure take them). A broken file is
// reported as a debug line and the defaults stay: every ad fills, consent is required.
// What the SDKs have on screen is drawn by an overlay of user-interface objects above every canvas
// (root "AdOverlay", kept across scenes): a full-screen test ad with a close button, banners as
// strips at their positions, the consent form as a dialog and the app-open ad as a card. It is
// drawn in the window (off in headless runs unless "overlay" or `adoverlay on` asks for it) and
// takes no touches unless made interactive (a game played by hand), so scripted runs drive it
// with the action commands instead.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/ads_sdk.h"
#include "platform/consent.h"
#include "platform/handle.h"
#include "platform/settings.h"

namespace cp {
class World;
}

namespace cp::ads {

class SimulatedSdks {
 public:
  static SimulatedSdks& Of(World& world);
  explicit SimulatedSdks(World& world, int threads = 1);
  ~SimulatedSdks();  // stops the SDK threads; work not yet due is dropped

  AdsSdk& ads() { return *ads_; }
  const std::shared_ptr<AdsSdk>& adsPtr() const { return ads_; }
  consent::ConsentSdk& consent() { return *consent_; }
  SdkWorker& worker() { return *worker_; }

  // Applies a settings object (the file's shape); returns "" or the first error.
  std::string Configure(const nlohmann::json& settings);
  // Network reachability for the device and both SDKs alike.
  void SetNetwork(Reachability network);
  static std::optional<Reachability> NetworkFromName(const std::string& name);  // none, wifi, cellular
  // Whether the overlay is drawn, and whether its close and consent buttons take taps.
  void SetOverlay(bool drawn, bool interactive);

 private:
  void SyncOverlay();
  void RememberConsent();  // hands the consent SDK the stored answer and a way to store new ones
  Obj OverlayPart(const std::string& name, bool wanted);

  World& world_;
  bool drawn_ = false, interactive_ = false;
  Obj overlay_;
  std::string shownKey_;  // what the overlay shows now, to rebuild it only on a change
  std::shared_ptr<SdkWorker> worker_;
  std::shared_ptr<AdsSdk> ads_;
  std::shared_ptr<consent::ConsentSdk> consent_;
  std::unique_ptr<Settings> consentStore_;  // the player's consent answer, beside the game's settings
};

}  // namespace cp::ads
