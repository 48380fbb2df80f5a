#include "shell/flow/level_complete_popup.h"

#include <array>

#include "ads/facade/show_ad.h"
#include "kitchens/burger/burger_make.h"
#include "kitchens/cake/cake_making.h"
#include "kitchens/icecream/icecream_making_mode.h"
#include "kitchens/pizza/ui_manager.h"
#include "platform/object.h"
#include "platform/world.h"
#include "shell/flow/loading_bar.h"
#include "shell/flow/scene_names.h"
#include "shell/state/keys.h"
#include "shops/pancake_shopping_manager.h"

namespace {

// Shows a loading object and points its bar at `target` instead of a next object.
template <class Bar>
void StartBar(cp::Obj loading, const std::string& target) {
  loading->SetActive(true);
  Bar& bar = loading->NeedScript<Bar>();
  bar.Active_NextObject = {};
  bar.LoadNextScene = target;
}

}  // namespace

void Level_completepop::Click_icreambtn() {
  Go(scenes::IceCreamMaking, false);
}
void Level_completepop::Click_cakebtn() {
  Go(scenes::CakeMakingMode, true);
}
void Level_completepop::Click_Burgerbtn() {
  Go(scenes::BurgerMaking, true);
}
void Level_completepop::Click_shoppinggbtn() {
  Go(scenes::PanCakeShopping, true);
}
void Level_completepop::Click_Pizzabutton() {
  Go(scenes::PizzaMakingMode, true);
}
void Level_completepop::Replay() {
  Go(world().SceneName(), true);
}

void Level_completepop::Go(const std::string& target, bool hidePopup) {
  if (showAD* ad = showAD::Instance.get().Get()) ad->showInt();
  StartSceneLoading(target);
  if (hidePopup) object().SetActive(false);
}

void Level_completepop::StartSceneLoading(const std::string& target) {
  const std::string scene = world().SceneName();
  if (scene == scenes::IceCreamMaking) {
    StartBar<LoadingScript_IceCreamMaking>(IceCream_MakingMode::instance->LoadingBarObj, target);
  } else if (scene == scenes::CakeMakingMode) {
    StartBar<LoadingScript_IceCreamMaking>(CakeMaking::instance->LoadingBarObj, target);
  } else if (scene == scenes::BurgerMaking) {
    BurgerMake_BurgerMaking::ins->Loadinghome->SetActive(true);
    ForLoading_BurgerMaking::Instance->Lvlname = target;
  } else if (scene == scenes::PanCakeShopping) {
    StartBar<LoadingScript>(PanCakeShoppingManager::instance->LoadingObj, target);
  } else if (scene == scenes::PizzaMakingMode) {
    cp::Obj loading = UIManager_PizzaMakingMode::instance->LoadingOBJ;
    loading->SetActive(true);
    loading->NeedScript<LoadingScript_PizzaMakingMode>().LoadNextScene = target;
  }
}

void ForLoading_BurgerMaking::OnCreated() {
  Instance = this;
}

void ForLoading_BurgerMaking::GotoScene() {
  // An empty name would ask for a scene that cannot exist.
  if (!Lvlname.empty()) world().LoadScene(Lvlname);
}

void ForLoading_BurgerMaking::Complete_Loading() {
  object().SetActive(false);
}

void ForLoading_BurgerMaking::SelectionScene() {
  static constexpr std::array<const char*, 5> kLevels = {"01Cake", "02Burger", "03Pizza", "04Pie", "05Pasta"};
  int level = settings().GetInt(keys::GotoLvl);
  if (level >= 1 && level <= static_cast<int>(kLevels.size())) world().LoadScene(kLevels[level - 1]);
}

CP_SCRIPT(Level_completepop);
CP_SCRIPT(ForLoading_BurgerMaking);
