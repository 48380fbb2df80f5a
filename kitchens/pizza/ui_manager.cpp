#include "kitchens/pizza/ui_manager.h"

#include "platform/object.h"
#include "shell/flow/loading_bar.h"

void UIManager_PizzaMakingMode::OnCreated() {
  instance = this;
}

void UIManager_PizzaMakingMode::HomeButtonClicked() {
  LoadingOBJ->SetActive(true);
  LoadingOBJ->NeedScript<LoadingScript_PizzaMakingMode>().LoadNextScene = NextSceneName;
}

CP_SCRIPT(UIManager_PizzaMakingMode);
