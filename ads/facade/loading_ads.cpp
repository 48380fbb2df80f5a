#include "ads/facade/loading_ads.h"

#include "ads/facade/ads_handler.h"
#include "platform/object.h"

void LoadingAds::OnActivated() {
  CallAfter("ShowInt", 0.2f);
}

void LoadingAds::ShowInt() {
  // Without a handler the overlay still goes on, so it never stays on screen for good.
  if (AdsHandler* h = handler.Get()) h->ShowInterstitialAd();
  CallAfter("ShowNextScreen", 0.1f);
}

void LoadingAds::ShowNextScreen() {
  if (IsTimeScaled) {
    object().SetActive(false);
  } else {
    CallAfter("DisableLoading", 0.1f);
  }
  if (Notify.get()) Notify.get()();
}

void LoadingAds::DisableLoading() {
  object().SetActive(false);
}

CP_SCRIPT(LoadingAds);
