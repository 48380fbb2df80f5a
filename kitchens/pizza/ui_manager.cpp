/*
 * The home button passes `NextSceneName` to `StartLoadingScene`, which activates the loading
 * object and then writes the target into its script.
 */
#include "kitchens/pizza/ui_manager.h"

#include "platform/object.h"
#include "shell/flow/loading_bar.h"

void UIManager_PizzaMakingMode::OnCreated() {
  instance = this;
}

void UIManager_PizzaMakingMode::HomeButtonClicked() {
  StartLoadingScene(NextSceneName);
}

void UIManager_PizzaMakingMode::StartLoadingScene(const std::string& target) {
  LoadingOBJ->SetActive(true);
  LoadingOBJ->NeedScript<LoadingScript_PizzaMakingMode>().LoadNextScene = target;
}

CP_SCRIPT(UIManager_PizzaMakingMode);
