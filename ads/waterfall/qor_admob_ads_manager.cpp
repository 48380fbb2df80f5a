#include "ads/waterfall/qor_admob_ads_manager.h"

#include "ads/logging/admob_events.h"
#include "platform/ads_sim.h"
#include "platform/world.h"
#include "shell/state/preference_manager.h"

using cp::ads::AdError;
using cp::ads::AdFormat;
using cp::ads::AdRequest;
using cp::ads::AdSize;
using cp::ads::AdValue;
using S = AdsLoadingStatus;

// What SDK-thread code may hold: the world (for thread-safe debug lines and events), a checked
// reference to the manager (resolved only on the main thread) and the SDK (for the executor),
// weakly: the SDK holds the ad on screen, whose handlers hold this link.
struct QorAdmobAdsManager::Link {
  cp::World* world;
  cp::Ref<QorAdmobAdsManager> self;
  std::weak_ptr<cp::ads::AdsSdk> sdk;

  void Log(const std::string& line) const { Logging::Log(*world, line); }
  void Event(const std::string& text) const { Admob_LogHelper::LogGAEvent(*world, text); }
  // Runs `fn` on the manager during the next frame, if it still exists then.
  template <class F>
  void OnMain(F fn) const {
    if (auto s = sdk.lock())
      s->ExecuteInUpdate([self = self, fn = std::move(fn)] {
        if (QorAdmobAdsManager* m = self.Get()) fn(*m);
      });
  }
};

namespace {

cp::ads::AdPosition ToSdk(AdPosition p) {
  return static_cast<cp::ads::AdPosition>(static_cast<int>(p));
}

std::string Paid(const char* what, const AdValue& v) {
  return std::string(what) + " paid " + std::to_string(v.value) + " " + v.currencyCode + ".";
}

void Report(cp::World& w, AdmobEvents e) {
  Admob_LogHelper::LogSender(w, e);
}

constexpr const char* kRecordFields[] = {"AdmobAPPID",
                                         "Intersitial",
                                         "SmallBanner_1_Medium_Ecpm",
                                         "Small_banners_1_Low_Ecpm",
                                         "SmallBanner_2_Medium_Ecpm",
                                         "Small_banners_2_Low_Ecpm",
                                         "MediumBanner_Medium_Ecpm",
                                         "MediumBanner_Low_Ecpm",
                                         "RewardedVideo",
                                         "RewardedInt"};

std::string* RecordField(QorADMobID& r, size_t i) {
  std::string* fields[] = {&r.AdmobAPPID,
                           &r.Intersitial,
                           &r.SmallBanner_1_Medium_Ecpm,
                           &r.Small_banners_1_Low_Ecpm,
                           &r.SmallBanner_2_Medium_Ecpm,
                           &r.Small_banners_2_Low_Ecpm,
                           &r.MediumBanner_Medium_Ecpm,
                           &r.MediumBanner_Low_Ecpm,
                           &r.RewardedVideo,
                           &r.RewardedInt};
  return fields[i];
}

}  // namespace

void cp::FieldCodec<QorADMobID>::Load(QorADMobID& v, const nlohmann::json& j, FieldContext&) {
  if (!j.is_object()) throw FieldError("expected an object of ad unit ids");
  v = {};
  for (auto& [key, value] : j.items()) {
    size_t i = 0;
    while (i < std::size(kRecordFields) && key != kRecordFields[i]) ++i;
    if (i == std::size(kRecordFields)) throw FieldError("unknown ad unit field '" + key + "'");
    if (!value.is_string()) throw FieldError(key + ": expected a string");
    *RecordField(v, i) = value.get<std::string>();
  }
}

std::string cp::FieldCodec<QorADMobID>::Show(const QorADMobID& v) {
  nlohmann::json j;
  QorADMobID copy = v;
  for (size_t i = 0; i < std::size(kRecordFields); ++i) j[kRecordFields[i]] = *RecordField(copy, i);
  return j.dump();
}

void FallbackHook::Remove(const std::string& name) {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
    if (it->name == name) {
      entries_.erase(std::next(it).base());
      return;
    }
}

void FallbackHook::Invoke() const {
  auto copy = entries_;  // a subscriber may change the list
  for (auto& e : copy) e.fn();
}

// --- creation and initialisation -----------------------------------------------------------------

void QorAdmobAdsManager::OnCreated() {
  world().device().KeepScreenAwake(true);
  object().KeepAcrossScenes();
  Logs = DisableDebugLogs;
  ADMOB_ID = EnableTestModeAds ? TestAdmob_Ads_ID : AndroidAdmob_Ads_ID;
  link_ = std::make_shared<Link>(
      Link{&world(), cp::Ref<QorAdmobAdsManager>(this), cp::ads::SimulatedSdks::Of(world()).adsPtr()});
}

void QorAdmobAdsManager::OnFirstRun() {
  InitAdmob();
}

cp::ads::AdsSdk& QorAdmobAdsManager::Sdk() {
  return cp::ads::SimulatedSdks::Of(world()).ads();
}

bool QorAdmobAdsManager::Reachable() const {
  auto n = world().device().Network();
  return n == cp::Reachability::Carrier || n == cp::Reachability::LocalArea;
}

bool QorAdmobAdsManager::AdsOn() const {
  return PreferenceManager::GetAdsStatus(settings());
}

void QorAdmobAdsManager::InitAdmob() {
  Report(world(), AdmobEvents::Initializing);
  auto link = link_;
  Sdk().Initialize([link](const cp::ads::InitializationStatus& status) {
    std::vector<std::string> ready;
    for (auto& [name, adapter] : status)
      if (adapter.initializationState == cp::ads::AdapterStatus::State::Ready) ready.push_back(name);
    link->OnMain([ready](QorAdmobAdsManager& m) {
      for (auto& name : ready) {
        Report(m.world(), AdmobEvents::Initialized);
        m.MediationAdapterConsent(name);
      }
    });
  });
}

void QorAdmobAdsManager::MediationAdapterConsent(const std::string& AdapterClassname) {
  auto loadAll = [this] {
    isAdmobInitialized = true;
    Load_SmallBanner1();
    Load_SmallBanner2();
    LoadMediumBanner();
    LoadRewardedInterstitial();
    LoadRewardedVideo();
  };
  if (AdapterClassname.find("ExampleClass") != std::string::npos) loadAll();
  if (AdapterClassname.find("MobileAds") != std::string::npos) loadAll();
}

void QorAdmobAdsManager::ShowBanner() {
  Show_SmallBanner1();
}

void QorAdmobAdsManager::userEarnedRewardCallback(const cp::ads::Reward&) {}

// --- interstitial ----------------------------------------------------------------------------------

bool QorAdmobAdsManager::IsInterstitialAdReady() {
  return Interstitial_High_Ecpm && Interstitial_High_Ecpm->CanShowAd();
}

void QorAdmobAdsManager::LoadInterstitialAd() {
  if (IsInterstitialAdReady() || iAdStatus == S::Loading || !Reachable() || !Interstitial_HighEcpm.get() ||
      !AdsOn() || !isAdmobInitialized)
    return;
  cp::Ref<QorAdmobAdsManager> self(this);
  Int_Vexa->Add("LoadInterstitialAd", [self] {
    if (self) self->LoadInterstitialAd();
  });
  Report(world(), AdmobEvents::LoadInterstitial_High_Ecpm);
  iAdStatus = S::Loading;
  auto link = link_;
  Sdk().Load(AdFormat::Interstitial, ADMOB_ID.Intersitial, AdRequest{},
             [link](FullScreenAd ad, std::optional<AdError> error) {
               // A failed load leaves iAdStatus at Loading: no further interstitial loads this run.
               if (error) {
                 link->Event("Interstitial ad failed to load an ad with error : " + error->ToString());
               } else if (!ad) {
                 link->Event("Unexpected error: Interstitial load event fired with null ad and null error.");
               } else {
                 link->Event("Interstitial ad loaded with response : " + ad->GetResponseInfo().ToString());
                 link->OnMain([ad](QorAdmobAdsManager& m) {
                   m.Interstitial_High_Ecpm = ad;
                   m.BindIntersititialHighEcpmEvents(ad);
                 });
               }
             });
}

void QorAdmobAdsManager::ShowInterstitialAd() {
  if (!AdsOn() || !isAdmobInitialized || !Interstitial_HighEcpm.get()) return;
  if (IsInterstitialAdReady()) {
    Report(world(), AdmobEvents::Interstitial_WillDisplay_High_Ecpm);
    Interstitial_High_Ecpm->Show();
  }
}

void QorAdmobAdsManager::BindIntersititialHighEcpmEvents(FullScreenAd ad) {
  auto link = link_;
  std::weak_ptr<cp::ads::FullScreenAd> shown = ad;
  cp::ads::FullScreenContentCallbacks cb;
  cb.onAdPaid = [link](const AdValue& v) { link->Event(Paid("Interstitial ad", v)); };
  cb.onAdImpressionRecorded = [link] {
    link->Event("Interstitial ad recorded an impression.");
    link->OnMain([](QorAdmobAdsManager& m) {
      if (!Interstitial_HighEcpm.get()) return;
      iAdStatus = S::Loaded;
      Report(m.world(), AdmobEvents::Interstitial_Loaded_High_Ecpm);
      Int_Vexa->Remove("LoadInterstitialAd");
      Interstitial_HighEcpm = true;
      VexaAds = false;
    });
  };
  cb.onAdClicked = [link] { link->Event("Interstitial ad was clicked."); };
  cb.onAdFullScreenContentOpened = [link] {
    link->Event("Interstitial ad full screen content opened.");
    link->OnMain([](QorAdmobAdsManager& m) {
      iAdStatus = S::NotLoaded;
      if (!Interstitial_HighEcpm.get()) return;
      Report(m.world(), AdmobEvents::Interstitial_Displayed_High_Ecpm);
      Int_Vexa->Remove("LoadInterstitialAd");
    });
  };
  cb.onAdFullScreenContentClosed = [link, shown] {
    link->Event("Interstitial ad full screen content closed.");
    link->OnMain([shown](QorAdmobAdsManager& m) {
      Report(m.world(), AdmobEvents::Interstitial_Closed_High_Ecpm);
      iAdStatus = S::NotLoaded;
      if (!Interstitial_HighEcpm.get()) return;
      // The ad that closed is destroyed; a newer one loaded while it was on screen is kept.
      if (auto closed = shown.lock()) {
        closed->Destroy();
        if (m.Interstitial_High_Ecpm == closed) m.Interstitial_High_Ecpm = nullptr;
      }
      Int_Vexa->Remove("LoadInterstitialAd");
      Interstitial_HighEcpm = true;
      VexaAds = false;
    });
  };
  cb.onAdFullScreenContentFailed = [link](const AdError& e) {
    link->Event("Interstitial ad failed to open full screen content with error : " + e.ToString());
    link->OnMain([](QorAdmobAdsManager& m) {
      if (!Interstitial_HighEcpm.get()) return;
      iAdStatus = S::NoInventory;
      Report(m.world(), AdmobEvents::Interstitial_NoInventory_High_Ecpm);
      Interstitial_HighEcpm = false;
      VexaAds = true;
      if (Int_Vexa->HasSubscribers()) Int_Vexa->Invoke();
    });
  };
  ad->SetCallbacks(std::move(cb));
}

// --- small banners ---------------------------------------------------------------------------------

bool QorAdmobAdsManager::IsSmallFirstBannerReady() {
  return isSmallBannerLoadedFirst;
}

bool QorAdmobAdsManager::IsSecondBannerReady() {
  return isSmallBannerLoadedSecond;
}

void QorAdmobAdsManager::Load_SmallBanner1() {
  if (IsSmallFirstBannerReady() || smallBannerStatus == S::Loading || !Reachable() ||
      !FirstBanner_Medium_Ecpm.get() || !AdsOn())
    return;
  if (SmallBanner_L_Medium_Ecpm) SmallBanner_L_Medium_Ecpm->Destroy();  // a view never loaded is replaced
  SmallBanner_L_Medium_Ecpm =
      Sdk().CreateBanner(ADMOB_ID.SmallBanner_1_Medium_Ecpm, AdSize::Banner(), ToSdk(banner1));
  cp::Ref<QorAdmobAdsManager> self(this);
  First_Small_Banner_Low_Ecpm->Add("Load_SmallBanner1", [self] {
    if (self) self->Load_SmallBanner1();
  });
  Logging::Log(world(), "FirstSmallBanner_M_Ecpm");
  BindSmallBannerFirstMediumEcpm(SmallBanner_L_Medium_Ecpm);
  SmallBanner_L_Medium_Ecpm->LoadAd(AdRequest{});
  SmallBanner_L_Medium_Ecpm->Hide();
}

void QorAdmobAdsManager::BindSmallBannerFirstMediumEcpm(BannerView view) {
  auto link = link_;
  cp::ads::BannerCallbacks cb;
  cb.onBannerAdLoaded = [link, weak = std::weak_ptr<cp::ads::BannerView>(view)] {
    auto v = weak.lock();
    link->Log("Banner view loaded an ad with response : " + (v ? v->GetResponseInfo().ToString() : ""));
    link->OnMain([](QorAdmobAdsManager& m) {
      if (!FirstBanner_Medium_Ecpm.get()) return;
      smallBannerStatus = S::Loaded;
      First_Small_Banner_Low_Ecpm->Remove("Load_SmallBanner1");
      Logging::Log(m.world(), "FirstSmallBanner_M_Loaded_Ecpm");
      isSmallBannerLoadedFirst = true;
      FirstBanner_Medium_Ecpm = true;
      FirstBanner_Low_Ecpm = false;
    });
  };
  cb.onBannerAdLoadFailed = [link](const AdError& e) {
    // The one line of the manager that is always written: an error-level line.
    link->world->trace().Emit(
        "log",
        {{"text", "Banner view failed to load an ad with error : " + e.ToString()}, {"level", "error"}});
    link->OnMain([](QorAdmobAdsManager& m) {
      if (!FirstBanner_Medium_Ecpm.get()) return;
      smallBannerStatus = S::NoInventory;
      Logging::Log(m.world(), "FirstSmallBanner_M_Fail_Ecpm");
      isSmallBannerLoadedFirst = false;
      FirstBanner_Medium_Ecpm = false;
      FirstBanner_Low_Ecpm = true;
      if (First_Small_Banner_Low_Ecpm->HasSubscribers()) First_Small_Banner_Low_Ecpm->Invoke();
    });
  };
  view->SetCallbacks(std::move(cb));
}

void QorAdmobAdsManager::Hide_SmallBanner1Event() {
  if (!SmallBanner_L_Medium_Ecpm) return;
  SmallBanner_L_Medium_Ecpm->Hide();
  Logging::Log(world(), "Admob:smallBanner:Hide_M_Ecpm");
}

void QorAdmobAdsManager::Show_SmallBanner1() {
  Hide_SmallBanner1Event();
  if (!AdsOn() || !isAdmobInitialized) return;
  try {
    if (!FirstBanner_Medium_Ecpm.get()) {
      Load_SmallBanner1();
    } else if (SmallBanner_L_Medium_Ecpm) {
      Logging::Log(world(), "Qor >> FirstBanner_Medium_Ecpm_Show");
      SmallBanner_L_Medium_Ecpm->Hide();
      SmallBanner_L_Medium_Ecpm->Show();
      SmallBanner_L_Medium_Ecpm->SetPosition(ToSdk(banner1));
    }
  } catch (const std::exception& e) {
    Logging::Log(world(), std::string("Small Banner Error: ") + e.what());
  }
}

void QorAdmobAdsManager::Load_SmallBanner2() {
  if (IsSecondBannerReady() || small2ndBannerStatus == S::Loading || !Reachable() ||
      !SecondBanner_Medium_Ecpm.get() || !AdsOn())
    return;
  if (SmallBanner_R_Medium_Ecpm) SmallBanner_R_Medium_Ecpm->Destroy();
  SmallBanner_R_Medium_Ecpm =
      Sdk().CreateBanner(ADMOB_ID.SmallBanner_2_Medium_Ecpm, AdSize::Banner(), ToSdk(banner2));
  cp::Ref<QorAdmobAdsManager> self(this);
  Second_Small_banner_Low_Ecpm->Add("Load_SmallBanner2", [self] {
    if (self) self->Load_SmallBanner2();
  });
  Logging::Log(world(), "SecondSmallBanner_M_Ecpm");
  BindSmallBannerSecondMediumEcpm(SmallBanner_R_Medium_Ecpm);
  SmallBanner_R_Medium_Ecpm->LoadAd(AdRequest{});
  SmallBanner_R_Medium_Ecpm->Hide();
}

void QorAdmobAdsManager::BindSmallBannerSecondMediumEcpm(BannerView view) {
  auto link = link_;
  cp::ads::BannerCallbacks cb;
  cb.onBannerAdLoaded = [link, weak = std::weak_ptr<cp::ads::BannerView>(view)] {
    auto v = weak.lock();
    link->Log("Banner view loaded an ad with response : " + (v ? v->GetResponseInfo().ToString() : ""));
    link->OnMain([](QorAdmobAdsManager& m) {
      if (!SecondBanner_Medium_Ecpm.get()) return;
      small2ndBannerStatus = S::Loaded;
      Second_Small_banner_Low_Ecpm->Remove("Load_SmallBanner2");
      Logging::Log(m.world(), "2ndSmallBanner_M_Loaded_Ecpm");
      isSmallBannerLoadedSecond = true;
      SecondBanner_Medium_Ecpm = true;
      SecondBanner_Low_Ecpm = false;
    });
  };
  cb.onBannerAdLoadFailed = [link](const AdError& e) {
    link->Log("Banner view failed to load an ad with error : " + e.ToString());
    link->OnMain([](QorAdmobAdsManager& m) {
      if (!SecondBanner_Medium_Ecpm.get()) return;
      small2ndBannerStatus = S::NoInventory;
      Logging::Log(m.world(), "2ndSmallBanner_M_Failed_Ecpm");
      isSmallBannerLoadedSecond = false;
      SecondBanner_Medium_Ecpm = false;
      SecondBanner_Low_Ecpm = true;
      if (Second_Small_banner_Low_Ecpm->HasSubscribers()) Second_Small_banner_Low_Ecpm->Invoke();
    });
  };
  view->SetCallbacks(std::move(cb));
}

void QorAdmobAdsManager::Hide_SmallBanner2Event() {
  if (!SmallBanner_R_Medium_Ecpm) return;
  SmallBanner_R_Medium_Ecpm->Hide();
  Logging::Log(world(), "Admob:smallBanner:Hide_M_Ecpm");
}

void QorAdmobAdsManager::Show_SmallBanner2() {
  Hide_SmallBanner2Event();
  if (!AdsOn() || !isAdmobInitialized) return;
  try {
    if (!SecondBanner_Medium_Ecpm.get()) {
      Load_SmallBanner2();
    } else if (SmallBanner_R_Medium_Ecpm) {
      SmallBanner_R_Medium_Ecpm->Hide();
      SmallBanner_R_Medium_Ecpm->Show();
      SmallBanner_R_Medium_Ecpm->SetPosition(ToSdk(banner2));
      Logging::Log(world(), "SecondBanner_Medium__Ecpm_Show");
    }
  } catch (const std::exception& e) {
    Logging::Log(world(), std::string("Small Banner Error: ") + e.what());
  }
}

// --- medium banner ---------------------------------------------------------------------------------

bool QorAdmobAdsManager::IsMediumBannerReady() {
  return isMediumBannerLoaded;
}

void QorAdmobAdsManager::LoadMediumBanner() {
  if (IsMediumBannerReady() || mediumBannerStatus == S::Loading || !Reachable() ||
      !MediumBanner_Medium_Ecpm.get() || !AdsOn())
    return;
  cp::Ref<QorAdmobAdsManager> self(this);
  MediumbannerLowEcpm->Add("LoadMediumBanner", [self] {
    if (self) self->LoadMediumBanner();
  });
  Report(world(), AdmobEvents::MediumBanner_Load_MediumEcpm);
  if (MediumBannerMediumEcpm) MediumBannerMediumEcpm->Destroy();
  MediumBannerMediumEcpm = Sdk().CreateBanner(ADMOB_ID.MediumBanner_Medium_Ecpm, AdSize::MediumRectangle(),
                                              cp::ads::AdPosition::BottomLeft);
  BindMediumBannerEvents_M_Ecpm(MediumBannerMediumEcpm);
  MediumBannerMediumEcpm->LoadAd(AdRequest{});
  MediumBannerMediumEcpm->Hide();
}

void QorAdmobAdsManager::BindMediumBannerEvents_M_Ecpm(BannerView view) {
  auto link = link_;
  cp::ads::BannerCallbacks cb;
  cb.onBannerAdLoaded = [link, weak = std::weak_ptr<cp::ads::BannerView>(view)] {
    auto v = weak.lock();
    link->Log("Banner view loaded an ad with response : " + (v ? v->GetResponseInfo().ToString() : ""));
    link->OnMain([](QorAdmobAdsManager& m) {
      if (!MediumBanner_Medium_Ecpm.get()) return;
      mediumBannerStatus = S::Loaded;
      Report(m.world(), AdmobEvents::MediumBanner_Loaded_MediumEcpm);
      MediumbannerLowEcpm->Remove("LoadMediumBanner");
      isMediumBannerLoaded = true;
    });
  };
  cb.onBannerAdLoadFailed = [link](const AdError& e) {
    link->Log("Banner view failed to load an ad with error : " + e.ToString());
    link->OnMain([](QorAdmobAdsManager& m) {
      if (!MediumBanner_Medium_Ecpm.get()) return;
      mediumBannerStatus = S::NotLoaded;
      Report(m.world(), AdmobEvents::MediumBanner_NoInventory_MediumEcpm);
      MediumBanner_Medium_Ecpm = false;
      MediumBanner_Low_Ecpm = true;
      isMediumBannerLoaded = false;
      if (MediumbannerLowEcpm->HasSubscribers()) MediumbannerLowEcpm->Invoke();
    });
  };
  cb.onAdPaid = [link](const AdValue& v) { link->Log(Paid("Banner view", v)); };
  cb.onAdImpressionRecorded = [link] { link->Log("Banner view recorded an impression."); };
  cb.onAdClicked = [link] { link->Log("Banner view was clicked."); };
  cb.onAdFullScreenContentOpened = [link] {
    link->Log("Banner view full screen content opened.");
    link->OnMain([](QorAdmobAdsManager& m) {
      if (!MediumBanner_Medium_Ecpm.get()) return;
      Report(m.world(), AdmobEvents::MediumBanner_Displayed_MediumEcpm);
      MediumbannerLowEcpm->Remove("LoadMediumBanner");
    });
  };
  cb.onAdFullScreenContentClosed = [link] {
    link->Log("Banner view full screen content closed.");
    link->OnMain([](QorAdmobAdsManager&) { MediumbannerLowEcpm->Remove("LoadMediumBanner"); });
  };
  view->SetCallbacks(std::move(cb));
}

void QorAdmobAdsManager::ShowMediumBanner(AdPosition pos) {
  if (!AdsOn() || !isAdmobInitialized || !MediumBanner_Medium_Ecpm.get()) return;
  try {
    Report(world(), AdmobEvents::MediumBanner_Show_MediumEcpm);
    if (MediumBannerMediumEcpm) {
      MediumBannerMediumEcpm->Hide();
      MediumBannerMediumEcpm->Show();
      MediumBannerMediumEcpm->SetPosition(ToSdk(pos));
    }
  } catch (const std::exception& e) {
    Logging::Log(world(), std::string("Medium Banner Error: ") + e.what());
  }
}

void QorAdmobAdsManager::HideMediumBannerEvent() {
  if (!MediumBannerMediumEcpm) return;
  Logging::Log(world(), "Admob:mediumBanner:Hide_M_Ecpm");
  MediumBannerMediumEcpm->Hide();
}

// --- rewarded video --------------------------------------------------------------------------------

bool QorAdmobAdsManager::IsRewardedAdReady() {
  return rewardBasedVideo && rewardBasedVideo->CanShowAd();
}

void QorAdmobAdsManager::LoadRewardedVideo() {
  // The remove-ads switch does not apply to rewarded ads.
  if (IsRewardedAdReady() || rAdStatus == S::Loading || !Reachable() || !RewardVideo_High_Ecpm.get() ||
      !isAdmobInitialized)
    return;
  cp::Ref<QorAdmobAdsManager> self(this);
  RewardVideo_Vexa->Add("LoadRewardedVideo", [self] {
    if (self) self->LoadRewardedVideo();
  });
  Report(world(), AdmobEvents::LoadRewardedVideo_High_Ecpm);
  rAdStatus = S::Loading;
  auto link = link_;
  Sdk().Load(AdFormat::Rewarded, ADMOB_ID.RewardedVideo, AdRequest{},
             [link](FullScreenAd ad, std::optional<AdError> error) {
               if (error) {
                 link->Log("Rewarded ad failed to load an ad with error : " + error->ToString());
               } else if (!ad) {
                 link->Log("Unexpected error: Rewarded load event fired with null ad and null error.");
               } else {
                 link->Log("Rewarded ad loaded with response : " + ad->GetResponseInfo().ToString());
                 link->OnMain([ad](QorAdmobAdsManager& m) {
                   m.rewardBasedVideo = ad;
                   m.BindRewardedEvents_H_Ecpm(ad);
                 });
               }
             });
}

void QorAdmobAdsManager::ShowRewardedVideo(RewardUserDelegate _delegate) {
  if (!RewardVideo_High_Ecpm.get()) return;
  NotifyReward = std::move(_delegate);
  Report(world(), AdmobEvents::ShowRewardedVideo_High_Ecpm);
  if (!IsRewardedAdReady()) return;
  Report(world(), AdmobEvents::RewardedVideo_WillDisplay_High_Ecpm);
  cp::World* w = &world();
  rewardBasedVideo->Show([w](const cp::ads::Reward& r) {
    std::string amount = std::to_string(r.amount);
    amount.erase(amount.find_last_not_of('0') + 1);
    if (!amount.empty() && amount.back() == '.') amount.pop_back();
    Logging::Log(*w, "Rewarded ad granted a reward: " + amount + " " + r.type);
  });
}

void QorAdmobAdsManager::BindRewardedEvents_H_Ecpm(FullScreenAd ad) {
  auto link = link_;
  cp::ads::FullScreenContentCallbacks cb;
  cb.onAdPaid = [](const AdValue&) {};
  cb.onAdImpressionRecorded = [link] {
    link->Log("Rewarded ad recorded an impression.");
    link->OnMain([](QorAdmobAdsManager& m) {
      if (!RewardVideo_High_Ecpm.get()) return;
      RewardVideo_Vexa->Remove("LoadRewardedVideo");
      rAdStatus = S::Loaded;
      VexaRewarded = false;
      Report(m.world(), AdmobEvents::RewardedVideo_Loaded_High_Ecpm);
    });
  };
  cb.onAdClicked = [link] { link->Log("Rewarded ad was clicked."); };
  cb.onAdFullScreenContentOpened = [link] {
    link->Log("Rewarded ad full screen content opened.");
    link->OnMain([](QorAdmobAdsManager& m) {
      if (!RewardVideo_High_Ecpm.get()) return;
      RewardVideo_Vexa->Remove("LoadRewardedVideo");
      rAdStatus = S::NotLoaded;
      // The reward is granted when the video opens, before it has been watched.
      if (RewardUserDelegate reward = NotifyReward.get()) reward();
      Report(m.world(), AdmobEvents::RewardedVideo_Displayed_High_Ecpm);
    });
  };
  cb.onAdFullScreenContentClosed = [link] {
    link->Log("Rewarded ad full screen content closed.");
    link->OnMain([](QorAdmobAdsManager& m) {
      if (!RewardVideo_High_Ecpm.get()) return;
      RewardVideo_Vexa->Remove("LoadRewardedVideo");
      rAdStatus = S::NotLoaded;
      Logging::Log(m.world(), "Qor >> Admob:rad:Closed_H_Ecpm");
      Report(m.world(), AdmobEvents::RewardedVideo_Closed_High_Ecpm);
      m.LoadRewardedVideo();
    });
  };
  cb.onAdFullScreenContentFailed = [link](const AdError& e) {
    link->Log("Rewarded ad failed to open full screen content with error : " + e.ToString());
    link->OnMain([](QorAdmobAdsManager& m) {
      if (!RewardVideo_High_Ecpm.get()) return;
      rAdStatus = S::NoInventory;
      Report(m.world(), AdmobEvents::RewardedVideo_NoInventory_High_Ecpm);
      RewardVideo_High_Ecpm = false;
      VexaRewarded = true;
      if (RewardVideo_Vexa->HasSubscribers()) RewardVideo_Vexa->Invoke();
    });
  };
  ad->SetCallbacks(std::move(cb));
}

// --- rewarded interstitial -------------------------------------------------------------------------

bool QorAdmobAdsManager::IsRewardedInterstitialAdReady() {
  return rewardedInterstitialAd && rewardedInterstitialHighECPMLoaded;
}

void QorAdmobAdsManager::LoadRewardedInterstitial() {
  if (!isAdmobInitialized || IsRewardedInterstitialAdReady() || riAdStatus == S::Loading || !Reachable())
    return;
  Report(world(), AdmobEvents::LoadRewardedInterstitialAd_H_ECPM);
  riAdStatus = S::Loading;
  auto link = link_;
  Sdk().Load(
      AdFormat::RewardedInterstitial, ADMOB_ID.RewardedInt, AdRequest{},
      [link](FullScreenAd ad, std::optional<AdError> error) {
        if (error) {
          link->Log("Rewarded interstitial ad failed to load an ad with error : " + error->ToString());
        } else if (!ad) {
          link->Log("Unexpected error: Rewarded interstitial load event fired with null ad and null error.");
        } else {
          link->Log("Rewarded interstitial ad loaded with response : " + ad->GetResponseInfo().ToString());
          link->OnMain([ad](QorAdmobAdsManager& m) {
            m.rewardedInterstitialAd = ad;
            m.RegisterEventHandlers(ad);
          });
        }
      });
}

void QorAdmobAdsManager::ShowRewardedInterstitialAd(RewardUserDelegate _delegate) {
  NotifyReward = std::move(_delegate);
  Report(world(), AdmobEvents::ShowRewardedInterstitialAd_H_ECPM);
  if (!IsRewardedInterstitialAdReady()) return;
  rewardedInterstitialAd->Show([](const cp::ads::Reward&) {});  // userEarnedRewardCallback: nothing
}

void QorAdmobAdsManager::RegisterEventHandlers(FullScreenAd ad) {
  rewardedInterstitialHighECPMLoaded = true;
  auto link = link_;
  cp::ads::FullScreenContentCallbacks cb;
  cb.onAdPaid = [](const AdValue&) {};
  cb.onAdImpressionRecorded = [link] { link->Log("Rewarded interstitial ad recorded an impression."); };
  cb.onAdClicked = [link] { link->Log("Rewarded interstitial ad was clicked."); };
  cb.onAdFullScreenContentOpened = [link] {
    link->Log("Rewarded interstitial ad has presented.");
    link->OnMain([](QorAdmobAdsManager& m) {
      riAdStatus = S::NotLoaded;
      Report(m.world(), AdmobEvents::RewardedInterstitialAdDisplayed_H_ECPM);
    });
  };
  cb.onAdFullScreenContentClosed = [link] {
    link->Log("Rewarded interstitial ad has dismissed presentation.");
    link->OnMain([](QorAdmobAdsManager& m) {
      m.rewardedInterstitialHighECPMLoaded = false;
      riAdStatus = S::NotLoaded;
      Report(m.world(), AdmobEvents::RewardedInterstitialAdClosed_H_ECPM);
      // The reward is granted on dismissal, whether or not the viewer earned it.
      if (RewardUserDelegate reward = NotifyReward.get()) reward();
      m.LoadRewardedInterstitial();
    });
  };
  cb.onAdFullScreenContentFailed = [link](const AdError&) {
    link->OnMain([](QorAdmobAdsManager& m) {
      // The ad stays marked as loaded, so the next request tries to show it again.
      riAdStatus = S::NotLoaded;
      Logging::Log(m.world(), "Admob:riad:FailedToShow:HCPM");
    });
  };
  ad->SetCallbacks(std::move(cb));
}

CP_SCRIPT(QorAdmobAdsManager);
