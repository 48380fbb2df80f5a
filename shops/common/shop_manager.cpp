/*
 * Moves a shop between mode screens by way of the loading screen.
 */
#include "shops/common/shop_manager.h"

#include "platform/object.h"
#include "shell/flow/loading_bar.h"
#include "shops/common/shop_kit.h"

void ShopManager::HandOver(const cp::Obj& screen, int mode) {
  // Looked up first, so a missing entry faults before the current screen is hidden.
  const cp::Obj& next = shop::At(ShoppingModes, mode, "ShoppingModes");
  shop::Hide(screen);
  shop::Show(LoadingObj);
  LoadingObj->NeedScript<LoadingScript>().Active_NextObject = next;
}

cp::Obj ShopManager::ModeScreen(int i) const {
  return shop::At(ShoppingModes, i, "ShoppingModes");
}
