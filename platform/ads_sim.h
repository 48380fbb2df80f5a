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
// drawn in the window (invisible in headless runs unless "overlay" or `adoverlay on` asks for it)
// and always takes the touches that land on it, as the real ones do: a full-screen ad, the app-open
// card and the consent form take every touch (their buttons act, elsewhere nothing happens), a
// banner takes those on its rectangle.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/ads_sdk.h"
#include "platform/consent.h"
#include "platform/handle.h"
#include "platform/input.h"
#include "platform/settings.h"

namespace cp {
class World;
class Object;
}  // namespace cp

namespace cp::ads {

// A rectangle on the reference screen in screen pixels (y grows downwards).
struct ScreenRect {
  Vec2 min, max;
  bool Overlaps(const ScreenRect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
};

// Where a banner lies on the reference screen when the game is letterboxed into a device screen of
// width-to-height ratio `aspect`: at the device screen's edge, 2.5 screen pixels per
// density-independent pixel of its size. On a 4:3 screen the top and bottom edges lie in the bars
// above and below the game; on a wider one the corners lie in the bars at its sides.
ScreenRect BannerRect(const ShownAd& banner, float aspect = Camera::kScreenW / Camera::kScreenH);

// True for what the simulated SDKs draw themselves: the objects under their overlay's root.
bool OnOverlay(const Object& o);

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
  // Whether the overlay is drawn; it takes touches either way.
  void SetOverlay(bool drawn);
  // When `touched` is part of the overlay, the ad or form it shows, named for a person ("the
  // interstitial ad UNIT", "the banner ad UNIT", "the consent form"); else "".
  std::string CoverOf(const Object& touched) const;
  // What a press at this screen point would land on if the overlay were not there.
  Obj PickUnderOverlay(Vec2 screen);

 private:
  void SyncOverlay();
  void RememberConsent();  // hands the consent SDK the stored answer and a way to store new ones
  Obj OverlayPart(const std::string& name, bool wanted);
  void Remove(Obj part);

  World& world_;
  bool drawn_ = false;
  Obj overlay_;
  std::vector<std::pair<ObjectId, std::string>> covers_;  // overlay parts and what they show
  std::string shownKey_;  // what the overlay shows now, to rebuild it only on a change
  // What each frame finds on screen, kept from frame to frame so that a steady frame allocates nothing.
  std::vector<ShownAd> shown_;
  std::string key_;
  std::shared_ptr<SdkWorker> worker_;
  std::shared_ptr<AdsSdk> ads_;
  std::shared_ptr<consent::ConsentSdk> consent_;
  std::unique_ptr<Settings> consentStore_;  // the player's consent answer, beside the game's settings
};

}  // namespace cp::ads
