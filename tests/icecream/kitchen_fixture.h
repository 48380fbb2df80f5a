// The ice cream kitchen loaded from its real scene, optionally behind a first scene that brings a
// recording ad handler and the showAD singleton (kept across the load, as in the game), with
// small readers for what the kitchen's screens change: named tweens started, particle bursts,
// sounds played, analytics events.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/facade/ads_handler.h"
#include "platform/object.h"
#include "platform/world.h"
#include "support/ready_ads.h"
#include "support/scene_test.h"
#include "support/test_world.h"

namespace icecream_test {

// An ad handler that records interstitial requests and pays out every rewarded request.
class KitchenTestAds : public cp::test::ReadyAds {
 public:
  static inline int interstitials = 0;
  static inline int rewarded = 0;
  static inline bool fills = true;  // false: a rewarded request shows no ad and pays nothing

 private:
  void Interstitial() override { ++interstitials; }
  void Rewarded(const RewardUserDelegate& d) override {
    ++rewarded;
    if (d && fills) d();
  }
};

class Kitchen : public cp::test::SceneTest {
 protected:
  // Loads the kitchen; with `ads`, first a scene whose ad handler and showAD stay for it.
  void Open(bool ads) {
    KitchenTestAds::interstitials = 0;
    KitchenTestAds::rewarded = 0;
    if (ads)
      w.Load(R"({"scene":"First","objects":[
        {"name":"Ads","keep":true,"scripts":[{"type":"KitchenTestAds"}]},
        {"name":"showAD","scripts":[{"type":"showAD"}]}]})");
    w.LoadScene("03_IceCreamMaking");
    w.Frame();
  }
  // Whether the named tween of the object has been started.
  bool Started(const std::string& path, const std::string& id) {
    auto* nt = At(path)->Find<cp::NamedTweens>();
    if (!nt) return false;
    for (auto& e : nt->entries)
      if (e.id == id && !(e.live == cp::TweenId{})) return true;
    return false;
  }
  int Bursts(const std::string& path) { return At(path)->Need<cp::Particles>().starts; }
  bool Touchable(const std::string& path) { return At(path)->Need<cp::TouchArea>().enabled; }
};

}  // namespace icecream_test
