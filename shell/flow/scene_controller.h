// `SceneController`: what the shell's shared screens ask of the controller of the scene they are
// in. Each kitchen and shop controller derives from it next to `cp::Script` and implements it in
// its own folder; the shell finds the live one by type in the loaded scene, so it includes no
// kitchen or shop header and a new kitchen changes no shell file.
#pragma once

#include <string>

#include "platform/handle.h"

namespace cp {
class World;
}

class SceneController {
 public:
  virtual ~SceneController() = default;

  // Shows the scene's own loading object, set to load scene `target` once it has run (the
  // level-complete popup's buttons).
  virtual void StartLoadingScene(const std::string& target) = 0;
  // The root of mode screen `i` of the scene's chain (a fault when there is none).
  virtual cp::Obj ModeScreen(int i) const;

  // The controller of the loaded scene, active or not; nullptr without one.
  static SceneController* Find(const cp::World& world);
  // The same; a fault when the scene has none.
  static SceneController& Need(const cp::World& world);
};
