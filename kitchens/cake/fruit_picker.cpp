/*
 * Turns a press on a fruit button into the blackboard's chosen fruit and shows it in the popup and
 * on the mixing station. Both ways of choosing write the blackboard first and then call
 * `ShowChoice`, which reads the fruit back from there. Next reads the same value to show the
 * single fruit.
 */
#include "kitchens/cake/fruit_picker.h"

#include "ads/facade/show_ad.h"
#include "kitchens/cake/mixing_mode.h"
#include "kitchens/common/kitchen.h"
#include "platform/settings.h"
#include "platform/world.h"
#include "shell/state/blackboards.h"
#include "shell/state/keys.h"

using kitchen::At;

void FruitBowlSelection_CakeMaking::ShowChoice() {
  auto& popup = *FruitBowlSelection::instance.get();
  int fruit = GameManager_CakeMaking::FruitSelected_IceCreamMakng;
  kitchen::Show(popup.NextButton);
  MixingMode_CakeMaking::instance->CurrentFruitSelected(fruit - 1);
  // All ticks go off before the chosen one comes on, so changing the choice leaves one tick.
  // Fruits count from 1: fruit 3 shows tick 2.
  for (auto& tick : popup.FruitItems_OkButons) kitchen::Hide(tick);
  kitchen::Show(At(popup.FruitItems_OkButons, fruit - 1, "FruitItems_OkButons"));
  Log("GameManager.FruitSelected_IceCreamMakng : " + std::to_string(fruit));
  PlayParticles();
}

void FruitBowlSelection_CakeMaking::ItemSelected() {
  if (!Unlocked()) {
    kitchen::RewardedAd(*this, "RewarVideoAdButtonClicked_FruitSelection");
    return;
  }
  HideRewardIcon(FruitBowlSelection::instance->rewardIcons);
  HideLock();
  GameManager_CakeMaking::FruitSelected_IceCreamMakng = index;
  settings().SetInt(keys::ItemUnlock(object().Name()), 1);
  ShowChoice();
}

void FruitBowlSelection_CakeMaking::RewarVideoAdButtonClicked_FruitSelection() {
  HideLock();
  GameManager_CakeMaking::FruitSelected_IceCreamMakng = index;
  settings().SetInt(keys::ItemUnlock(object().Name()), 1);
  // The counter belongs to this button, not to the class: its first reward makes it 1 and shows
  // nothing more, its second makes it 2 and asks for an interstitial.
  ++adcounter;
  if (adcounter % 2 == 0) kitchen::ShowInterstitial(world());
  ShowChoice();
}

void FruitBowlSelection::NextButton_FruitItemClicked() {
  showAD::CallInterstitial(world(), "CakeMaking_FruitBowl_Selected");
  kitchen::SetTouch(NextButton, false);
  kitchen::Hide(NextButton);
  object().RestartTween("HideFruitSelectionPopup");
  auto& mixing = *MixingMode_CakeMaking::instance.get();
  // Clears the fruit of an earlier choice, which would otherwise stay visible beside the new one.
  mixing.SetFalse_AllSingleFruits_OBJS();
  int fruit = GameManager_CakeMaking::FruitSelected_IceCreamMakng;
  kitchen::Show(At(mixing.SingleFruits_OBJS, fruit - 1, "SingleFruits_OBJS"));
  Log("GameManager.FruitSelected_IceCreamMakng SingleFruits_OBJS: " + std::to_string(fruit));
}

CP_SCRIPT(FruitBowlSelection);
CP_SCRIPT(FruitBowlSelection_CakeMaking);
