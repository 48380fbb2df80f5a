#include "kitchens/cake/cake_making.h"

#include "ads/facade/show_ad.h"
#include "shell/state/blackboards.h"

void CakeMaking::OnCreated() {
  instance = this;
}

void CakeMaking::OnFirstRun() {
  // The blackboard outlives the scene, so a kitchen entered again must not see the last visit's drops.
  GameManager_CakeMaking::ClearItemsDragged(5);
  LogEvent("Cake Making Scene Start");
}

void CakeMaking::Show_intersitial() {
  showAD::CallInterstitial(world());
}

CP_SCRIPT(CakeMaking);
