/*
 * Loads app-open ads and shows them through two independent scripts, one driven by the app's
 * return to the foreground, the other by explicit show calls. In both, a successful load is posted
 * from the SDK callback to the main thread, where the ad is stored with the time that the
 * availability checks read later. Closing an ad, or failing to open it, starts the next load, so
 * the cycle depends on the registered callbacks. The stored ads status is checked before a load
 * and again before a show, because it can change between the two.
 */
#include "ads/consent/app_open.h"

#include "ads/facade/ad_audience.h"
#include "ads/facade/preference_manager.h"
#include "platform/ads_sim.h"
#include "platform/world.h"

using cp::ads::AdError;
using cp::ads::AdFormat;
using cp::ads::FullScreenAd;

namespace {

// 14,400 seconds, added to the local time at which a loaded ad is stored.
constexpr std::time_t kOfferSeconds = 4 * 60 * 60;

// Takes the world rather than a script, so an SDK callback can write the line without touching a
// script that may be gone.
void ErrorLine(cp::World& w, const std::string& text) {
  w.trace().Emit("log", {{"text", text}, {"level", "error"}});
}

// Runs fn on the script during the next frame, if it still exists then. Safe from any thread.
template <class T, class F>
void OnMain(cp::World* world, const cp::Ref<T>& self, F fn) {
  // `fn` receives the script as an argument; a callback that captured `this` instead would dangle
  // once the script is destroyed.
  world->executor().Post([self, fn = std::move(fn)] {
    if (T* s = self.Get()) fn(*s);
  });
}

std::string Paid(const cp::ads::AdValue& v) {
  return "App open ad paid " + std::to_string(v.value) + " " + v.currencyCode + ".";
}

}  // namespace

// --- appOpenCalling --------------------------------------------------------------------------------

void appOpenCalling::OnCreated() {
  // The latest script created becomes the instance, unlike in appOpenManager, where the first one
  // stays registered.
  instance = this;
  object().KeepAcrossScenes();
}

void appOpenCalling::OnFirstRun() {
  world().device().SetRunInBackground(false);
  LoadAppOpenAd();
}

// An ad stored at 10:00 gets an `_expireTime` of 14:00: it can still be offered at 13:59:59, but
// not at 14:00:00, because the comparison is strict.
bool appOpenCalling::IsAdAvailable() const {
  return appOpenAd && appOpenAd->CanShowAd() && world().device().LocalNow() < _expireTime;
}

void appOpenCalling::LoadAppOpenAd() {
  if (!PreferenceManager::GetAdsStatus(settings())) return;
  // The held ad is destroyed before the new request goes out, so IsAdAvailable is false until that
  // load succeeds. After a failed load `appOpenAd` simply stays null.
  if (appOpenAd) {
    appOpenAd->Destroy();
    appOpenAd = nullptr;
  }
  Log("Loading the app open ad.");
  cp::World* w = &world();
  cp::Ref<appOpenCalling> self(this);
  cp::ads::SimulatedSdks::Of(world()).ads().Load(
      AdFormat::AppOpen, _adUnitId, ChildRequest(world(), Audience),
      [w, self](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
        // A missing ad counts as a failure even without an error; the message then ends after its
        // colon.
        if (!ad || error) {
          ErrorLine(*w, "app open ad failed to load an ad with error : " + (error ? error->ToString() : ""));
          return;
        }
        w->Log("App open ad loaded with response : " + ad->GetResponseInfo().ToString());
        // Expiry, ad and callbacks are set in one main-thread step, so OnAppPaused cannot meet a
        // new ad with the previous expiry.
        OnMain(w, self, [ad](appOpenCalling& s) {
          s._expireTime = s.world().device().LocalNow() + kOfferSeconds;
          s.appOpenAd = ad;
          s.RegisterEventHandlers(ad);
        });
      });
}

void appOpenCalling::OnAppPaused(bool pause) {
  if (pause) return;
  // The flag is read and then cleared, so a true value suppresses one return to the foreground and
  // the next return may show an ad again.
  bool wasShowing = AdShowing;
  AdShowing = false;
  if (!wasShowing && IsAdAvailable()) ShowAppOpenAd();
}

void appOpenCalling::ShowAppOpenAd() {
  if (!PreferenceManager::GetAdsStatus(settings())) return;
  // Age is not tested here: OnAppPaused does that through IsAdAvailable before calling. A refusal
  // keeps the ad for a later attempt.
  if (!appOpenAd || !appOpenAd->CanShowAd() || hideAd || !FullScreenAdsAllowed(world())) {
    ErrorLine(world(), "App open ad is not ready yet.");
    return;
  }
  Log("Showing app open ad.");
  appOpenAd->Show();
}

void appOpenCalling::RegisterEventHandlers(std::shared_ptr<FullScreenAd> ad) {
  cp::World* w = &world();
  cp::Ref<appOpenCalling> self(this);
  cp::ads::FullScreenContentCallbacks cb;
  cb.onAdPaid = [w](const cp::ads::AdValue& v) { w->Log(Paid(v)); };
  cb.onAdImpressionRecorded = [w] { w->Log("App open ad recorded an impression."); };
  cb.onAdClicked = [w] { w->Log("App open ad was clicked."); };
  cb.onAdFullScreenContentOpened = [w] { w->Log("App open ad full screen content opened."); };
  // The closed ad is still held in `appOpenAd` at this point; LoadAppOpenAd destroys it and
  // requests its successor, unless the ads status now forbids it.
  cb.onAdFullScreenContentClosed = [w, self] {
    OnMain(w, self, [](appOpenCalling& s) {
      s.LoadAppOpenAd();
      s.Log("App open ad full screen content closed.");
    });
  };
  cb.onAdFullScreenContentFailed = [w, self](const AdError& e) {
    ErrorLine(*w, "App open ad failed to open full screen content with error : " + e.ToString());
    OnMain(w, self, [](appOpenCalling& s) { s.LoadAppOpenAd(); });
  };
  ad->SetCallbacks(std::move(cb));
}

CP_SCRIPT(appOpenCalling);

// --- appOpenManager --------------------------------------------------------------------------------

void appOpenManager::OnFirstRun() {
  // The first script registers itself; a later one finds another instance and destroys its own
  // object.
  if (!instance.get()) {
    instance = this;
  } else if (instance.get().Get() != this) {
    object().Destroy();
  }
  object().KeepAcrossScenes();
  // Overwrites the configured unit in place, so it has to come before LoadAd reads
  // `Admob_App_Open`.
  if (TestAds) Admob_App_Open = TestAdmob_App_Open;
  LoadAd();
}

// Age is counted in hours since the ad was stored: 14,340 seconds give 3.98 and pass, 14,400 give
// 4.0 and do not.
bool appOpenManager::IsAdAvailable() const {
  return ad && static_cast<double>(world().device().UtcNow() - loadTime) / 3600.0 < 4.0;
}

void appOpenManager::LoadAd() {
  if (!PreferenceManager::GetAdsStatus(settings())) return;  // with ads removed nothing is requested
  Log("load");
  cp::World* w = &world();
  cp::Ref<appOpenManager> self(this);
  cp::ads::SimulatedSdks::Of(world()).ads().Load(
      AdFormat::AppOpen, Admob_App_Open, ChildRequest(world(), Audience),
      [w, self](std::shared_ptr<FullScreenAd> loaded, std::optional<AdError> error) {
        if (error || !loaded) return;  // no retry
        OnMain(w, self, [loaded](appOpenManager& s) {
          s.ad = loaded;
          s.Log("App open ad loaded");
          s.loadTime = s.world().device().UtcNow();
        });
      });
}

void appOpenManager::ShowAdIfAvailable() {
  Log("show");
  if (!IsAdAvailable() || isShowingAd || !PreferenceManager::GetAdsStatus(settings()) ||
      !FullScreenAdsAllowed(world()))
    return;
  // Callbacks are attached just before showing, so an ad that is loaded but not yet shown has
  // none.
  RegisterEventHandlers(ad);
  ad->Show();
}

void appOpenManager::showAppOpen() {
  ShowAdIfAvailable();
}

void appOpenManager::RegisterEventHandlers(std::shared_ptr<FullScreenAd> shown) {
  cp::World* w = &world();
  cp::Ref<appOpenManager> self(this);
  cp::ads::FullScreenContentCallbacks cb;
  cb.onAdImpressionRecorded = [w, self] {
    OnMain(w, self, [](appOpenManager& s) {
      s.Log("Displayed app open ad");
      // The flag turns true with the impression event, not with the call to Show.
      s.isShowingAd = true;
      s.Log("Recorded ad impression");
    });
  };
  cb.onAdFullScreenContentClosed = [w, self] {
    OnMain(w, self, [](appOpenManager& s) {
      s.Log("Closed app open ad");
      // LoadAd does not clear the old ad, so the pointer is dropped here; otherwise the used ad
      // would still pass IsAdAvailable while its replacement loads.
      s.ad = nullptr;
      s.isShowingAd = false;
      s.LoadAd();
    });
  };
  cb.onAdFullScreenContentFailed = [w, self](const AdError&) {
    OnMain(w, self, [](appOpenManager& s) {
      s.ad = nullptr;
      s.LoadAd();
    });
  };
  shown->SetCallbacks(std::move(cb));
}

CP_SCRIPT(appOpenManager);
