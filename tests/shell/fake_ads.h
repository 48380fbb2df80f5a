// An ad implementation for tests: every ad is "shown" at once. Rewarded requests run their
// callback when `pays` is set and count the requests either way; interstitials are counted.
#pragma once

#include "ads/facade/ads_handler.h"

class FakeAds : public AdsHandler {
 public:
  static inline bool pays = true;
  static inline int rewardedRequests = 0;
  static inline int interstitials = 0;
  static void Reset() {
    pays = true;
    rewardedRequests = interstitials = 0;
  }

  void OnCreated() override { object().KeepAcrossScenes(); }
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
  void ShowRewardedVideo(RewardUserDelegate done) override { Reward(done); }
  void LoadRewardedInterstitial() override {}
  void ShowRewardedInterstitialAd(RewardUserDelegate done) override { Reward(done); }
  bool IsRewardedInterstitialAdReady() override { return true; }

 private:
  void Reward(const RewardUserDelegate& done) {
    ++rewardedRequests;
    if (pays && done) done();
  }
};
