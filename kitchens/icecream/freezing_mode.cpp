/*
 * Runs the freezing screen as a chain of small steps, each switching off its own control or hint
 * before a later one switches on the next. Presses, the drop and tween events enter through the
 * operations bound by name; only the wait between On and Off is timed here, by a routine. The
 * pictures come from the live IceCream_MakingMode, picked by stored settings and by the fruit kept
 * in GameManager_IceCreamMaking.
 */
#include "kitchens/icecream/freezing_mode.h"

#include "kitchens/common/kitchen.h"
#include "kitchens/icecream/icecream_making_mode.h"
#include "kitchens/icecream/screen_helpers.h"
#include "platform/settings.h"
#include "platform/world.h"
#include "shell/flow/loading_bar.h"
#include "shell/sound/sound_bank.h"
#include "shell/state/blackboards.h"
#include "shell/state/keys.h"

using icecream::PlaySound;
using icecream::PlayTaskParticles;
using kitchen::At;

void FreezingMode_IceCreamMaking::OnFirstRun() {
  // The flag is class-wide, so a value left by an earlier drag would outlive that screen. Later
  // activations only repaint and leave it alone.
  GameManager_IceCreamMaking::Item_1_Dragged = false;
  Paint();
}

// Batter, bowl, freezer and door are painted as the screen shows, so its first frame has them.
void FreezingMode_IceCreamMaking::Paint() {
  // Without a live controller there are no sprite lists to pick from, so nothing is painted.
  if (!IceCream_MakingMode::instance.get()) return;
  auto& controller = *IceCream_MakingMode::instance.get();
  // The fruit number counts from 1 and the sprite list from 0: fruit 3 takes entry 2. The bowl and
  // freezer settings below are used as indexes unchanged.
  kitchen::SetSprite(At(MainBowl_Ingredients, 1, "MainBowl_Ingredients"),
                     At(Fruits_MixingAnims, GameManager_IceCreamMaking::FruitSelected_IceCreamMakng - 1,
                        "Fruits_MixingAnims"));
  int bowl = settings().GetInt(keys::CurrentBowlSelected_IceCream);
  kitchen::SetSprite(IceCreamBowl, At(controller.IceCreamBowl_Sprites, bowl, "IceCreamBowl_Sprites"));
  kitchen::SetSprite(IceCreamBowl_FrontImage,
                     At(controller.IceCreamBowlFront_Sprites, bowl, "IceCreamBowlFront_Sprites"));
  int freezer = settings().GetInt(keys::CurrentFreezerSelected_IceCream);
  kitchen::SetSprite(Freezer, At(controller.IceCreamFreezer_Sprites, freezer, "IceCreamFreezer_Sprites"));
  kitchen::SetSprite(At(FreezerObjects, 0, "FreezerObjects"),
                     At(controller.IceCreamFreezerDoor_Sprites, freezer, "IceCreamFreezerDoor_Sprites"));
}

void FreezingMode_IceCreamMaking::FreezerDoor_ButtonClicked() {
  const cp::Obj& door = At(FreezerObjects, 0, "FreezerObjects");
  // The door takes one tap; a second would restart its opening tween.
  door->Need<cp::TouchButton>().enabled = false;
  door->RestartTween("Open_FreezerDoor");
}

void FreezingMode_IceCreamMaking::Item_1_Dragged() {
  const cp::Obj& bowl = At(DragItems, 0, "DragItems");
  // Puts the bowl at a fixed spot first, wherever inside the target it was dropped.
  bowl->SetLocalPosition({-0.25f, -0.6f, 0});
  const int orders[] = {52, 53, 54, 51};
  // Layer i takes orders[i], so the batter (1) gets 53 and layer 3 the lowest, 51. These are each
  // ten below the 62, 63, 64, 61 of the drag rules, with the same ranking.
  for (int i = 0; i < 4; ++i)
    kitchen::SetOrder(At(MainBowl_Ingredients, i, "MainBowl_Ingredients"), orders[i]);
  bowl->RestartTween("Move_BowlInFreezer");
  bowl->RestartTween("Scale_BowlInFreezer");
  kitchen::Hide(At(ItemsFaded_Indications, 0, "ItemsFaded_Indications"));
  kitchen::Hide(At(ItemsFaded_Indications, 1, "ItemsFaded_Indications"));
  PlayTaskParticles(5);
  PlaySound(SoundList::ParticlesSounds, 7);
}

void FreezingMode_IceCreamMaking::Enable_FreezerOnButton() {
  kitchen::SetTouch(At(FreezerObjects, 1, "FreezerObjects"), true);
  kitchen::Show(At(ItemsFaded_Indications, 2, "ItemsFaded_Indications"));
}

void FreezingMode_IceCreamMaking::Freezer_OnButtonClicked() {
  // Switched off before the routine starts, so a second press cannot start a second countdown.
  kitchen::SetTouch(At(FreezerObjects, 1, "FreezerObjects"), false);
  kitchen::Show(Timer);
  kitchen::Show(ClockTimer);
  ClockTimer->RestartTween("MoveIn_ClockTimer");
  kitchen::Hide(At(ItemsFaded_Indications, 2, "ItemsFaded_Indications"));
  PlayTaskParticles(7);
  SetTimeDelay_Freezing();
}

void FreezingMode_IceCreamMaking::SetTimeDelay_Freezing() {
  StartRoutine(Freezing());
}

// Counted from the On press, Timer disappears at 10 seconds and the Off button becomes usable at
// 11.
cp::Routine FreezingMode_IceCreamMaking::Freezing() {
  co_await cp::WaitSeconds{10};
  kitchen::Hide(Timer);
  co_await cp::WaitSeconds{1};
  Enable_FreezerOffButton();
}

void FreezingMode_IceCreamMaking::Enable_FreezerOffButton() {
  PlaySound(SoundList::OtherzSounds, 25);
  PlayTaskParticles(5);
  PlayTaskParticles(1);
  kitchen::Show(At(ItemsFaded_Indications, 3, "ItemsFaded_Indications"));
  kitchen::SetTouch(At(FreezerObjects, 2, "FreezerObjects"), true);
}

// Undoes the hint and touch set by Enable_FreezerOffButton, so the walk-off and its sounds are
// started once.
void FreezingMode_IceCreamMaking::Freezer_OffButtonClicked() {
  kitchen::Hide(At(ItemsFaded_Indications, 3, "ItemsFaded_Indications"));
  kitchen::SetTouch(At(FreezerObjects, 2, "FreezerObjects"), false);
  Character->RestartTween("MoveOff_Character");
  PlaySound(SoundList::OtherzSounds, 37);
  PlaySound(SoundList::VoiceSounds, 16);
  PlayTaskParticles(9);
  PlayTaskParticles(10);
}

void FreezingMode_IceCreamMaking::NextButtonClicked() {
  kitchen::AdsHandlerGate(world(), "IceCreamMaking_FreezerMode");
  kitchen::Show(LoadingObj);
  // Needs the controller to be live, as the wire puzzle's object is read from it. The loading bar
  // is given its target before this screen deactivates itself.
  LoadingObj->NeedScript<LoadingBar>().Active_NextObject = IceCream_MakingMode::instance->WireConnectionMode;
  object().SetActive(false);
}

CP_SCRIPT(FreezingMode_IceCreamMaking);
