#include "kitchens/cake/cake_making.h"

#include "ads/facade/show_ad.h"

void CakeMaking::OnCreated() {
  instance = this;
}

void CakeMaking::Show_intersitial() {
  showAD::CallInterstitial(world());
}

CP_SCRIPT(CakeMaking);
