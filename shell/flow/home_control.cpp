#include "shell/flow/home_control.h"

#include "platform/object.h"
#include "platform/world.h"
#include "shell/flow/scene_controller.h"

void HomeControl::GoHome() {
  // An empty target would leave the bar full with nowhere to go.
  if (Target.empty()) throw cp::ScriptFault("the home control has no target scene");
  SceneController::Need(world()).StartLoadingScene(Target);
  object().SetActive(false);
}

CP_SCRIPT(HomeControl);
