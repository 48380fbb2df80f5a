#include "kitchens/cake/cake_making.h"

#include "ads/facade/show_ad.h"
#include "shell/flow/loading_bar.h"
#include "shell/state/blackboards.h"

void CakeMaking::OnCreated() {
  instance = this;
}

void CakeMaking::OnFirstRun() {
  // The blackboard outlives the scene, so a kitchen entered again must not see the last visit's drops.
  GameManager_CakeMaking::ClearItemsDragged(5);
  LogEvent("Cake Making Scene Start");
}

void CakeMaking::StartLoadingScene(const std::string& target) {
  StartLoadingTowards<LoadingScript_IceCreamMaking>(LoadingBarObj, target);
}

cp::Obj CakeMaking::ModeScreen(int i) const {
  if (i < 0 || i >= static_cast<int>(Modes.size()) || !Modes[static_cast<size_t>(i)])
    throw cp::ScriptFault("CakeMaking.Modes has no entry " + std::to_string(i));
  return Modes[static_cast<size_t>(i)];
}

void CakeMaking::Show_intersitial() {
  showAD::CallInterstitial(world());
}

CP_SCRIPT(CakeMaking);
