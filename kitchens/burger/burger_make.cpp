#include "kitchens/burger/burger_make.h"

#include "platform/object.h"
#include "shell/flow/level_complete_popup.h"

void BurgerMake_BurgerMaking::OnFirstRun() {
  ins = this;
}

void BurgerMake_BurgerMaking::StartLoadingScene(const std::string& target) {
  Loadinghome->SetActive(true);
  ForLoading_BurgerMaking::Instance->Lvlname = target;
}

CP_SCRIPT(BurgerMake_BurgerMaking);
