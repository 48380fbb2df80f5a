/*
 * Runs the fruit picker popup of the ice cream kitchen and the lock check its buttons share. A
 * button picks its press message at first run: a free one goes straight to the selection, a locked
 * one through `ItemSelected`. The selection writes the fruit to the blackboard, saves the unlock
 * and marks the button in the popup. The cross button then reads the blackboard to show the
 * matching fruit in the mixing station, so both `instance` references must be set by then.
 */
#include "kitchens/icecream/fruit_picker.h"

#include "ads/facade/show_ad.h"
#include "kitchens/common/kitchen.h"
#include "kitchens/icecream/mixing_mode.h"
#include "platform/settings.h"
#include "platform/world.h"
#include "shell/state/blackboards.h"
#include "shell/state/keys.h"

using kitchen::At;

// --- shared button behaviour -----------------------------------------------------------------

bool FruitPickerButton::Unlocked() {
  // A button with no lock child is free at once, and the saved keys are then not consulted.
  return !object().FindChild("Lock") || kitchen::ItemUnlocked(*this, keys::ItemUnlock(object().Name()));
}

void FruitPickerButton::HideLock() {
  if (cp::Obj lock = object().FindChild("Lock")) kitchen::Hide(lock);
}

void FruitPickerButton::HideRewardIcon(const std::vector<cp::Obj>& rewardIcons) {
  // Fruit 1 uses entry 0; an empty entry is skipped.
  if (const cp::Obj& badge = At(rewardIcons, index - 1, "rewardIcons")) kitchen::Hide(badge);
}

void FruitPickerButton::PlayParticles() {
  kitchen::PlayParticles(Particle1);
  kitchen::PlayParticles(Particle2);
}

// The message is set once, so a button unlocked later still sends `ItemSelected`. That is why
// `ItemSelected` checks the lock again.
void FruitPickerButton::OnFirstRun() {
  auto& button = object().Need<cp::TouchButton>();
  if (Unlocked()) {
    button.pressMessage = "RewarVideoAdButtonClicked_FruitSelection";
    HideLock();
  } else {
    button.pressMessage = "ItemSelected";
  }
}

// --- ice cream popup -------------------------------------------------------------------------

void FruitsSelection_IceCreamMaking::Open() {
  ShopBG->RestartTween("ScaleOn_SelectionPopup");
  SetEnabledTrue_FruitItemsAnimation();
  kitchen::SetTouch(CrossButton, true);
}

void FruitsSelection_IceCreamMaking::SetEnabledFalse_FruitItemsAnimation() {
  for (auto& item : Items) kitchen::EnableAnimator(item, false);
}

void FruitsSelection_IceCreamMaking::SetEnabledTrue_FruitItemsAnimation() {
  for (auto& item : Items) kitchen::EnableAnimator(item, true);
}

void FruitsSelection_IceCreamMaking::SetEnabledFalse_FruitItems_OkButtons() {
  for (auto& tick : FruitItems_OkButons) kitchen::Hide(tick);
}

void FruitsSelection_IceCreamMaking::CrossButton_FruitPopupClicked() {
  // Touch goes off first, so a second tap cannot restart the closing tween.
  kitchen::SetTouch(CrossButton, false);
  ShopBG->RestartTween("ScaleOff_SelectionPopup");
  int fruit = GameManager_IceCreamMaking::FruitSelected_IceCreamMakng;
  kitchen::Show(At(MixingMode_IceCreamMaking::instance->SingleFruits_OBJS, fruit - 1, "SingleFruits_OBJS"));
  kitchen::Hide(CrossButton);
}

void FruitsItemSelection_IceCreamMaking::ItemSelected() {
  if (Unlocked()) {
    HideRewardIcon(FruitsSelection_IceCreamMaking::instance->rewardIcons);
    HideLock();
    RewarVideoAdButtonClicked_FruitSelection();
    return;
  }
  // With no ad facade a locked fruit stays locked and the selection is unchanged.
  if (!showAD::Instance.get()) return;
  LogEvent("interstitial_Ad_is_Called");
  // The selection and its saved unlock come before the interstitial, so they do not wait for the
  // ad.
  RewarVideoAdButtonClicked_FruitSelection();
  kitchen::ShowInterstitial(world());
}

void FruitsItemSelection_IceCreamMaking::RewarVideoAdButtonClicked_FruitSelection() {
  auto& popup = *FruitsSelection_IceCreamMaking::instance.get();
  HideLock();
  GameManager_IceCreamMaking::FruitSelected_IceCreamMakng = index;
  // This is the key that `Unlocked` checks, so the fruit stays free in later runs.
  settings().SetInt(keys::ItemUnlock(object().Name()), 1);
  kitchen::Show(popup.CrossButton);
  int fruit = GameManager_IceCreamMaking::FruitSelected_IceCreamMakng;
  MixingMode_IceCreamMaking::instance->CurrentFruitSelected(fruit - 1);
  popup.SetEnabledFalse_FruitItems_OkButtons();
  // Every button is reset first, so only the new choice keeps the selected sprite.
  for (auto& item : popup.Items) kitchen::SetSprite(item, popup.NotSelected_icon);
  kitchen::SetSprite(At(popup.Items, fruit - 1, "Items"), popup.Selected_icon);
  PlayParticles();
}

CP_SCRIPT(FruitsSelection_IceCreamMaking);
CP_SCRIPT(FruitsItemSelection_IceCreamMaking);
