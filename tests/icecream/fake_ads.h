// An ad handler for the ice cream screens' tests: counts interstitials and rewarded requests and,
// when `pays` is set, runs a rewarded request's callback at once (as if the ad had been watched).
#pragma once

#include <string>

#include "ads/facade/ads_handler.h"
#include "ads/facade/show_ad.h"
#include "platform/object.h"
#include "platform/world.h"

class FakeAds_IceCreamTests : public AdsHandler {
 public:
  bool pays = true;
  int interstitials = 0, rewarded = 0;

  bool IsInterstitialAdReady() override { return true; }
  void ShowInterstitialAd() override { ++interstitials; }
  void LoadInterstitialAd() override {}
  bool IsSmallFirstBannerReady() override { return false; }
  void Load_SmallBanner1() override {}
  void Show_SmallBanner1() override {}
  void Hide_SmallBanner1Event() override {}
  bool IsSecondBannerReady() override { return false; }
  void Load_SmallBanner2() override {}
  void Show_SmallBanner2() override {}
  void Hide_SmallBanner2Event() override {}
  bool IsMediumBannerReady() override { return false; }
  void LoadMediumBanner() override {}
  void ShowMediumBanner(AdPosition) override {}
  void HideMediumBannerEvent() override {}
  bool IsRewardedAdReady() override { return true; }
  void LoadRewardedVideo() override {}
  void ShowRewardedVideo(RewardUserDelegate d) override { Reward(d); }
  void LoadRewardedInterstitial() override {}
  void ShowRewardedInterstitialAd(RewardUserDelegate d) override { Reward(d); }
  bool IsRewardedInterstitialAdReady() override { return true; }

  // Puts a handler and the showAD singleton into the running world.
  static FakeAds_IceCreamTests& AddTo(cp::World& world) {
    static const bool registered = cp::RegisterScript<FakeAds_IceCreamTests>("FakeAds_IceCreamTests");
    (void)registered;
    cp::Obj ads = world.Create("Ads");
    auto& fake = ads->AddScript<FakeAds_IceCreamTests>();
    world.Create("showAD")->AddScript<showAD>();
    return fake;
  }

 private:
  void Reward(const RewardUserDelegate& d) {
    ++rewarded;
    if (pays && d) d();
  }
};
