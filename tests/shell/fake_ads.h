// An ad implementation for tests: every ad is "shown" at once. Rewarded requests run their
// callback when `pays` is set and count the requests either way; interstitials are counted.
#pragma once

#include "ads/facade/ads_handler.h"
#include "support/ready_ads.h"

class FakeAds : public cp::test::ReadyAds {
 public:
  static inline bool pays = true;
  static inline int rewardedRequests = 0;
  static inline int interstitials = 0;
  static void Reset() {
    pays = true;
    rewardedRequests = interstitials = 0;
  }

  void OnCreated() override { object().KeepAcrossScenes(); }

 private:
  void Interstitial() override { ++interstitials; }
  void Rewarded(const RewardUserDelegate& done) override {
    ++rewardedRequests;
    if (pays && done) done();
  }
};
