#include "kitchens/burger/burger_make.h"

void BurgerMake_BurgerMaking::OnFirstRun() {
  ins = this;
}

CP_SCRIPT(BurgerMake_BurgerMaking);
