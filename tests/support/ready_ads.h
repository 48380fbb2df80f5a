// The body of the tests' ad handlers: every full-screen and rewarded ad is ready at once, banners
// never are, and showing an ad only calls one of the two hooks, where a test double counts the
// request and, when it likes, pays out the reward.
#pragma once

#include "ads/facade/ads_handler.h"

namespace cp::test {

class ReadyAds : public AdsHandler {
 public:
  bool IsInterstitialAdReady() override { return true; }
  void ShowInterstitialAd() override { Interstitial(); }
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
  void ShowRewardedVideo(RewardUserDelegate done) override { Rewarded(done); }
  void LoadRewardedInterstitial() override {}
  void ShowRewardedInterstitialAd(RewardUserDelegate done) override { Rewarded(done); }
  bool IsRewardedInterstitialAdReady() override { return true; }

 protected:
  virtual void Interstitial() = 0;
  virtual void Rewarded(const RewardUserDelegate& done) = 0;
};

}  // namespace cp::test
