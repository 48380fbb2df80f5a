/*
 * Sends the ice cream shop's scene changes through `LoadingObj` and its `LoadingScript`.
 */
#include "shops/icecream/icecream_shopping_manager.h"

#include "shell/flow/loading_bar.h"

void IceCreamShoppingManager::StartLoadingScene(const std::string& target) {
  StartLoadingTowards<LoadingScript>(LoadingObj, target);
}

CP_SCRIPT(IceCreamShoppingManager);
