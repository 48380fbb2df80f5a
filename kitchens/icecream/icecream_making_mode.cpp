#include "kitchens/icecream/icecream_making_mode.h"

#include "ads/facade/show_ad.h"
#include "platform/settings.h"
#include "shell/state/blackboards.h"
#include "shell/state/keys.h"

void IceCream_MakingMode::OnCreated() {
  instance = this;
}

void IceCream_MakingMode::OnFirstRun() {
  using GM = GameManager_IceCreamMaking;
  GM::Item_1_Dragged = false;
  GM::Item_2_Dragged = false;
  GM::Item_3_Dragged = false;
  GM::Item_4_Dragged = false;
  GM::Item_5_Dragged = false;
  GM::FruitSelected_IceCreamMakng = 1;
}

void IceCream_MakingMode::UnlockEverything() {
  for (const char* key : keys::UnlockEverythingKeys) settings().SetInt(key, 1);
}

void IceCream_MakingMode::Show_intersitial() {
  showAD::CallInterstitial(world());
}

CP_SCRIPT(IceCream_MakingMode);
