#include "shops/pancake_shopping_manager.h"

void PanCakeShoppingManager::OnCreated() {
  instance = this;
}

CP_SCRIPT(PanCakeShoppingManager);
