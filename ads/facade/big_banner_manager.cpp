/*
 * Looks the handler up afresh on every activation change, so no pointer to it is kept between
 * calls.
 */
#include "ads/facade/big_banner_manager.h"

#include "ads/facade/ads_handler.h"

void BigBannerManager::OnActivated() {
  if (AdsHandler* h = AdsHandler::Find(world())) h->ShowMediumBanner(AdPosition::BottomRight);
}

void BigBannerManager::OnDeactivated() {
  if (AdsHandler* h = AdsHandler::Find(world())) h->HideMediumBannerEvent();
}

CP_SCRIPT(BigBannerManager);
