// The ad facade that every game screen calls. `AdsHandler` is the abstract script an ad
// implementation derives from (the waterfall manager, or a test double): it implements the
// virtual slots, writes the class-wide status words, and must keep itself alive across scenes.
// The facade operations below are built on the slots. Game code never caches a handler: it looks
// one up at each call with `AdsHandler::Find` and does nothing when there is none, so without an
// ad implementation every call is skipped silently. Everything runs on the main thread; an
// implementation hands SDK callbacks to the main-thread executor before touching game state.
#pragma once

#include <functional>
#include <string>

#include "platform/script.h"

// Load state of one ad kind.
enum class AdsLoadingStatus { NotLoaded = 0, Loading = 1, Loaded = 2, NoInventory = 3 };

// Where the mobile ads SDK places a banner.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

namespace cp {
// Shows a status word as its number (for `expect value` and field dumps).
template <>
struct FieldCodec<AdsLoadingStatus> {
  static std::string Type() { return "int"; }
  static std::string Show(const AdsLoadingStatus& v) { return std::to_string(static_cast<int>(v)); }
};
// An ad position in scene data: "Top", "Bottom", "TopLeft", "TopRight", "BottomLeft", "BottomRight",
// "Center".
template <>
struct FieldCodec<AdPosition> {
  static std::string Type() { return "string"; }
  static void Load(AdPosition& v, const nlohmann::json& j, FieldContext&);
  static std::string Show(const AdPosition& v);
};
}  // namespace cp

class AdsHandler : public cp::Script {
 public:
  using RewardUserDelegate = std::function<void()>;  // the reward callback of a rewarded request
  using AfterLoading = std::function<void()>;        // the continuation of the loading overlay

  bool EnableTestModeAds = false;  // the implementation uses its test ad units
  bool DisableDebugLogs = true;    // the ad subsystem's debug lines are suppressed
  cp::Obj Loading;                 // the object carrying the `LoadingAds` overlay
  int a = 0;                       // rewarded alternation: 0 video next, 1 rewarded interstitial next

  // Status words, written only by the implementation.
  static inline cp::ClassWide<AdsLoadingStatus> rAdStatus{AdsLoadingStatus::NotLoaded};
  static inline cp::ClassWide<AdsLoadingStatus> riAdStatus{AdsLoadingStatus::NotLoaded};
  static inline cp::ClassWide<AdsLoadingStatus> iAdStatus{AdsLoadingStatus::NotLoaded};
  static inline cp::ClassWide<AdsLoadingStatus> smallBannerStatus{AdsLoadingStatus::NotLoaded};
  static inline cp::ClassWide<AdsLoadingStatus> small2ndBannerStatus{AdsLoadingStatus::NotLoaded};
  static inline cp::ClassWide<AdsLoadingStatus> mediumBannerStatus{AdsLoadingStatus::NotLoaded};

  // The live handler among the loaded scenes' active objects, or nullptr.
  static AdsHandler* Find(const cp::World& world);

  // --- the slots, in order ---
  virtual bool IsInterstitialAdReady() = 0;                                   // 1
  virtual void ShowInterstitialAd() = 0;                                      // 2
  virtual void LoadInterstitialAd() = 0;                                      // 3
  virtual bool IsSmallFirstBannerReady() = 0;                                 // 4
  virtual void Load_SmallBanner1() = 0;                                       // 5
  virtual void Show_SmallBanner1() = 0;                                       // 6
  virtual void Hide_SmallBanner1Event() = 0;                                  // 7
  virtual bool IsSecondBannerReady() = 0;                                     // 8
  virtual void Load_SmallBanner2() = 0;                                       // 9
  virtual void Show_SmallBanner2() = 0;                                       // 10
  virtual void Hide_SmallBanner2Event() = 0;                                  // 11
  virtual bool IsMediumBannerReady() = 0;                                     // 12
  virtual void LoadMediumBanner() = 0;                                        // 13
  virtual void ShowMediumBanner(AdPosition pos) = 0;                          // 14
  virtual void HideMediumBannerEvent() = 0;                                   // 15
  virtual bool IsRewardedAdReady() = 0;                                       // 16
  virtual void LoadRewardedVideo() = 0;                                       // 17
  virtual void ShowRewardedVideo(RewardUserDelegate _delegate) = 0;           // 18
  virtual void LoadRewardedInterstitial() = 0;                                // 19
  virtual void ShowRewardedInterstitialAd(RewardUserDelegate _delegate) = 0;  // 20
  virtual bool IsRewardedInterstitialAdReady() = 0;                           // 21

  // --- facade operations ---
  // Shows the loading overlay of `Loading`, which asks for an interstitial and then runs `afterLoading`.
  void ShowInt(AfterLoading afterLoading, bool IsTimeScaled);
  // Asks for a rewarded video when `a` is 0, a rewarded interstitial when it is 1; advances `a` every call.
  void ShowRewardedAdsBoth(RewardUserDelegate _delegate);
  // `ShowRewardedAdsBoth` with `GiveReward` as the callback.
  void ShowRewardVideo();
  // Writes the debug line "RewardGiven".
  void GiveReward();

  // Subclasses inherit this: they are found by the name "AdsHandler" too.
  template <class B>
  static void Bind(B& b) {
    b.answersTo("AdsHandler");
    b.field("EnableTestModeAds", &AdsHandler::EnableTestModeAds);
    b.field("DisableDebugLogs", &AdsHandler::DisableDebugLogs);
    b.field("Loading", &AdsHandler::Loading);
    b.field("a", &AdsHandler::a);
    b.classField("rAdStatus", &rAdStatus).classField("riAdStatus", &riAdStatus);
    b.classField("iAdStatus", &iAdStatus).classField("smallBannerStatus", &smallBannerStatus);
    b.classField("small2ndBannerStatus", &small2ndBannerStatus);
    b.classField("mediumBannerStatus", &mediumBannerStatus);
    b.op("ShowRewardVideo", &AdsHandler::ShowRewardVideo).op("GiveReward", &AdsHandler::GiveReward);
    b.op("ShowInterstitialAd", &AdsHandler::ShowInterstitialAd);
    b.op("LoadInterstitialAd", &AdsHandler::LoadInterstitialAd);
    b.op("Load_SmallBanner1", &AdsHandler::Load_SmallBanner1);
    b.op("Show_SmallBanner1", &AdsHandler::Show_SmallBanner1);
    b.op("Hide_SmallBanner1Event", &AdsHandler::Hide_SmallBanner1Event);
    b.op("Load_SmallBanner2", &AdsHandler::Load_SmallBanner2);
    b.op("Show_SmallBanner2", &AdsHandler::Show_SmallBanner2);
    b.op("Hide_SmallBanner2Event", &AdsHandler::Hide_SmallBanner2Event);
    b.op("LoadMediumBanner", &AdsHandler::LoadMediumBanner);
    b.op("HideMediumBannerEvent", &AdsHandler::HideMediumBannerEvent);
    b.op("LoadRewardedVideo", &AdsHandler::LoadRewardedVideo);
    b.op("LoadRewardedInterstitial", &AdsHandler::LoadRewardedInterstitial);
  }
};
