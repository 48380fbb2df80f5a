// `PanCakeShoppingManager`: the controller of the pancake shop ("10_PanCakeShopping"). It stores
// itself in `instance` when created and holds the shop's chain (trolley, weighing, payment), the
// loading object through which every screen change passes, the weights the weighing screen
// records for the payment screen, and the level-complete popup shown when the shop ends.
#pragma once

#include <string>

#include "platform/script.h"
#include "shops/common/shop_manager.h"

class PanCakeShoppingManager : public ShopManager {
 public:
  static inline cp::ClassWide<cp::Ref<PanCakeShoppingManager>> instance;  // the live controller
  cp::Obj levelcompletepop;                                               // the level-complete popup
  static inline cp::ClassWide<int> CurrentPayementOption_Selected{0};     // never written

  void OnCreated() override;                                   // becomes `instance`
  void StartLoadingScene(const std::string& target) override;  // through `LoadingObj`

  template <class B>
  static void Bind(B& b) {
    ShopManager::Bind(b);
    b.field("levelcompletepop", &PanCakeShoppingManager::levelcompletepop);
    b.classField("CurrentPayementOption_Selected", &PanCakeShoppingManager::CurrentPayementOption_Selected);
  }
};
