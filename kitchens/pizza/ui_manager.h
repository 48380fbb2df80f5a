// `UIManager_PizzaMakingMode`: the pizza kitchen's interface manager ("PizzaMakingMode"). It
// stores itself in `instance` when created and holds the loading bar through which the scene is
// left, by the home button or by the level-complete popup.
#pragma once

#include <string>

#include "platform/script.h"
#include "shell/flow/scene_controller.h"

class UIManager_PizzaMakingMode : public cp::Script, public SceneController {
 public:
  static inline cp::ClassWide<cp::Ref<UIManager_PizzaMakingMode>> instance;  // the live manager
  cp::Obj LoadingOBJ;            // loading bar object with its LoadingScript_PizzaMakingMode
  std::string NextSceneName;     // the scene the home button loads
  std::string CurrentSceneName;  // not read

  void OnCreated() override;  // becomes `instance`
  // Shows `LoadingOBJ` towards `target` (its next object is left as it is).
  void StartLoadingScene(const std::string& target) override;
  // Shows the loading bar towards `NextSceneName`.
  void HomeButtonClicked();

  template <class B>
  static void Bind(B& b) {
    using T = UIManager_PizzaMakingMode;
    b.field("LoadingOBJ", &T::LoadingOBJ).field("NextSceneName", &T::NextSceneName);
    b.field("CurrentSceneName", &T::CurrentSceneName);
    b.op("HomeButtonClicked", &T::HomeButtonClicked);
  }
};
