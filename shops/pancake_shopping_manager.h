// `PanCakeShoppingManager`: the controller of the pancake shop ("10_PanCakeShopping"). It stores
// itself in `instance` when created and holds the loading object through which every screen
// change of the shop passes, and the level-complete popup shown when the shop ends.
#pragma once

#include <string>

#include "platform/script.h"
#include "shell/flow/scene_controller.h"

class PanCakeShoppingManager : public cp::Script, public SceneController {
 public:
  static inline cp::ClassWide<cp::Ref<PanCakeShoppingManager>> instance;  // the live controller
  cp::Obj LoadingObj;        // the loading-bar screen (LoadingScript)
  cp::Obj levelcompletepop;  // the level-complete popup

  void OnCreated() override;                                   // becomes `instance`
  void StartLoadingScene(const std::string& target) override;  // through `LoadingObj`

  template <class B>
  static void Bind(B& b) {
    b.field("LoadingObj", &PanCakeShoppingManager::LoadingObj);
    b.field("levelcompletepop", &PanCakeShoppingManager::levelcompletepop);
  }
};
