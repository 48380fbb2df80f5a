/*
 * Publishes the pancake shop's controller in `instance` and sends scene changes through
 * `LoadingScript`.
 */
#include "shops/pancake_shopping_manager.h"

#include "shell/flow/loading_bar.h"

void PanCakeShoppingManager::OnCreated() {
  instance = this;
}

void PanCakeShoppingManager::StartLoadingScene(const std::string& target) {
  StartLoadingTowards<LoadingScript>(LoadingObj, target);
}

CP_SCRIPT(PanCakeShoppingManager);
