// `BurgerMake_BurgerMaking`: the controller of the burger kitchen ("BurgerMaking"). It stores
// itself in `ins` when it first runs and holds the scene's references, among them `Loadinghome`,
// the loading object through which the level-complete popup leaves the scene. Its class-wide
// ints are the icon numbers chosen on the burger selection screens.
#pragma once

#include <string>

#include "platform/script.h"
#include "shell/flow/scene_controller.h"

class BurgerMake_BurgerMaking : public cp::Script, public SceneController {
 public:
  static inline cp::ClassWide<cp::Ref<BurgerMake_BurgerMaking>> ins;  // the live controller
  static inline cp::ClassWide<int> CurrentStoveSelected_Burger{0};
  static inline cp::ClassWide<int> CurrentMeatSelected_Burger{0};
  static inline cp::ClassWide<int> CurrentKnifeSelected_Burger{0};
  static inline cp::ClassWide<int> CurrentCheeseSelected_Burger{0};
  static inline cp::ClassWide<int> CurrentBurgerBunSelected_Burger{0};

  cp::Obj Loadinghome;  // loading object (with ForLoading_BurgerMaking) used by the popup

  void OnFirstRun() override;  // becomes `ins`
  // Shows `Loadinghome` and names `target` to its ForLoading_BurgerMaking.
  void StartLoadingScene(const std::string& target) override;

  template <class B>
  static void Bind(B& b) {
    b.classField("CurrentStoveSelected_Burger", &CurrentStoveSelected_Burger);
    b.classField("CurrentMeatSelected_Burger", &CurrentMeatSelected_Burger);
    b.classField("CurrentKnifeSelected_Burger", &CurrentKnifeSelected_Burger);
    b.classField("CurrentCheeseSelected_Burger", &CurrentCheeseSelected_Burger);
    b.classField("CurrentBurgerBunSelected_Burger", &CurrentBurgerBunSelected_Burger);
    b.field("Loadinghome", &BurgerMake_BurgerMaking::Loadinghome);
  }
};
