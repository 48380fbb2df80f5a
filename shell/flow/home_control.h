// The home control of every kitchen and shop screen: a house in a corner that leaves through the
// scene's own loading bar (`SceneController::StartLoadingScene`) to `Target`, the mode selection.
// It hides itself when pressed, so a second press cannot start the bar again.
#pragma once

#include <string>

#include "platform/script.h"

class HomeControl : public cp::Script {
 public:
  std::string Target = "ModeSelection";  // the scene the control leaves to

  void GoHome();  // starts the scene's loading bar towards Target and hides the control

  template <class B>
  static void Bind(B& b) {
    b.field("Target", &HomeControl::Target);
    b.op("GoHome", &HomeControl::GoHome);
  }
};
