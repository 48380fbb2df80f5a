// The mobile ads SDK, simulated true to the public contract of such SDKs, so that the game's ad
// code runs unchanged against it and could be pointed at the real SDK on a phone.
//  - Initialise once; the completion gets the adapter status map (adapter class name -> state).
//  - Full-screen ads (interstitial, rewarded, rewarded interstitial, app open) load by unit id and
//    complete after a latency with an ad or an error (code, message, domain); a loaded ad can be
//    shown once, reporting opened, impression and paid, then closed (or failed to open), and the
//    rewarded kinds grant their reward while on screen.
//  - Banner views are made with a unit, a size and a position, then loaded, shown, hidden, moved
//    and destroyed; they report loaded or load failed (and paid, impression, clicked, opened,
//    closed).
//  - Every completion and event arrives on a worker thread of the SDK, never the caller's; the
//    game hands what it does to the main thread with ExecuteInUpdate.
// Latencies are game time (see SdkWorker). What fills, what fails to show and how long things take
// come from Configure (the simulation settings) and the action-script commands. What is on screen
// is described by OnScreen() for the window backend, which closes full-screen ads on a tap.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads_sdk_worker.h"
#include "platform/device.h"

namespace cp::ads {

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen, Banner };
const char* FormatName(AdFormat format);                          // "interstitial", "rewarded", ...
std::optional<AdFormat> FormatFromName(const std::string& name);  // the inverse

// What the simulation does with requests of one kind or unit.
enum class Behaviour {
  Fill,      // loads and shows
  NoFill,    // the load fails with "No fill."
  FailShow,  // loads, but showing fails to open
  Null,      // the load completes with neither an ad nor an error (a broken SDK)
};
std::optional<Behaviour> BehaviourFromName(const std::string& name);  // fill, nofill, failshow, null

// An error of a load or a show.
struct AdError {
  int code = 0;
  std::string message;
  std::string domain = "com.google.android.gms.ads";
  std::string ToString() const;  // "Code: 3, Message: No fill., Domain: ..."
};

// The revenue an ad reports when it is paid for.
struct AdValue {
  enum class Precision { Unknown, Estimated, PublisherProvided, Precise };
  int64_t value = 0;  // micros of the currency
  std::string currencyCode;
  Precision precision = Precision::Unknown;
};

struct Reward {
  double amount = 0;
  std::string type;
};

// Where a loaded ad came from.
struct ResponseInfo {
  std::string responseId;
  std::string adapterClassName;
  std::string ToString() const;  // a JSON text, as the real SDK gives
};

// The highest content rating of ads a request allows (unspecified: the network's default).
enum class MaxAdContentRating { Unspecified, G, PG, T, MA };
const char* RatingName(MaxAdContentRating rating);  // "", "G", "PG", "T", "MA"
std::optional<MaxAdContentRating> RatingFromName(const std::string& name);

// Targeting of one request, with the audience settings that real SDKs take in their request
// configuration (child-directed treatment, under the age of consent, the highest content rating)
// and the non-personalised flag. The simulation serves every request alike, but writes the audience
// settings into the trace's "load" line.
struct AdRequest {
  std::vector<std::string> keywords;
  std::map<std::string, std::string> extras;
  bool tagForChildDirectedTreatment = false;
  bool tagForUnderAgeOfConsent = false;
  MaxAdContentRating maxAdContentRating = MaxAdContentRating::Unspecified;
  bool nonPersonalizedAds = false;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdSize {
  int width = 320, height = 50;  // density-independent pixels
  static AdSize Banner() { return {320, 50}; }
  static AdSize MediumRectangle() { return {300, 250}; }
  static AdSize Leaderboard() { return {728, 90}; }
};

struct AdapterStatus {
  enum class State { NotReady, Ready };
  State initializationState = State::NotReady;
  std::string description;
  int latencyMillis = 0;
};
using InitializationStatus = std::map<std::string, AdapterStatus>;  // adapter class name -> status

// Handlers of a full-screen ad's events; each is called on an SDK thread.
struct FullScreenContentCallbacks {
  std::function<void(const AdValue&)> onAdPaid;
  std::function<void()> onAdImpressionRecorded;
  std::function<void()> onAdClicked;
  std::function<void()> onAdFullScreenContentOpened;
  std::function<void()> onAdFullScreenContentClosed;
  std::function<void(const AdError&)> onAdFullScreenContentFailed;
};

// Handlers of a banner view's events; each is called on an SDK thread.
struct BannerCallbacks {
  std::function<void()> onBannerAdLoaded;
  std::function<void(const AdError&)> onBannerAdLoadFailed;
  std::function<void(const AdValue&)> onAdPaid;
  std::function<void()> onAdImpressionRecorded;
  std::function<void()> onAdClicked;
  std::function<void()> onAdFullScreenContentOpened;
  std::function<void()> onAdFullScreenContentClosed;
};

class AdsSdk;

// A loaded interstitial, rewarded, rewarded interstitial or app-open ad. Thread-safe.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  enum class Event { Paid, Impression, Clicked, Opened, Closed, FailedToOpen };

  AdFormat Format() const { return format_; }
  const std::string& AdUnitId() const { return unit_; }
  bool CanShowAd() const;  // loaded, never shown, not destroyed
  // Puts the ad on screen; `onUserEarnedReward` runs (on an SDK thread) if a rewarded kind pays.
  void Show(std::function<void(const Reward&)> onUserEarnedReward = {});
  void Destroy();  // releases the ad; it can no longer show
  ResponseInfo GetResponseInfo() const;
  void SetCallbacks(FullScreenContentCallbacks callbacks);  // replaces the event handlers
  // Simulation: the ad reports `event` now, on the calling thread (as one of the SDK's threads).
  void Report(Event event);

  FullScreenAd(std::weak_ptr<AdsSdk> sdk, AdFormat format, std::string unit, Behaviour behaviour,
               ResponseInfo info);

 private:
  friend class AdsSdk;
  void Deliver(Event event, const AdError& error = {});
  void Close(uint64_t session);
  void GrantReward(uint64_t session);

  const std::weak_ptr<AdsSdk> sdk_;
  const AdFormat format_;
  const std::string unit_;
  const Behaviour behaviour_;
  const ResponseInfo info_;
  mutable std::mutex mutex_;
  FullScreenContentCallbacks callbacks_;
  std::function<void(const Reward&)> onReward_;
  bool shown_ = false, destroyed_ = false, onScreen_ = false, rewardGranted_ = false;
  uint64_t session_ = 0;
};

// A banner view. Made by AdsSdk::CreateBanner; thread-safe.
class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  enum class Event { Loaded, LoadFailed, Paid, Impression, Clicked, Opened, Closed };

  void LoadAd(const AdRequest& request);  // completes with loaded or load failed
  void Show();
  void Hide();
  void SetPosition(AdPosition position);
  void Destroy();
  bool IsVisible() const;  // shown (it is drawn only once it has loaded)
  bool IsLoaded() const;
  const std::string& AdUnitId() const { return unit_; }
  AdSize Size() const { return size_; }
  AdPosition Position() const;
  ResponseInfo GetResponseInfo() const;
  void SetCallbacks(BannerCallbacks callbacks);
  // Simulation: the view reports `event` now, on the calling thread.
  void Report(Event event);

  BannerView(std::weak_ptr<AdsSdk> sdk, std::string unit, AdSize size, AdPosition position);

 private:
  friend class AdsSdk;
  void Deliver(Event event, const AdError& error = {});
  void Completed(uint64_t load, std::optional<AdError> error, const AdRequest& request);
  void MaybeImpression();

  const std::weak_ptr<AdsSdk> sdk_;
  const std::string unit_;
  const AdSize size_;
  mutable std::mutex mutex_;
  BannerCallbacks callbacks_;
  AdPosition position_;
  bool visible_ = true;  // a new view shows itself once loaded, as the real SDK does
  bool loaded_ = false, destroyed_ = false, impressionPending_ = false;
  uint64_t loads_ = 0;  // the latest load; a completion of an older one is dropped
  ResponseInfo info_;
};

// Something the SDK has on screen, for the window backend to draw.
struct ShownAd {
  enum class Kind { Banner, FullScreen };
  Kind kind = Kind::Banner;
  AdFormat format = AdFormat::Banner;
  std::string unit;
  AdSize size;
  AdPosition position = AdPosition::Bottom;
  bool rewardGranted = false;  // a rewarded kind has paid its reward
};

// The simulated SDK. One per game world (see SimulatedSdks); thread-safe. Made with make_shared:
// ads and views refer back to it weakly, so one that outlives the SDK only does nothing.
class AdsSdk : public std::enable_shared_from_this<AdsSdk> {
 public:
  struct Hooks {
    std::function<void(std::function<void()>)> toMainThread;  // the main-thread executor
    std::function<void(const nlohmann::json&)> trace;         // an "ad" trace line
  };

  AdsSdk(std::shared_ptr<SdkWorker> worker, Hooks hooks);

  // Starts the SDK; `onComplete` gets the adapter status map on an SDK thread.
  void Initialize(std::function<void(const InitializationStatus&)> onComplete);
  bool IsInitialized() const;
  // Loads a full-screen ad; `onComplete` gets the ad or the error (or, when broken, neither).
  void Load(AdFormat format, const std::string& unit, const AdRequest& request,
            std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)> onComplete);
  std::shared_ptr<BannerView> CreateBanner(const std::string& unit, AdSize size, AdPosition position);
  // Runs `work` on the game's main thread during the next frame.
  void ExecuteInUpdate(std::function<void()> work);

  // --- simulation ---
  // Applies simulation settings (see README, "Simulated ads and consent"); returns "" or an error,
  // in which case nothing of `settings` is applied. With `apply` false it only checks them.
  std::string Configure(const nlohmann::json& settings, bool apply = true);
  void SetBehaviour(std::optional<AdFormat> format, Behaviour behaviour);  // one kind, or all
  void SetUnitBehaviour(const std::string& unit, Behaviour behaviour);
  void SetReachability(Reachability network);
  void SetLoadSeconds(double seconds);
  std::vector<ShownAd> OnScreen() const;  // banners showing, then the full-screen ad on top
  // The same into `out`, reusing its storage (a frame that finds what the last one found allocates nothing).
  void OnScreen(std::vector<ShownAd>& out) const;
  bool CloseFullScreen();  // the player closes the ad on screen; false if none
  bool ClickFullScreen();  // the player taps the ad itself
  SdkWorker& worker() { return *worker_; }

 private:
  friend class FullScreenAd;
  friend class BannerView;
  // Lock order: an ad's or a view's mutex may be held while taking mutex_, never the reverse.
  struct Timing {
    double initSeconds = 0.5;    // from Initialize to its completion
    double loadSeconds = 1.0;    // from a load to its completion
    double showSeconds = 5.0;    // a full-screen ad closes itself after this long on screen
    double rewardSeconds = 3.0;  // a rewarded kind pays its reward after this long on screen
    double refreshSeconds = 0;   // banners load a new ad this often (0: never)
  };
  Behaviour BehaviourFor(AdFormat format, const std::string& unit) const;
  void Trace(const char* action, AdFormat format, const std::string& unit, nlohmann::json extra = {}) const;
  void TraceLoad(AdFormat format, const std::string& unit, const AdRequest& request) const;
  std::optional<AdError> RequestError(AdFormat format, const std::string& unit);
  ResponseInfo NextResponse();
  Timing timing() const;
  bool ClaimScreen(const std::shared_ptr<FullScreenAd>& ad);  // false while another ad is on screen
  void ClearOnScreen(const FullScreenAd* ad);

  const std::shared_ptr<SdkWorker> worker_;
  const Hooks hooks_;
  mutable std::mutex mutex_;
  Timing timing_;
  std::map<AdFormat, Behaviour> behaviour_;
  std::map<std::string, Behaviour> units_;
  InitializationStatus adapters_;
  Reachability network_ = Reachability::LocalArea;
  bool initialized_ = false, initializing_ = false;
  std::vector<std::function<void(const InitializationStatus&)>> waitingInit_;
  uint64_t responses_ = 0;
  std::vector<std::weak_ptr<BannerView>> banners_;
  std::shared_ptr<FullScreenAd> onScreen_;
};

}  // namespace cp::ads
