// An ad handler for the ice cream screens' tests: counts interstitials and rewarded requests and,
// when `pays` is set, runs a rewarded request's callback at once (as if the ad had been watched).
#pragma once

#include <string>

#include "ads/facade/ads_handler.h"
#include "ads/facade/show_ad.h"
#include "platform/object.h"
#include "platform/world.h"
#include "support/ready_ads.h"

class FakeAds_IceCreamTests : public cp::test::ReadyAds {
 public:
  bool pays = true;
  int interstitials = 0, rewarded = 0;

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
  void Interstitial() override { ++interstitials; }
  void Rewarded(const RewardUserDelegate& d) override {
    ++rewarded;
    if (pays && d) d();
  }
};
