#include "shell/flow/loading_bar.h"

#include "platform/object.h"
#include "platform/world.h"

void LoadingBar::OnActivated() {
  imageComp->Need<cp::Image>().SetFill(0);
}

void LoadingBar::OnFrame() {
  cp::Image& bar = imageComp->Need<cp::Image>();
  if (bar.fill != 1.0f) {
    bar.SetFill(bar.fill + FrameTime() * speed);
    return;
  }
  BarFull();
}

void LoadingBar::BarFull() {
  if (LoadNextScene.empty()) {
    // A bar with neither a scene nor an object to show still gets out of the way.
    if (Active_NextObject) Active_NextObject->SetActive(true);
    object().SetActive(false);
    return;
  }
  if (guardsLoad_ && oneTime) return;
  world().LoadScene(LoadNextScene);
  oneTime = true;
}

CP_SCRIPT(Splash);
CP_SCRIPT(LoadingScript_CakeMaker);
CP_SCRIPT(LoadingScript_IceCreamMaking);
CP_SCRIPT(LoadingScript_PizzaMakingMode);
CP_SCRIPT(LoadingScript);
