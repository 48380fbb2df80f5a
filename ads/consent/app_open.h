// App-open ads. `appOpenCalling` loads an app-open ad when it first runs and shows it each time the
// app returns to the foreground, while the ad is less than 4 hours old on the device's local clock;
// a new one loads only after an ad closes or fails to open. With ads removed it neither loads nor
// shows. `appOpenManager` is a second, simpler loader (the first one wins; its show operation is
// bound in the scene) that offers its ad for 4 hours of universal time; with ads removed it requests
// and shows nothing either. Both send their audience settings with every request and show nothing
// before the consent status is known or while the consent form is on screen. SDK completions and events
// arrive on SDK threads: the debug lines are written there, everything else - storing the ad, the reloads
// (which read stored settings) - runs on the main thread.
#pragma once

#include <ctime>
#include <memory>
#include <string>

#include "ads/facade/ad_audience.h"
#include "ads/facade/ads_handler.h"
#include "platform/ads_sdk.h"

class appOpenCalling : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<appOpenCalling>> instance;
  std::string _adUnitId;  // the app-open ad unit (a setting that comes with the scene)
  bool hideAd = false;    // true: showing is refused
  std::shared_ptr<cp::ads::FullScreenAd> appOpenAd;
  std::time_t _expireTime = 0;  // local clock: after this the loaded ad is no longer offered
  cp::Ref<AdsHandler> handler;  // not read
  bool AdShowing = false;       // true at a return to the foreground: that return shows nothing
  AdAudience Audience;          // who the ads are for, sent with every request (scene value)

  void OnCreated() override;
  void OnFirstRun() override;
  void OnAppPaused(bool pause) override;
  bool IsAdAvailable() const;
  void LoadAppOpenAd();
  void ShowAppOpenAd();
  void RegisterEventHandlers(std::shared_ptr<cp::ads::FullScreenAd> ad);

  template <class B>
  static void Bind(B& b) {
    b.field("_adUnitId", &appOpenCalling::_adUnitId).field("hideAd", &appOpenCalling::hideAd);
    b.field("handler", &appOpenCalling::handler).field("AdShowing", &appOpenCalling::AdShowing);
    b.field("Audience", &appOpenCalling::Audience);
    b.op("LoadAppOpenAd", &appOpenCalling::LoadAppOpenAd).op("ShowAppOpenAd", &appOpenCalling::ShowAppOpenAd);
  }
};

class appOpenManager : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<appOpenManager>> instance;
  bool TestAds = false;            // use the SDK's public test unit
  std::string Admob_App_Open;      // the app-open ad unit (a setting)
  std::string TestAdmob_App_Open;  // the SDK's public test unit (a setting that comes with the scene)
  std::shared_ptr<cp::ads::FullScreenAd> ad;
  bool isShowingAd = false;
  std::time_t loadTime = 0;  // universal time of the load
  AdAudience Audience;       // who the ads are for, sent with every request (scene value)

  void OnFirstRun() override;
  bool IsAdAvailable() const;
  void LoadAd();
  void ShowAdIfAvailable();
  void showAppOpen();
  void RegisterEventHandlers(std::shared_ptr<cp::ads::FullScreenAd> ad);

  template <class B>
  static void Bind(B& b) {
    b.field("TestAds", &appOpenManager::TestAds).field("Admob_App_Open", &appOpenManager::Admob_App_Open);
    b.field("TestAdmob_App_Open", &appOpenManager::TestAdmob_App_Open);
    b.field("isShowingAd", &appOpenManager::isShowingAd).field("Audience", &appOpenManager::Audience);
    b.op("LoadAd", &appOpenManager::LoadAd).op("ShowAdIfAvailable", &appOpenManager::ShowAdIfAvailable);
    b.op("showAppOpen", &appOpenManager::showAppOpen);
  }
};
