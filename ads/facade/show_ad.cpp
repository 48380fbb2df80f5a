/*
 * Keeps one instance across scenes and turns game requests into calls on whatever handler the
 * world holds at that moment. `OnCreated` settles which copy lives before `OnFirstRun` shows
 * banners and loads the first interstitial; each `showInt` then schedules the next load.
 */
#include "ads/facade/show_ad.h"

#include "ads/facade/ads_handler.h"
#include "platform/world.h"

void showAD::OnCreated() {
  if (Instance.get() && Instance.get().Get() != this) {
    // A later copy: it must not show banners again, so it stops before its first frame.
    SetEnabled(false);
    object().Destroy();
    return;
  }
  Instance = this;
  object().KeepAcrossScenes();
}

void showAD::OnFirstRun() {
  showBanner();
  loadInter();
}

void showAD::showBanner() {
  if (AdsHandler* h = AdsHandler::Find(world())) {
    h->Show_SmallBanner1();
    h->Show_SmallBanner2();
  }
}

void showAD::loadInter() {
  if (AdsHandler* h = AdsHandler::Find(world())) h->LoadInterstitialAd();
}

void showAD::showInt() {
  if (AdsHandler* h = AdsHandler::Find(world())) h->ShowInterstitialAd();
  CallAfter("loadInter", 0.5f);
}

void showAD::showReward() {
  // The callback holds a checked reference, because the ad may pay out after this object is gone.
  if (AdsHandler* h = AdsHandler::Find(world()))
    h->ShowRewardedAdsBoth([self = cp::Ref<showAD>(this)] {
      if (self) self->rewardDone();
    });
}

void showAD::rewardDone() {
  if (reward) reward->SetActive(true);
}

void showAD::bigBanner() {
  if (AdsHandler* h = AdsHandler::Find(world())) h->ShowMediumBanner(AdPosition::BottomRight);
}

bool showAD::CallInterstitial(cp::World& world, const std::string& stepEvent) {
  showAD* ad = Instance.get().Get();
  if (!ad) return false;
  if (!stepEvent.empty()) world.LogEvent(stepEvent);
  world.LogEvent("interstitial_Ad_is_Called");
  ad->showInt();
  // True means the request was passed on, not that an ad appeared.
  return true;
}

CP_SCRIPT(showAD);
