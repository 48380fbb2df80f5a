// `showAD`: the interstitial singleton that lives for the whole run. The first one created wins:
// it keeps itself across scene loads, and a copy that a later scene brings destroys its own object
// before it shows anything. It shows both small banners and loads the first interstitial when it
// first runs; `showInt` asks for an interstitial and always schedules the next load 0.5 s later.
// Every call does nothing when no `AdsHandler` is present.
#pragma once

#include <string>

#include "platform/script.h"

class showAD : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<showAD>> Instance;  // the live singleton, empty until created
  cp::Obj reward;  // activated when a rewarded request made through `showReward` pays out

  void OnCreated() override;
  void OnFirstRun() override;

  void showBanner();  // shows the first, then the second small banner
  void loadInter();   // loads an interstitial
  void showInt();     // shows an interstitial, then loads the next one 0.5 s later
  void showReward();  // a rewarded ad (alternating kinds) with `rewardDone` as the callback
  void rewardDone();  // activates `reward`
  void bigBanner();   // shows the medium banner at the bottom right

  // The Next-button gate on the singleton: when `Instance` exists, logs `stepEvent` (unless empty)
  // and "interstitial_Ad_is_Called", then calls `showInt`. Returns whether the gate passed.
  static bool CallInterstitial(cp::World& world, const std::string& stepEvent = {});

  template <class B>
  static void Bind(B& b) {
    b.field("reward", &showAD::reward);
    b.op("showBanner", &showAD::showBanner)
        .op("loadInter", &showAD::loadInter)
        .op("showInt", &showAD::showInt);
    b.op("showReward", &showAD::showReward).op("rewardDone", &showAD::rewardDone);
    b.op("bigBanner", &showAD::bigBanner);
  }
};
