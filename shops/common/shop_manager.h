// What the two shop controllers share: the ordered mode screens of the shop's chain, the loading
// screen through which every screen change passes, and the data the screens hand on (the weights
// recorded on the weighing screen, read by the payment screen). Each shop's controller derives
// from `ShopManager` and keeps itself in its own class-wide `instance`.
#pragma once

#include <string>
#include <vector>

#include "platform/script.h"
#include "shell/flow/scene_controller.h"

class ShopManager : public cp::Script, public SceneController {
 public:
  std::vector<int> Items_TotalWeight;  // one weight per good, in weighing order
  std::vector<int> Items_Price;        // not used
  std::vector<cp::Obj> ShoppingModes;  // the mode screens in chain order
  cp::Obj LoadingObj;                  // the loading screen (`LoadingScript`)
  std::string NextScene_Name;          // the scene loaded when the ice cream shop ends
  // The option last chosen on the payment options popup, for either shop; the ice cream shop's
  // controller shows it as its class-wide `CurrentPayementOption_Selected`. Nothing reads it.
  static inline cp::ClassWide<int> CurrentPayementOption_Selected{0};

  // Hands over from `screen`: deactivates it, activates the loading screen and has the bar show
  // `ShoppingModes`[mode] when it is full.
  void HandOver(const cp::Obj& screen, int mode);
  cp::Obj ModeScreen(int i) const override;  // `ShoppingModes`[i]

  template <class B>
  static void Bind(B& b) {
    b.field("Items_TotalWeight", &ShopManager::Items_TotalWeight);
    b.field("Items_Price", &ShopManager::Items_Price);
    b.field("ShoppingModes", &ShopManager::ShoppingModes);
    b.field("LoadingObj", &ShopManager::LoadingObj);
    b.field("NextScene_Name", &ShopManager::NextScene_Name);
  }
};
