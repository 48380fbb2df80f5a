/*
 * Drives the ad SDK for three banners, an interstitial, a rewarded video and a rewarded
 * interstitial. `OnCreated` picks the unit ids and builds the shared `Link`, `OnFirstRun` starts
 * the SDK, and suitable adapters that report ready trigger the first loads. SDK callbacks write
 * their lines and events where they arrive, but changes to the manager, the class-wide status
 * words, the tier flags and the fallback hooks are queued to the main thread through
 * `Link::OnMain`. The banners share bodies steered by a `Banner` slot, while each full-screen kind
 * has its own load, show and bind methods.
 */
#include "ads/waterfall/qor_admob_ads_manager.h"

#include <optional>

#include "ads/facade/ad_audience.h"
#include "ads/facade/preference_manager.h"
#include "ads/logging/admob_events.h"
#include "platform/ads_sim.h"
#include "platform/atomic_access.h"
#include "platform/world.h"

using cp::ads::AdError;
using cp::ads::AdFormat;
using cp::ads::AdSize;
using cp::ads::AdValue;
using S = AdsLoadingStatus;

// What SDK-thread code may hold: the world (for thread-safe debug lines and events), a checked
// reference to the manager (resolved only on the main thread) and the SDK (for the executor),
// weakly: the SDK holds the ad on screen, whose handlers hold this link.
struct QorAdmobAdsManager::Link {
  // A plain pointer, so lines and events can be written from an SDK thread without resolving the
  // manager. The world therefore has to outlive every callback that holds a link.
  cp::World* world;
  cp::Ref<QorAdmobAdsManager> self;
  std::weak_ptr<cp::ads::AdsSdk> sdk;

  void Log(const std::string& line) const { Logging::Log(*world, line); }
  void Event(const std::string& text) const { Admob_LogHelper::LogGAEvent(*world, text); }
  // Runs `fn` on the manager during the next frame, if it still exists then.
  template <class F>
  void OnMain(F fn) const {
    // When the SDK is already gone the work is dropped silently. The manager is looked up inside
    // the queued call and not here, because it may be destroyed between the callback and the frame
    // that runs `fn`.
    if (auto s = sdk.lock())
      s->ExecuteInUpdate([self = self, fn = std::move(fn)] {
        if (QorAdmobAdsManager* m = self.Get()) fn(*m);
      });
  }
};

namespace {

// Converts by number, not by name, so both enums must list their positions with the same values. A
// position added to only one of them would place banners wrongly without a compile error.
cp::ads::AdPosition ToSdk(AdPosition p) {
  return static_cast<cp::ads::AdPosition>(static_cast<int>(p));
}

// Gives texts such as "Banner view paid", then the amount as the SDK reports it, without any
// conversion, and the currency code.
std::string Paid(const char* what, const AdValue& v) {
  return std::string(what) + " paid " + std::to_string(v.value) + " " + v.currencyCode + ".";
}

void Report(cp::World& w, AdmobEvents e) {
  Admob_LogHelper::LogSender(w, e);
}

// The completion of a full-screen ad load: writes the outcome line (`kind` names the ad in it),
// to the analytics log or as a debug line, and on success hands the ad to `keep` on the main
// thread. A failed load leaves the kind's status word at Loading: no further load this run.
template <class L, class Keep>
auto LoadCompletion(std::shared_ptr<L> link, std::string kind, bool toAnalytics, Keep keep) {
  // The completion owns a share of the link, so it can still write its line when the manager has
  // been destroyed during the load. It changes no state itself; storing the ad is left to `keep`.
  return [link, kind = std::move(kind), toAnalytics, keep](std::shared_ptr<cp::ads::FullScreenAd> ad,
                                                           std::optional<AdError> error) {
    auto say = [&](const std::string& line) { toAnalytics ? link->Event(line) : link->Log(line); };
    // The error is tested before the pointer, so the "null ad and null error" line is written only
    // when the SDK delivered neither.
    if (error) {
      say(kind + " ad failed to load an ad with error : " + error->ToString());
    } else if (!ad) {
      say("Unexpected error: " + kind + " load event fired with null ad and null error.");
    } else {
      say(kind + " ad loaded with response : " + ad->GetResponseInfo().ToString());
      // The queued function holds the ad and keeps it alive until `keep` stores it. If the manager
      // is gone by then, `keep` does not run and this share of the ad is released. Success does
      // not change the status word either: it stays at Loading until a callback of the shown ad
      // resets it, and the ready checks look at the ad instead.
      link->OnMain([ad, keep](QorAdmobAdsManager& m) { keep(m, ad); });
    }
  };
}

// The position in this list is what links a JSON key to its member, so it must stay in step with
// the array in `RecordField`. Index 8, for example, is "RewardedVideo" here and `&r.RewardedVideo`
// there. A new field goes into both at the same place.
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

// Returns a pointer into `r`, valid as long as `r` is. The index is not checked, so callers keep
// it below the size of `kRecordFields`.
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

// Reads the ids strictly: a misspelt key or a value that is not a string raises an error instead
// of being ignored. An error part of the way through leaves the fields read so far in `v`.
void cp::FieldCodec<QorADMobID>::Load(QorADMobID& v, const nlohmann::json& j, FieldContext&) {
  if (!j.is_object()) throw FieldError("expected an object of ad unit ids");
  // Clearing first means a key absent from the JSON ends at its default and does not keep an
  // earlier value.
  v = {};
  for (auto& [key, value] : j.items()) {
    // The search ends with `i` equal to the list size when no name matches, which the next test
    // turns into an error before `i` is used as an index.
    size_t i = 0;
    while (i < std::size(kRecordFields) && key != kRecordFields[i]) ++i;
    if (i == std::size(kRecordFields)) throw FieldError("unknown ad unit field '" + key + "'");
    if (!value.is_string()) throw FieldError(key + ": expected a string");
    *RecordField(v, i) = value.get<std::string>();
  }
}

std::string cp::FieldCodec<QorADMobID>::Show(const QorADMobID& v) {
  nlohmann::json j;
  // `RecordField` takes a record it may change, so a constant one has to be copied before its
  // fields can be read through it.
  QorADMobID copy = v;
  for (size_t i = 0; i < std::size(kRecordFields); ++i) j[kRecordFields[i]] = *RecordField(copy, i);
  return j.dump();
}

// Removes at most one entry per call, the last one with that name: from A, B, A, removing A leaves
// A, B. An unknown name changes nothing.
void FallbackHook::Remove(const std::string& name) {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
    if (it->name == name) {
      // `erase` needs a forward iterator, and the base of a reverse iterator points one element
      // past it. Stepping on by one before taking the base gives the matched element itself.
      entries_.erase(std::next(it).base());
      return;
    }
}

void FallbackHook::Invoke() const {
  // An entry added by a running subscriber waits for the next `Invoke`, and one removed meanwhile
  // still runs this time.
  auto copy = entries_;  // a subscriber may change the list
  for (auto& e : copy) e.fn();
}

// --- creation and initialisation -----------------------------------------------------------------

void QorAdmobAdsManager::OnCreated() {
  world().device().KeepScreenAwake(true);
  object().KeepAcrossScenes();
  // SDK threads read the switch for every line; a later copy of the manager writes it while they run.
  cp::AtomicStore(Logs.get(), static_cast<bool>(DisableDebugLogs));
  // The loads take their unit ids from `ADMOB_ID`, so the choice between test and live ids has to
  // be made before `OnFirstRun` starts the SDK.
  ADMOB_ID = EnableTestModeAds ? TestAdmob_Ads_ID : AndroidAdmob_Ads_ID;
  // Built before initialisation because `InitAdmob` and the bind methods copy this pointer into
  // their callbacks. The reference to the manager inside it is a checked one, so a callback that
  // outlives the manager finds it empty.
  link_ = std::make_shared<Link>(
      Link{&world(), cp::Ref<QorAdmobAdsManager>(this), cp::ads::SimulatedSdks::Of(world()).adsPtr()});
}

void QorAdmobAdsManager::OnFirstRun() {
  InitAdmob();
}

cp::ads::AdsSdk& QorAdmobAdsManager::Sdk() {
  return cp::ads::SimulatedSdks::Of(world()).ads();
}

// Either kind of connection is enough; any other state counts as offline and stops the loads
// before they reach the SDK.
bool QorAdmobAdsManager::Reachable() const {
  auto n = world().device().Network();
  return n == cp::Reachability::Carrier || n == cp::Reachability::LocalArea;
}

// Adds `load` to a hook under a name by which the callbacks can take it off again. The hook is
// class-wide and can outlive this manager, so the entry holds a checked reference and does nothing
// once the manager is gone.
void QorAdmobAdsManager::Subscribe(FallbackHook& hook, const char* name, void (QorAdmobAdsManager::*load)()) {
  cp::Ref<QorAdmobAdsManager> self(this);
  hook.Add(name, [self, load] {
    if (QorAdmobAdsManager* m = self.Get()) (m->*load)();
  });
}

bool QorAdmobAdsManager::AdsOn() const {
  return PreferenceManager::GetAdsStatus(settings());
}

// Starts the SDK and returns at once. The ready adapters are picked out in the SDK's callback, and
// the rest of the work waits for the main thread.
void QorAdmobAdsManager::InitAdmob() {
  Report(world(), AdmobEvents::Initializing);
  auto link = link_;
  Sdk().Initialize([link](const cp::ads::InitializationStatus& status) {
    // The names are copied out because `status` is only a reference and the queued function runs
    // later, after this callback has returned.
    std::vector<std::string> ready;
    for (auto& [name, adapter] : status)
      if (adapter.initializationState == cp::ads::AdapterStatus::State::Ready) ready.push_back(name);
    link->OnMain([ready](QorAdmobAdsManager& m) {
      // The initialized event is reported once per ready adapter, so three ready adapters give
      // three events.
      for (auto& name : ready) {
        Report(m.world(), AdmobEvents::Initialized);
        m.MediationAdapterConsent(name);
      }
    });
  });
}

// Called for each ready adapter; only a class name containing one of the two texts starts the
// loads. The interstitial is not among them and waits for its own `LoadInterstitialAd` call.
// Because several names may match, `loadAll` can run more than once: a full-screen load in
// progress is then stopped by its status word, and a banner not yet loaded gets a new view.
void QorAdmobAdsManager::MediationAdapterConsent(const std::string& AdapterClassname) {
  auto loadAll = [this] {
    // Set before the loads, since both rewarded loads return early while it is false.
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
  // Having an ad object is not enough: the SDK must also say that it can still be shown, which
  // lets a used ad make room for a new load.
  return Interstitial_High_Ecpm && Interstitial_High_Ecpm->CanShowAd();
}

void QorAdmobAdsManager::LoadInterstitialAd() {
  // Each condition alone is enough to skip the request, and nothing is queued for later, so the
  // caller has to ask again. A call made before initialisation is dropped in the same way.
  if (IsInterstitialAdReady() || iAdStatus == S::Loading || !Reachable() || !Interstitial_HighEcpm.get() ||
      !AdsOn() || !isAdmobInitialized)
    return;
  // The entry goes on the hook before the load starts. The impression, opened and closed handlers
  // take one entry off again by this name, so the text here and in those handlers must agree.
  Subscribe(Int_Vexa, "LoadInterstitialAd", &QorAdmobAdsManager::LoadInterstitialAd);
  Report(world(), AdmobEvents::LoadInterstitial_High_Ecpm);
  // Set before the SDK is called, so a second request arriving while this one is under way stops
  // at the guard above.
  iAdStatus = S::Loading;
  auto link = link_;
  // `true` sends the outcome line to analytics as an event; the rewarded kinds pass `false` and
  // write a debug line. The ad is stored and its callbacks are attached in the same main-thread
  // step, so it cannot be shown from the main thread without them.
  Sdk().Load(AdFormat::Interstitial, ADMOB_ID.Intersitial, ChildRequest(world(), Audience),
             LoadCompletion(link, "Interstitial", true, [](QorAdmobAdsManager& m, FullScreenAd ad) {
               m.Interstitial_High_Ecpm = ad;
               m.BindIntersititialHighEcpmEvents(ad);
             }));
}

bool QorAdmobAdsManager::InterstitialIntervalPassed() const {
  // A negative time means none has been shown yet, so the first one passes. With a minimum of 30
  // seconds and an ad shown at 100, a request at 129 is refused and one at 130 is allowed.
  return lastInterstitialShown < 0 || world().Time() - lastInterstitialShown >= MinimumInterstitialSeconds;
}

void QorAdmobAdsManager::ShowInterstitialAd() {
  // These conditions are tested first and end the request without any event. An ad that is
  // missing, too early or not allowed yet also ends quietly, so callers cannot tell from here
  // whether one was shown.
  if (!AdsOn() || !isAdmobInitialized || !Interstitial_HighEcpm.get()) return;
  // Too soon after the last one, or before consent is settled: skipped as an ad not loaded is.
  if (IsInterstitialAdReady() && InterstitialIntervalPassed() && FullScreenAdsAllowed(world())) {
    Report(world(), AdmobEvents::Interstitial_WillDisplay_High_Ecpm);
    // The time is taken before the ad opens and is not reset when opening fails, so a failed
    // attempt also starts the waiting interval.
    lastInterstitialShown = world().Time();
    Interstitial_High_Ecpm->Show();
  }
}

void QorAdmobAdsManager::BindIntersititialHighEcpmEvents(FullScreenAd ad) {
  auto link = link_;
  // The ad holds its callbacks, so a strong pointer captured in one of them would keep the ad
  // alive through itself. The weak one lets it go when its owners release it.
  std::weak_ptr<cp::ads::FullScreenAd> shown = ad;
  cp::ads::FullScreenContentCallbacks cb;
  cb.onAdPaid = [link](const AdValue& v) { link->Event(Paid("Interstitial ad", v)); };
  cb.onAdImpressionRecorded = [link] {
    link->Event("Interstitial ad recorded an impression.");
    // Loaded does not block a new request, since the guards in `LoadInterstitialAd` refuse only
    // while the word is Loading.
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
      // Reset ahead of the flag check, so the Loading state left by the load ends even when the
      // flag is off.
      iAdStatus = S::NotLoaded;
      if (!Interstitial_HighEcpm.get()) return;
      Report(m.world(), AdmobEvents::Interstitial_Displayed_High_Ecpm);
      Int_Vexa->Remove("LoadInterstitialAd");
    });
  };
  // Closing reports and resets the status whatever the flag says, then cleans up only while the
  // flag is on. Unlike the rewarded handlers it starts no new load; the next one comes from a
  // caller.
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
    // The error is turned into text here, because it is a reference that the queued part, which
    // runs later, does not capture.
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

using M = QorAdmobAdsManager;

namespace {

// A step a banner reports: a debug line, or (when `line` is null) an analytics event.
struct Say {
  const char* line;
  AdmobEvents event;
};

// The text wins whenever there is one. The small banner slots leave the event at `{}`, which is
// the value of `Initializing`; it is not reported because their line is set.
void Announce(cp::World& w, const Say& say) {
  if (say.line)
    Logging::Log(w, say.line);
  else
    Report(w, say.event);
}

}  // namespace

// The three banners load, bind and hide with one body; a slot holds what tells them apart. The
// second-tier slots only bind: nothing creates or loads a second-tier view.
struct M::Banner {
  // Must be the same text for adding and removing the hook entry, which is why both read it from
  // the slot.
  const char* loadName = nullptr;  // the load operation's name on the fallback hook
  void (M::*load)() = nullptr;
  bool (M::*ready)() = nullptr;
  void (M::*bind)(BannerView) = nullptr;
  // The pointers without a default have to be set in every slot, since the shared callbacks follow
  // them without a check. They point at class-wide values, so all managers work on the same banner
  // state.
  cp::ClassWide<AdsLoadingStatus>* status;
  cp::ClassWide<bool>* loaded;
  cp::ClassWide<bool>* tier;  // this slot's tier is current
  cp::ClassWide<bool>* otherTier;
  cp::ClassWide<FallbackHook>* fallback = nullptr;  // none: the slot leaves the hook alone
  // Null in the second-tier slots. `LoadBanner`, `ShowSmallBanner` and `HideBanner` use it
  // unchecked, so only first-tier slots may be passed to them.
  BannerView M::*view = nullptr;
  std::string QorADMobID::*unit = nullptr;
  AdSize size;
  AdPosition M::*position = nullptr;  // where the view is created and shown; none: `fixedPosition`
  cp::ads::AdPosition fixedPosition;  // where the view is created
  Say onLoad, onLoaded, onFailed;
  // The status word after a failed load: NoInventory for the small banners, NotLoaded for the
  // medium one. Neither blocks a later request; only Loading does.
  AdsLoadingStatus failedStatus;
  bool failureIsError;    // the load failure is an error-level line, written even with debug lines off
  bool loadedSetsTiers;   // a load makes this slot's tier the current one
  // A slot that sets this must also have a `fallback`, because the failure handler then uses the
  // hook without testing it.
  bool failureFallsBack;  // a failure moves to the other tier and invokes the fallback hook
  // Set: paid, impression, click, open and close are handled too, and an opening reports this.
  std::optional<AdmobEvents> displayed;
  const char* closedLine = nullptr;  // written when the banner's full-screen content closes
  const char* hideLine = nullptr;
  const char* showLine = nullptr;  // small banners: written when the view is shown
  bool showLineFirst = false;      // before placing the view rather than after
};

// The initialisers must follow the order in which `Banner` declares its members. The slots live as
// long as the program, which lets callbacks keep a plain pointer to them. This slot writes its
// load failure at error level and its show line before placing the view.
const M::Banner M::kFirstSmallBanner{.loadName = "Load_SmallBanner1",
                                     .load = &M::Load_SmallBanner1,
                                     .ready = &M::IsSmallFirstBannerReady,
                                     .bind = &M::BindSmallBannerFirstMediumEcpm,
                                     .status = &smallBannerStatus,
                                     .loaded = &isSmallBannerLoadedFirst,
                                     .tier = &FirstBanner_Medium_Ecpm,
                                     .otherTier = &FirstBanner_Low_Ecpm,
                                     .fallback = &First_Small_Banner_Low_Ecpm,
                                     .view = &M::SmallBanner_L_Medium_Ecpm,
                                     .unit = &QorADMobID::SmallBanner_1_Medium_Ecpm,
                                     .size = AdSize::Banner(),
                                     .position = &M::banner1,
                                     .fixedPosition = {},
                                     .onLoad = {"FirstSmallBanner_M_Ecpm", {}},
                                     .onLoaded = {"FirstSmallBanner_M_Loaded_Ecpm", {}},
                                     .onFailed = {"FirstSmallBanner_M_Fail_Ecpm", {}},
                                     .failedStatus = S::NoInventory,
                                     .failureIsError = true,
                                     .loadedSetsTiers = true,
                                     .failureFallsBack = true,
                                     .hideLine = "Admob:smallBanner:Hide_M_Ecpm",
                                     .showLine = "Qor >> FirstBanner_Medium_Ecpm_Show",
                                     .showLineFirst = true};

// Differs from the first small banner in more than names: a load failure is an ordinary debug line
// that the log switch can silence, and the show line comes after the view has been placed.
const M::Banner M::kSecondSmallBanner{.loadName = "Load_SmallBanner2",
                                      .load = &M::Load_SmallBanner2,
                                      .ready = &M::IsSecondBannerReady,
                                      .bind = &M::BindSmallBannerSecondMediumEcpm,
                                      .status = &small2ndBannerStatus,
                                      .loaded = &isSmallBannerLoadedSecond,
                                      .tier = &SecondBanner_Medium_Ecpm,
                                      .otherTier = &SecondBanner_Low_Ecpm,
                                      .fallback = &Second_Small_banner_Low_Ecpm,
                                      .view = &M::SmallBanner_R_Medium_Ecpm,
                                      .unit = &QorADMobID::SmallBanner_2_Medium_Ecpm,
                                      .size = AdSize::Banner(),
                                      .position = &M::banner2,
                                      .fixedPosition = {},
                                      .onLoad = {"SecondSmallBanner_M_Ecpm", {}},
                                      .onLoaded = {"2ndSmallBanner_M_Loaded_Ecpm", {}},
                                      .onFailed = {"2ndSmallBanner_M_Failed_Ecpm", {}},
                                      .failedStatus = S::NoInventory,
                                      .failureIsError = false,
                                      .loadedSetsTiers = true,
                                      .failureFallsBack = true,
                                      .hideLine = "Admob:smallBanner:Hide_M_Ecpm",
                                      .showLine = "SecondBanner_Medium__Ecpm_Show",
                                      .showLineFirst = false};

// Reports events where the small banners write lines, and a successful load leaves the tier flags
// as they are. With no `position` member the view is created at the bottom left, and
// `ShowMediumBanner` moves it to the place asked for. The slot does not suit `ShowSmallBanner`,
// which needs `position` and `showLine`.
const M::Banner M::kMediumBanner{.loadName = "LoadMediumBanner",
                                 .load = &M::LoadMediumBanner,
                                 .ready = &M::IsMediumBannerReady,
                                 .bind = &M::BindMediumBannerEvents_M_Ecpm,
                                 .status = &mediumBannerStatus,
                                 .loaded = &isMediumBannerLoaded,
                                 .tier = &MediumBanner_Medium_Ecpm,
                                 .otherTier = &MediumBanner_Low_Ecpm,
                                 .fallback = &MediumbannerLowEcpm,
                                 .view = &M::MediumBannerMediumEcpm,
                                 .unit = &QorADMobID::MediumBanner_Medium_Ecpm,
                                 .size = AdSize::MediumRectangle(),
                                 .position = nullptr,
                                 .fixedPosition = cp::ads::AdPosition::BottomLeft,
                                 .onLoad = {nullptr, AdmobEvents::MediumBanner_Load_MediumEcpm},
                                 .onLoaded = {nullptr, AdmobEvents::MediumBanner_Loaded_MediumEcpm},
                                 .onFailed = {nullptr, AdmobEvents::MediumBanner_NoInventory_MediumEcpm},
                                 .failedStatus = S::NotLoaded,
                                 .failureIsError = false,
                                 .loadedSetsTiers = false,
                                 .failureFallsBack = true,
                                 .displayed = AdmobEvents::MediumBanner_Displayed_MediumEcpm,
                                 .hideLine = "Admob:mediumBanner:Hide_M_Ecpm",
                                 .showLine = nullptr,
                                 .showLineFirst = false};

// Here the low flag is the slot's own tier and the medium flag the other one, so its queued
// handlers act only while the low tier is current. Load, view and hook members stay null, which
// limits the slot to `BindBanner`.
const M::Banner M::kFirstSmallBannerLow{.status = &smallBannerStatus,
                                        .loaded = &isSmallBannerLoadedFirst,
                                        .tier = &FirstBanner_Low_Ecpm,
                                        .otherTier = &FirstBanner_Medium_Ecpm,
                                        .onLoaded = {"FirstSmallBanner_l_Loaded_Ecpm", {}},
                                        .onFailed = {"FirstSmallBanner_l_Fail_Ecpm", {}},
                                        .failedStatus = S::NoInventory,
                                        .failureIsError = true,
                                        .loadedSetsTiers = true,
                                        .failureFallsBack = false};

// Shares the status word and the loaded flag with the second small banner's medium slot; the
// swapped tier pointers decide which slot's outcome may change them.
const M::Banner M::kSecondSmallBannerLow{.status = &small2ndBannerStatus,
                                         .loaded = &isSmallBannerLoadedSecond,
                                         .tier = &SecondBanner_Low_Ecpm,
                                         .otherTier = &SecondBanner_Medium_Ecpm,
                                         .onLoaded = {"2ndSmallBanner_l_Loaded_Ecpm", {}},
                                         .onFailed = {"2ndSmallBanner_l_Fail_Ecpm", {}},
                                         .failedStatus = S::NoInventory,
                                         .failureIsError = false,
                                         .loadedSetsTiers = true,
                                         .failureFallsBack = false};

// Unlike the medium-tier slot, a load here sets the tier flags, and closing the banner's
// full-screen content writes a line of its own.
const M::Banner M::kMediumBannerLow{.status = &mediumBannerStatus,
                                    .loaded = &isMediumBannerLoaded,
                                    .tier = &MediumBanner_Low_Ecpm,
                                    .otherTier = &MediumBanner_Medium_Ecpm,
                                    .onLoaded = {nullptr, AdmobEvents::MediumBanner_Loaded_LowEcpm},
                                    .onFailed = {nullptr, AdmobEvents::MediumBanner_NoInventory_LowEcpm},
                                    .failedStatus = S::NotLoaded,
                                    .failureIsError = false,
                                    .loadedSetsTiers = true,
                                    .failureFallsBack = false,
                                    .displayed = AdmobEvents::MediumBanner_Displayed_LowEcpm,
                                    .closedLine = "Qor >> Admob:mediumBanner:Closed"};

// --- small banners ---------------------------------------------------------------------------------

bool QorAdmobAdsManager::IsSmallFirstBannerReady() {
  // Set by a successful load and cleared by a failed one. Hiding the banner does not change it, so
  // a hidden banner still counts as ready.
  return isSmallBannerLoadedFirst;
}

bool QorAdmobAdsManager::IsSecondBannerReady() {
  return isSmallBannerLoadedSecond;
}

void QorAdmobAdsManager::Load_SmallBanner1() {
  LoadBanner(kFirstSmallBanner);
}

void QorAdmobAdsManager::Load_SmallBanner2() {
  LoadBanner(kSecondSmallBanner);
}

void QorAdmobAdsManager::BindSmallBannerFirstMediumEcpm(BannerView view) {
  BindBanner(kFirstSmallBanner, std::move(view));
}

void QorAdmobAdsManager::BindSmallBannerSecondMediumEcpm(BannerView view) {
  BindBanner(kSecondSmallBanner, std::move(view));
}

void QorAdmobAdsManager::BindSmallBannerFirst(BannerView view) {
  BindBanner(kFirstSmallBannerLow, std::move(view));
}

void QorAdmobAdsManager::BindSmallBannerSecondEcpm(BannerView view) {
  BindBanner(kSecondSmallBannerLow, std::move(view));
}

void QorAdmobAdsManager::Hide_SmallBanner1Event() {
  HideBanner(kFirstSmallBanner);
}

void QorAdmobAdsManager::Hide_SmallBanner2Event() {
  HideBanner(kSecondSmallBanner);
}

void QorAdmobAdsManager::Show_SmallBanner1() {
  // Hiding comes before the checks in `ShowSmallBanner`. When ads have been switched off since the
  // last show, the old banner therefore leaves the screen and no new one appears.
  Hide_SmallBanner1Event();
  ShowSmallBanner(kFirstSmallBanner);
}

void QorAdmobAdsManager::Show_SmallBanner2() {
  Hide_SmallBanner2Event();
  ShowSmallBanner(kSecondSmallBanner);
}

void QorAdmobAdsManager::ShowSmallBanner(const Banner& slot) {
  if (!AdsOn() || !isAdmobInitialized) return;
  // An exception from the view ends as a debug line, so a banner problem does not reach the game
  // code that asked for the banner.
  try {
    BannerView& view = this->*slot.view;
    if (!slot.tier->get()) {
      (this->*slot.load)();
    } else if (view) {
      if (slot.showLineFirst) Logging::Log(world(), slot.showLine);
      // The view is placed anew on each show, so a changed `banner1` or `banner2` takes effect
      // here without another load.
      view->Hide();
      view->Show();
      view->SetPosition(ToSdk(this->*slot.position));
      if (!slot.showLineFirst) Logging::Log(world(), slot.showLine);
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
  LoadBanner(kMediumBanner);
}

void QorAdmobAdsManager::BindMediumBannerEvents_M_Ecpm(BannerView view) {
  BindBanner(kMediumBanner, std::move(view));
}

void QorAdmobAdsManager::BindMediumBannerEvents_L_Ecpm(BannerView view) {
  BindBanner(kMediumBannerLow, std::move(view));
}

void QorAdmobAdsManager::ShowMediumBanner(AdPosition pos) {
  if (!AdsOn() || !isAdmobInitialized || !MediumBanner_Medium_Ecpm.get()) return;
  try {
    // Reported before the view is tested, so the event counts requests that passed the checks,
    // including those for which no view exists yet.
    Report(world(), AdmobEvents::MediumBanner_Show_MediumEcpm);
    if (MediumBannerMediumEcpm) {
      MediumBannerMediumEcpm->Hide();
      MediumBannerMediumEcpm->Show();
      // The position belongs to the request and is not stored; the next caller may name another
      // one for the same view.
      MediumBannerMediumEcpm->SetPosition(ToSdk(pos));
    }
  } catch (const std::exception& e) {
    Logging::Log(world(), std::string("Medium Banner Error: ") + e.what());
  }
}

void QorAdmobAdsManager::HideMediumBannerEvent() {
  HideBanner(kMediumBanner);
}

// --- all banners -----------------------------------------------------------------------------------

void QorAdmobAdsManager::LoadBanner(const Banner& slot) {
  // A loaded banner is kept and not replaced, because `ready` reads the loaded flag. The
  // remove-ads switch and a tier that is not current stop the load too.
  if ((this->*slot.ready)() || *slot.status == S::Loading || !Reachable() || !slot.tier->get() || !AdsOn())
    return;
  BannerView& view = this->*slot.view;
  if (view) view->Destroy();  // a view never loaded is replaced
  // `view` refers to the manager's own member, so this assignment stores the new view where the
  // show and hide methods look for it.
  view = Sdk().CreateBanner(ADMOB_ID.*slot.unit, slot.size,
                            slot.position ? ToSdk(this->*slot.position) : slot.fixedPosition);
  Subscribe(*slot.fallback, slot.loadName, slot.load);
  // The order from here on matters: the callbacks are bound before `LoadAd`, so even an immediate
  // outcome finds its handlers.
  Announce(world(), slot.onLoad);
  (this->*slot.bind)(view);
  view->LoadAd(ChildRequest(world(), Audience));
  // Loading and showing are separate steps. The new view is hidden straight away and stays so
  // until one of the show methods brings it up.
  view->Hide();
}

// Attaches the shared handlers to one view. Each handler writes its line at once and queues its
// state change, which reads the slot's flags only when it runs on the main thread.
void QorAdmobAdsManager::BindBanner(const Banner& slot, BannerView view) {
  auto link = link_;
  // Captured in place of a copy; this needs a slot that outlives the view, which the static slots
  // do.
  const Banner* s = &slot;
  cp::ads::BannerCallbacks cb;
  // The view holds this callback, so it is captured weakly to avoid a cycle. If it is gone when
  // the callback runs, the line is written with an empty response.
  cb.onBannerAdLoaded = [link, s, weak = std::weak_ptr<cp::ads::BannerView>(view)] {
    auto v = weak.lock();
    link->Log("Banner view loaded an ad with response : " + (v ? v->GetResponseInfo().ToString() : ""));
    link->OnMain([s](QorAdmobAdsManager& m) {
      // An outcome for a tier that is no longer current changes nothing, though its line has
      // already been written.
      if (!s->tier->get()) return;
      *s->status = S::Loaded;
      if (s->fallback) s->fallback->get().Remove(s->loadName);
      Announce(m.world(), s->onLoaded);
      *s->loaded = true;
      if (s->loadedSetsTiers) {
        *s->tier = true;
        *s->otherTier = false;
      }
    });
  };
  cb.onBannerAdLoadFailed = [link, s](const AdError& e) {
    std::string line = "Banner view failed to load an ad with error : " + e.ToString();
    // The error-level line goes straight to the trace and so bypasses the switch that
    // `Logging::Log` obeys.
    if (s->failureIsError)
      link->world->trace().Emit("log", {{"text", line}, {"level", "error"}});
    else
      link->Log(line);
    link->OnMain([s](QorAdmobAdsManager& m) {
      if (!s->tier->get()) return;
      *s->status = s->failedStatus;
      Announce(m.world(), s->onFailed);
      *s->loaded = false;
      // Second-tier slots stop here, which leaves their tier flags unchanged after a failure.
      if (!s->failureFallsBack) return;
      *s->tier = false;
      *s->otherTier = true;
      if (s->fallback->get().HasSubscribers()) s->fallback->get().Invoke();
    });
  };
  // Slots without a `displayed` event handle only the two load outcomes; the dereference in the
  // opened handler relies on this test.
  if (slot.displayed) {
    cb.onAdPaid = [link](const AdValue& v) { link->Log(Paid("Banner view", v)); };
    cb.onAdImpressionRecorded = [link] { link->Log("Banner view recorded an impression."); };
    cb.onAdClicked = [link] { link->Log("Banner view was clicked."); };
    cb.onAdFullScreenContentOpened = [link, s] {
      link->Log("Banner view full screen content opened.");
      link->OnMain([s](QorAdmobAdsManager& m) {
        if (!s->tier->get()) return;
        Report(m.world(), *s->displayed);
        if (s->fallback) s->fallback->get().Remove(s->loadName);
      });
    };
    cb.onAdFullScreenContentClosed = [link, s] {
      link->Log("Banner view full screen content closed.");
      // There is no tier check here, so the closing line and the removal from the hook happen
      // whichever tier is current.
      link->OnMain([s](QorAdmobAdsManager& m) {
        if (s->closedLine) Logging::Log(m.world(), s->closedLine);
        if (s->fallback) s->fallback->get().Remove(s->loadName);
      });
    };
  }
  view->SetCallbacks(std::move(cb));
}

// Leaves the view, its status and its loaded flag alone, so a later show can bring the same ad
// back without loading. Without a view it writes no line either.
void QorAdmobAdsManager::HideBanner(const Banner& slot) {
  BannerView& view = this->*slot.view;
  if (!view) return;
  view->Hide();  // hiding traces nothing, so one order of line and hide serves all three
  Logging::Log(world(), slot.hideLine);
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
  // On the hook from here until an impression, opened or closed handler removes an entry with the
  // same name.
  Subscribe(RewardVideo_Vexa, "LoadRewardedVideo", &QorAdmobAdsManager::LoadRewardedVideo);
  Report(world(), AdmobEvents::LoadRewardedVideo_High_Ecpm);
  rAdStatus = S::Loading;
  auto link = link_;
  Sdk().Load(AdFormat::Rewarded, ADMOB_ID.RewardedVideo, ChildRequest(world(), Audience),
             LoadCompletion(link, "Rewarded", false, [](QorAdmobAdsManager& m, FullScreenAd ad) {
               m.rewardBasedVideo = ad;
               m.BindRewardedEvents_H_Ecpm(ad);
             }));
}

// The delegate is kept until the next rewarded request of either kind replaces it. It is stored
// before the readiness check, so a request that finds no ad has already replaced the earlier
// delegate, and the show event counts that request too.
void QorAdmobAdsManager::ShowRewardedVideo(RewardUserDelegate _delegate) {
  if (!RewardVideo_High_Ecpm.get()) return;
  NotifyReward = std::move(_delegate);
  Report(world(), AdmobEvents::ShowRewardedVideo_High_Ecpm);
  if (!IsRewardedAdReady() || !FullScreenAdsAllowed(world())) return;
  Report(world(), AdmobEvents::RewardedVideo_WillDisplay_High_Ecpm);
  // The callback captures the world and not the manager, because it needs nothing else and may run
  // after the manager is gone.
  cp::World* w = &world();
  rewardBasedVideo->Show([w](const cp::ads::Reward& r) {
    // Trims the fixed decimals: "2.500000" becomes "2.5". For "10.000000" the zeros go first,
    // leaving "10.", and the next line drops the point. The zero of "10" stays because trimming
    // stopped at the point.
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
      // The flag is read when the queued step runs, not when the callback arrives, so a change
      // made in between counts.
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
    // The delegate is copied out of `NotifyReward` before it is called, so it may itself start a
    // new rewarded request, which overwrites the stored one, without destroying the function that
    // is running. An empty delegate is skipped.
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
      // Starts the next load right after the video. The finished ad is still stored, so this goes
      // through only once that ad says it cannot be shown again, and the status word must not be
      // Loading.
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
  // Relies on a flag and not on the SDK's answer, because the ad object stays stored after use.
  // `RegisterEventHandlers` sets the flag and the closed handler clears it.
  return rewardedInterstitialAd && rewardedInterstitialHighECPMLoaded;
}

void QorAdmobAdsManager::LoadRewardedInterstitial() {
  // This kind has no tier flag and no fallback hook, so network, initialisation, readiness and the
  // status word are all that decide.
  if (!isAdmobInitialized || IsRewardedInterstitialAdReady() || riAdStatus == S::Loading || !Reachable())
    return;
  Report(world(), AdmobEvents::LoadRewardedInterstitialAd_H_ECPM);
  riAdStatus = S::Loading;
  auto link = link_;
  Sdk().Load(AdFormat::RewardedInterstitial, ADMOB_ID.RewardedInt, ChildRequest(world(), Audience),
             LoadCompletion(link, "Rewarded interstitial", false, [](QorAdmobAdsManager& m, FullScreenAd ad) {
               m.rewardedInterstitialAd = ad;
               m.RegisterEventHandlers(ad);
             }));
}

void QorAdmobAdsManager::ShowRewardedInterstitialAd(RewardUserDelegate _delegate) {
  // Uses the same class-wide delegate as the rewarded video, so a request for one kind replaces
  // the callback left by the other.
  NotifyReward = std::move(_delegate);
  Report(world(), AdmobEvents::ShowRewardedInterstitialAd_H_ECPM);
  if (!IsRewardedInterstitialAdReady() || !FullScreenAdsAllowed(world())) return;
  rewardedInterstitialAd->Show([](const cp::ads::Reward&) {});  // userEarnedRewardCallback: nothing
}

void QorAdmobAdsManager::RegisterEventHandlers(FullScreenAd ad) {
  // Makes the ad count as ready, so this method belongs directly after the ad has been stored, as
  // the load completion does it.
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
      // Cleared before the reload below, which would otherwise take the dismissed ad for a ready
      // one and return.
      m.rewardedInterstitialHighECPMLoaded = false;
      riAdStatus = S::NotLoaded;
      Report(m.world(), AdmobEvents::RewardedInterstitialAdClosed_H_ECPM);
      // The reward is granted on dismissal, whether or not the viewer earned it.
      if (RewardUserDelegate reward = NotifyReward.get()) reward();
      // Runs after the reward, so a delegate that starts a load itself makes this call stop at the
      // Loading check.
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
