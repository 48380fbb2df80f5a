// `IceCreamShoppingManager`: the controller of the ice cream shop. It stores itself in `instance`
// when created and holds the shop's chain and the scene it loads at the end. Its class-wide
// `CurrentPayementOption_Selected` is the option last chosen on either shop's payment popup.
#pragma once

#include <string>

#include "platform/script.h"
#include "shops/common/shop_manager.h"

class IceCreamShoppingManager : public ShopManager {
 public:
  static inline cp::ClassWide<cp::Ref<IceCreamShoppingManager>> instance;  // the live controller

  void OnCreated() override { instance = this; }
  void StartLoadingScene(const std::string& target) override;  // through `LoadingObj`

  template <class B>
  static void Bind(B& b) {
    ShopManager::Bind(b);
    b.classField("CurrentPayementOption_Selected", &ShopManager::CurrentPayementOption_Selected);
  }
};
