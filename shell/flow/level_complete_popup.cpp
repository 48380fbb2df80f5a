/*
 * Turns the popup's buttons into scene changes: each handler only picks a target and whether the
 * popup hides, and one shared routine does the rest. The second script loads scenes directly, by a
 * name set on it or by a stored level number.
 */
#include "shell/flow/level_complete_popup.h"

#include <array>

#include "ads/facade/show_ad.h"
#include "platform/object.h"
#include "platform/world.h"
#include "shell/flow/scene_controller.h"
#include "shell/flow/scene_names.h"
#include "shell/state/keys.h"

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
  // The name is tested first because Need() throws in a scene without a controller; outside the
  // five level scenes it is not reached.
  if (scenes::IsLevelScene(world().SceneName())) SceneController::Need(world()).StartLoadingScene(target);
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
  // The stored level counts from 1 and the table from 0, so 3 loads "03Pizza", while 0 or 6 loads
  // nothing.
  if (level >= 1 && level <= static_cast<int>(kLevels.size())) world().LoadScene(kLevels[level - 1]);
}

CP_SCRIPT(Level_completepop);
CP_SCRIPT(ForLoading_BurgerMaking);
