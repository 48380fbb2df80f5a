// `LoadingAds`: the short "loading" overlay that covers the moment an interstitial is asked for.
// Each time its object becomes active: 0.2 s later it asks `handler` for an interstitial, 0.1 s
// after that it runs the continuation `Notify` and hides itself, at once (`IsTimeScaled`) or a
// further 0.1 s later. `Notify` is class-wide and only replaced, never cleared, so showing the
// overlay again without `AdsHandler::ShowInt` runs the last continuation again.
#pragma once

#include <functional>

#include "platform/script.h"

class AdsHandler;

class LoadingAds : public cp::Script {
 public:
  cp::Ref<AdsHandler> handler;  // the ad implementation asked for the interstitial
  bool IsTimeScaled = false;    // true: the overlay hides together with the continuation
  static inline cp::ClassWide<std::function<void()>> Notify;  // the continuation, set by ShowInt

  void OnActivated() override;
  void ShowInt();         // asks for the interstitial, then schedules ShowNextScreen
  void ShowNextScreen();  // hides the overlay (now or soon) and runs the continuation
  void DisableLoading();  // hides the overlay

  template <class B>
  static void Bind(B& b) {
    b.field("handler", &LoadingAds::handler).field("IsTimeScaled", &LoadingAds::IsTimeScaled);
    b.op("ShowInt", &LoadingAds::ShowInt).op("ShowNextScreen", &LoadingAds::ShowNextScreen);
    b.op("DisableLoading", &LoadingAds::DisableLoading);
  }
};
