// `QorAdmobAdsManager`: the one ad implementation. It initialises the mobile ads SDK, loads each ad
// kind from the units of a `QorADMobID` record, keeps the status words of `AdsHandler` and reports
// every step as an `AdmobEvents` value or a debug line.
// Each kind has a first price tier whose class-wide flag must be on for it to load or show; a
// failure of that tier turns the flag off and invokes the kind's fallback hook, whose only
// subscriber is the kind's own load, which then refuses: the kind stays off for the run (the
// rewarded interstitial has no tier and keeps working).
// Threads: SDK completions and ad events arrive on SDK threads. There the manager only writes its
// debug line (or analytics message); everything else - storing a loaded ad, status words, tier
// flags, hooks, reports and the reward callback - is handed to the SDK's main-thread executor and
// runs during the next frame. SDK-thread code never touches the script itself: it holds a shared
// link with the world and a checked reference, so a manager destroyed meanwhile is simply skipped.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/facade/ad_audience.h"
#include "ads/facade/ads_handler.h"
#include "platform/ads_sdk.h"

// The ad unit identifiers of one build (settings that come with the scene).
struct QorADMobID {
  std::string AdmobAPPID, Intersitial, SmallBanner_1_Medium_Ecpm, Small_banners_1_Low_Ecpm,
      SmallBanner_2_Medium_Ecpm, Small_banners_2_Low_Ecpm, MediumBanner_Medium_Ecpm, MediumBanner_Low_Ecpm,
      RewardedVideo, RewardedInt;
};

// A fallback hook: a list of callbacks without arguments; a subscriber is known by its name.
class FallbackHook {
 public:
  void Add(std::string name, std::function<void()> fn) {
    entries_.push_back({std::move(name), std::move(fn)});
  }
  void Remove(const std::string& name);  // the last subscription of that name, if any
  bool HasSubscribers() const { return !entries_.empty(); }
  size_t Count() const { return entries_.size(); }
  void Invoke() const;

 private:
  struct Entry {
    std::string name;
    std::function<void()> fn;
  };
  std::vector<Entry> entries_;
};
using InterstitialVexa = FallbackHook;
using SmallBannerFirstMediumEcpm = FallbackHook;
using SmallFirstBannerLow = FallbackHook;
using SmallBanner2ndMediumEcpm = FallbackHook;
using SmallBannr2ndLowEcmp = FallbackHook;
using MediumBannerMediumECPM = FallbackHook;
using MediumBannerLowECPM = FallbackHook;
using RewardVideoVexa = FallbackHook;

namespace cp {
template <>
struct FieldCodec<QorADMobID> {
  static std::string Type() { return "record"; }
  static void Load(QorADMobID& v, const nlohmann::json& j, FieldContext& c);
  static std::string Show(const QorADMobID& v);
};
}  // namespace cp

class QorAdmobAdsManager : public AdsHandler {
 public:
  using FullScreenAd = std::shared_ptr<cp::ads::FullScreenAd>;
  using BannerView = std::shared_ptr<cp::ads::BannerView>;

  AdPosition banner1 = AdPosition::Top;  // where the first small banner is placed
  AdPosition banner2 = AdPosition::Top;  // where the second small banner is placed
  QorADMobID AndroidAdmob_Ads_ID;        // production units
  QorADMobID IosAndroid_Ads_ID;          // never selected
  QorADMobID TestAdmob_Ads_ID;           // the SDK's test units
  QorADMobID ADMOB_ID;                   // the record in use
  bool isAdmobInitialized = false;       // nothing loads or shows before the SDK has a ready adapter
  FullScreenAd Interstitial_High_Ecpm;
  BannerView SmallBanner_L_Low_ECPM, SmallBanner_L_Medium_Ecpm;  // first small banner, second/first tier
  BannerView SmallBanner_R_Low_ECPM, SmallBanner_R_Medium_Ecpm;  // second small banner
  BannerView MediumBannerMediumEcpm, MediumBannerLowEcpm;
  FullScreenAd rewardBasedVideo;
  FullScreenAd rewardedInterstitialAd;
  bool rewardedInterstitialHighECPMLoaded = false;  // loaded and not yet dismissed
  AdAudience Audience;                   // who the ads are for, sent with every request (scene value)
  float MinimumInterstitialSeconds = 0;  // game time between two interstitials (scene value)
  double lastInterstitialShown = -1;     // game time of the last interstitial shown, -1: none yet

  static inline cp::ClassWide<bool> isSmallBannerLoadedFirst{false}, isSmallBannerLoadedSecond{false},
      isMediumBannerLoaded{false};
  static inline cp::ClassWide<InterstitialVexa> Int_Vexa;
  static inline cp::ClassWide<bool> Interstitial_HighEcpm{true}, VexaAds{false};
  static inline cp::ClassWide<SmallBannerFirstMediumEcpm> First_Small_Banner_Medium_Ecpm;
  static inline cp::ClassWide<SmallFirstBannerLow> First_Small_Banner_Low_Ecpm;
  static inline cp::ClassWide<bool> FirstBanner_Medium_Ecpm{true}, FirstBanner_Low_Ecpm{false};
  static inline cp::ClassWide<SmallBanner2ndMediumEcpm> Second_Small_banner_Medium_Ecpm;
  static inline cp::ClassWide<SmallBannr2ndLowEcmp> Second_Small_banner_Low_Ecpm;
  static inline cp::ClassWide<bool> SecondBanner_Medium_Ecpm{true}, SecondBanner_Low_Ecpm{false};
  static inline cp::ClassWide<bool> Logs{false};  // copy of DisableDebugLogs, read by Logging::Log
  static inline cp::ClassWide<MediumBannerMediumECPM> MediumbannerMediumEcpm;
  static inline cp::ClassWide<MediumBannerLowECPM> MediumbannerLowEcpm;
  static inline cp::ClassWide<bool> MediumBanner_Medium_Ecpm{true}, MediumBanner_Low_Ecpm{false};
  static inline cp::ClassWide<RewardUserDelegate> NotifyReward;  // shared by both rewarded kinds
  static inline cp::ClassWide<RewardVideoVexa> RewardVideo_Vexa;
  static inline cp::ClassWide<bool> RewardVideo_High_Ecpm{true}, VexaRewarded{false};

  void OnCreated() override;
  void OnFirstRun() override;

  bool IsInterstitialAdReady() override;
  void ShowInterstitialAd() override;
  void LoadInterstitialAd() override;
  bool IsSmallFirstBannerReady() override;
  void Load_SmallBanner1() override;
  void Show_SmallBanner1() override;
  void Hide_SmallBanner1Event() override;
  bool IsSecondBannerReady() override;
  void Load_SmallBanner2() override;
  void Show_SmallBanner2() override;
  void Hide_SmallBanner2Event() override;
  bool IsMediumBannerReady() override;
  void LoadMediumBanner() override;
  void ShowMediumBanner(AdPosition pos) override;
  void HideMediumBannerEvent() override;
  bool IsRewardedAdReady() override;
  void LoadRewardedVideo() override;
  void ShowRewardedVideo(RewardUserDelegate _delegate) override;
  void LoadRewardedInterstitial() override;
  void ShowRewardedInterstitialAd(RewardUserDelegate _delegate) override;
  bool IsRewardedInterstitialAdReady() override;

  void InitAdmob();
  void MediationAdapterConsent(const std::string& AdapterClassname);
  void ShowBanner();  // Show_SmallBanner1
  void userEarnedRewardCallback(const cp::ads::Reward& reward);
  void RegisterEventHandlers(FullScreenAd ad);  // the loaded rewarded interstitial
  void BindIntersititialHighEcpmEvents(FullScreenAd ad);
  void BindSmallBannerFirstMediumEcpm(BannerView view);
  void BindSmallBannerSecondMediumEcpm(BannerView view);
  void BindMediumBannerEvents_M_Ecpm(BannerView view);
  void BindRewardedEvents_H_Ecpm(FullScreenAd ad);
  // Second-tier views: declared and bound like the first tier, but nothing creates or loads one.
  void BindSmallBannerFirst(BannerView view);
  void BindSmallBannerSecondEcpm(BannerView view);
  void BindMediumBannerEvents_L_Ecpm(BannerView view);

  template <class B>
  static void Bind(B& b) {
    AdsHandler::Bind(b);
    b.field("banner1", &QorAdmobAdsManager::banner1).field("banner2", &QorAdmobAdsManager::banner2);
    b.field("AndroidAdmob_Ads_ID", &QorAdmobAdsManager::AndroidAdmob_Ads_ID);
    b.field("IosAndroid_Ads_ID", &QorAdmobAdsManager::IosAndroid_Ads_ID);
    b.field("TestAdmob_Ads_ID", &QorAdmobAdsManager::TestAdmob_Ads_ID);
    b.field("isAdmobInitialized", &QorAdmobAdsManager::isAdmobInitialized);
    b.field("Audience", &QorAdmobAdsManager::Audience);
    b.field("MinimumInterstitialSeconds", &QorAdmobAdsManager::MinimumInterstitialSeconds);
    b.field("rewardedInterstitialHighECPMLoaded", &QorAdmobAdsManager::rewardedInterstitialHighECPMLoaded);
    b.classField("isSmallBannerLoadedFirst", &isSmallBannerLoadedFirst);
    b.classField("isSmallBannerLoadedSecond", &isSmallBannerLoadedSecond);
    b.classField("isMediumBannerLoaded", &isMediumBannerLoaded);
    b.classField("Interstitial_HighEcpm", &Interstitial_HighEcpm).classField("VexaAds", &VexaAds);
    b.classField("FirstBanner_Medium_Ecpm", &FirstBanner_Medium_Ecpm);
    b.classField("FirstBanner_Low_Ecpm", &FirstBanner_Low_Ecpm);
    b.classField("SecondBanner_Medium_Ecpm", &SecondBanner_Medium_Ecpm);
    b.classField("SecondBanner_Low_Ecpm", &SecondBanner_Low_Ecpm);
    b.classField("Logs", &Logs);
    b.classField("MediumBanner_Medium_Ecpm", &MediumBanner_Medium_Ecpm);
    b.classField("MediumBanner_Low_Ecpm", &MediumBanner_Low_Ecpm);
    b.classField("RewardVideo_High_Ecpm", &RewardVideo_High_Ecpm).classField("VexaRewarded", &VexaRewarded);
    b.op("InitAdmob", &QorAdmobAdsManager::InitAdmob).op("ShowBanner", &QorAdmobAdsManager::ShowBanner);
  }

 private:
  struct Link;
  struct Banner;  // what tells the three banners apart
  static const Banner kFirstSmallBanner, kSecondSmallBanner, kMediumBanner;
  static const Banner kFirstSmallBannerLow, kSecondSmallBannerLow, kMediumBannerLow;
  void LoadBanner(const Banner& slot);
  void BindBanner(const Banner& slot, BannerView view);
  void HideBanner(const Banner& slot);
  void ShowSmallBanner(const Banner& slot);
  // Subscribes `load` (under `name`) to a fallback hook; a manager destroyed meanwhile is skipped.
  void Subscribe(FallbackHook& hook, const char* name, void (QorAdmobAdsManager::*load)());
  bool Reachable() const;
  bool InterstitialIntervalPassed() const;
  bool AdsOn() const;
  cp::ads::AdsSdk& Sdk();
  std::shared_ptr<Link> link_;
};
