/*
 * Looks up a scene's controller, giving null or a fault when there is none, and faults on mode
 * screens unless a controller overrides that.
 */
#include "shell/flow/scene_controller.h"

#include "platform/world.h"

cp::Obj SceneController::ModeScreen(int i) const {
  throw cp::ScriptFault("the scene's controller has no mode screen " + std::to_string(i));
}

SceneController* SceneController::Find(const cp::World& world) {
  return world.FindScript<SceneController>(true);
}

SceneController& SceneController::Need(const cp::World& world) {
  if (SceneController* c = Find(world)) return *c;
  throw cp::ScriptFault("the scene has no controller");
}
