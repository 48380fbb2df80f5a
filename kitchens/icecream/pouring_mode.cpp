/*
 * Runs the cone machine screen as a chain of short handlers: a step changes a few scene objects,
 * starts a tween, animator or routine, and often names the handler that comes next. Choices go
 * into class-wide fields of GameManager_IceCreamMaking, while scene objects are addressed by fixed
 * positions in their lists. The cone and flavour pickers are separate scripts that reach the
 * screen through its class-wide instance and repaint its machine and cone, so the screen must
 * exist before a picker button is used. Handler names passed as text must match those registered
 * in Bind.
 */
#include "kitchens/icecream/pouring_mode.h"

#include "kitchens/common/kitchen.h"
#include "kitchens/icecream/icecream_making_mode.h"
#include "kitchens/icecream/screen_helpers.h"
#include "platform/object.h"
#include "platform/settings.h"
#include "platform/world.h"
#include "shell/flow/loading_bar.h"
#include "shell/state/blackboards.h"
#include "shell/state/keys.h"

using cp::Ease;
using GM = GameManager_IceCreamMaking;
using icecream::PlaySound;
using icecream::PlayTaskParticles;
using kitchen::At;
using kitchen::Hide;
using kitchen::SetTouch;
using kitchen::Show;

namespace {

// The stored tool choice as an index into a sprite list; a damaged value paints the first tool.
int StoredIndex(cp::Settings& settings, const char* key, size_t listSize) {
  // Both ends are checked: with three sprites a stored 2 gives 2, while 3 or -1 gives 0. An empty
  // list also gives 0, which is no valid index there, so callers test for an empty list first.
  int i = settings.GetInt(key);
  return i >= 0 && static_cast<size_t>(i) < listSize ? i : 0;
}

}  // namespace

// --- set-up and tweens ----------------------------------------------------------------------------

void PouringMode_IceCreamMaking::OnCreated() {
  // The picker scripts further down find the screen through this reference, so it is set as soon
  // as the script is created.
  instance = this;
}

void PouringMode_IceCreamMaking::OnFirstRun() {
  // These are flags in GM, not the methods of the same names below. Being class-wide, they would
  // otherwise keep whatever an earlier visit left in them.
  GM::Item_1_Dragged = false;
  GM::Item_2_Dragged = false;
  // Fruits are numbered from 1 and the lists from 0, so fruit 3 paints entry 2 of the four fruit
  // lists used here.
  int f = GM::FruitSelected_IceCreamMakng - 1;
  kitchen::SetSprite(At(MainBowl_Objects, 1, "MainBowl_Objects"),
                     At(Fruits_MixingAnims, f, "Fruits_MixingAnims"));
  kitchen::SetSprite(At(ConeMachine_Objects, 8, "ConeMachine_Objects"),
                     At(MachineRackFlavour_Sprites, f, "MachineRackFlavour_Sprites"));
  // Entry 7 is indexed directly because At has just accepted entry 8 of the same list, and it
  // throws when an entry is missing.
  kitchen::SetSprite(ConeMachine_Objects[7], At(FruitCream_Sprites, f, "FruitCream_Sprites"));
  kitchen::Tint(At(Cone_Objects, 4, "Cone_Objects"),
                At(Fruits_ConeIceCreamAnim_Colors, f, "Fruits_ConeIceCreamAnim_Colors"));
  // Without a controller, or with an empty picture list, the bowl keeps the look it already has.
  // The stored choice is fitted to each list by that list's own size, so front and back lists may
  // differ in length.
  if (IceCream_MakingMode* c = IceCream_MakingMode::instance.get().Get()) {
    if (!c->IceCreamBowl_Sprites.empty())
      kitchen::SetSprite(IceCreamBowl,
                         c->IceCreamBowl_Sprites[StoredIndex(settings(), keys::CurrentBowlSelected_IceCream,
                                                             c->IceCreamBowl_Sprites.size())]);
    if (!c->IceCreamBowlFront_Sprites.empty())
      kitchen::SetSprite(
          IceCreamBowl_FrontImage,
          c->IceCreamBowlFront_Sprites[StoredIndex(settings(), keys::CurrentBowlSelected_IceCream,
                                                   c->IceCreamBowlFront_Sprites.size())]);
  }
}

void PouringMode_IceCreamMaking::MoveObject_Local(cp::Obj MyObject, float x, float y, float Time,
                                                  float DelayTime, Ease easetype,
                                                  const std::string& Next_Function_Calling) {
  // Self() makes this screen's object the receiver of the completion even though another object is
  // moving, so the chain carries on in this class.
  kitchen::MoveLocalXY(MyObject, x, y, Time, DelayTime, easetype, Self(), Next_Function_Calling);
}

cp::Object& PouringMode_IceCreamMaking::Bowl() const {
  return *At(DragItems, 0, "DragItems");
}

cp::Object& PouringMode_IceCreamMaking::Pack() const {
  return *At(DragItems, 1, "DragItems");
}

// --- 1. pouring the batter ------------------------------------------------------------------------

void PouringMode_IceCreamMaking::Item_1_Dragged() {
  Hide(At(ItemsFaded_Indications, 0, "ItemsFaded_Indications"));
  Hide(At(ItemsFaded_Indications, 1, "ItemsFaded_Indications"));
  Hide(At(MainBowl_Objects, 3, "MainBowl_Objects"));
  Bowl().SetLocalPosition({1.3f, 4, 0});
  const int orders[] = {47, 48, 49, 46};
  // Direct indexing relies on entry 3 having been checked above. The layers don't follow the list
  // order: entry 3 gets the lowest, 46, and entries 0, 1 and 2 get 47, 48 and 49.
  for (int i = 0; i < 4; ++i) kitchen::SetOrder(MainBowl_Objects[i], orders[i]);
  PlaySound(SoundList::OtherzSounds, 23);
  PlaySound(SoundList::Buttons, 17);
  // This rotation carries the chain: PlayAnimations_Item1 starts the bowl's animator when it ends.
  // The scaling below runs beside it.
  RotateObject_At_ZAxis(Bowl().Self(), 0, 0, 0.5f, Ease::OutBack, "PlayAnimations_Item1");
  ScaleObject(Bowl().Self(), 0.3f, 0.3f, 0.5f, 0, Ease::OutBack, "");
  PlayTaskParticles(5);
}

void PouringMode_IceCreamMaking::PlayAnimations_Item1() {
  PlaySound(SoundList::OtherzSounds, 33);
  kitchen::EnableAnimator(Bowl().Self(), true);
}

void PouringMode_IceCreamMaking::MixingAnimCompleted_PouringMode() {
  // The animator is switched off before the rotation starts, so the two don't both drive the bowl.
  kitchen::EnableAnimator(Bowl().Self(), false);
  Hide(At(MainBowl_Objects, 1, "MainBowl_Objects"));
  RotateObject_At_ZAxis(Bowl().Self(), 0, 0.5f, 0.2f, Ease::InBack, "MoveOutsideScreen_Item1");
}

void PouringMode_IceCreamMaking::MoveOutsideScreen_Item1() {
  PlaySound(SoundList::OtherzSounds, 35);
  PlayTaskParticles(6);
  // The exit is a tween stored on the bowl under this name, so the text must match it letter for
  // letter, odd spelling included.
  Bowl().RestartTween("MoveBowlIOut_PouringMode");
}

// --- 2. sugar -----------------------------------------------------------------------------------

void PouringMode_IceCreamMaking::Enabled_ScissorButton() {
  kitchen::SetTouch(At(Item1_Objects, 2, "Item1_Objects"), true);
  Show(At(Item1_Objects, 4, "Item1_Objects"));
}

void PouringMode_IceCreamMaking::ScissorButtonClicked() {
  // Touch goes off before the animation starts, so a second tap can't set off the cut again.
  kitchen::SetTouch(At(Item1_Objects, 2, "Item1_Objects"), false);
  Hide(At(Item1_Objects, 4, "Item1_Objects"));
  kitchen::EnableAnimator(Item1_Objects[2], true);
}

void PouringMode_IceCreamMaking::PlayAnimation_SugarPackCut() {
  kitchen::EnableAnimator(At(Item1_Objects, 1, "Item1_Objects"), true);
}

void PouringMode_IceCreamMaking::ScissorAnimCompleted_PouringSugar() {
  // The scissors are stopped and hidden before the pack accepts touches, so the drag can't begin
  // while the cut is still playing.
  kitchen::EnableAnimator(At(Item1_Objects, 2, "Item1_Objects"), false);
  Hide(Item1_Objects[2]);
  SetActiveTrue_Item1();
}

void PouringMode_IceCreamMaking::SetActiveTrue_Item1() {
  kitchen::SetTouch(Pack().Self(), true);
  Show(At(ItemsFaded_Indications, 2, "ItemsFaded_Indications"));
}

void PouringMode_IceCreamMaking::Item_2_Dragged() {
  Hide(At(Item1_Objects, 1, "Item1_Objects"));
  Hide(At(ItemsFaded_Indications, 1, "ItemsFaded_Indications"));
  // The pack is first put at a fixed point, so its path to (10, 5) is the same wherever the player
  // let go of it.
  Pack().SetLocalPosition({1, 1, 0});
  MoveObject_Local(Pack().Self(), 10, 5, 0.5f, 0, Ease::OutBack, "Animate_Item1");
  PlayTaskParticles(0);
  PlaySound(SoundList::OtherzSounds, 24);
}

void PouringMode_IceCreamMaking::Animate_Item1() {
  // Layer 44 is below the 46 to 49 given to the main bowl's parts, and the pack's entry 5 sits
  // just above it at 45. Animate_SugarCubes later lifts that entry to 49.
  kitchen::SetOrder(Pack().Self(), 44);
  kitchen::SetOrder(At(Item1_Objects, 5, "Item1_Objects"), 45);
  ScaleObject(Pack().Self(), 0.5f, 0.5f, 0.5f, 0.5f, Ease::Linear, "");
  // The move waits half a second and lasts another half, so Rotate_Item1 follows about one second
  // after this handler.
  MoveObject_Local(Pack().Self(), 9, 6, 0.5f, 0.5f, Ease::OutBack, "Rotate_Item1");
}

void PouringMode_IceCreamMaking::Rotate_Item1() {
  RotateObject_At_ZAxis(Pack().Self(), 90, 0.5f, 0.2f, Ease::InBack, "Animate_SugarCubes");
}

void PouringMode_IceCreamMaking::Animate_SugarCubes() {
  PlaySound(SoundList::CookingSounds, 22);
  kitchen::SetOrder(At(Item1_Objects, 5, "Item1_Objects"), 49);
  Show(At(SugarCube_Objs, 0, "SugarCube_Objs"));
  Show(At(SugarCube_Objs, 1, "SugarCube_Objs"));
  StartRoutine(SugarCubes());
}

cp::Routine PouringMode_IceCreamMaking::SugarCubes() {
  // Counted from the first pair, which Animate_SugarCubes shows at 0 s, the second pair appears at
  // 0.3 s and the third at 0.8 s, and all six vanish at 1.3 s.
  co_await cp::WaitSeconds{0.3f};
  Show(At(SugarCube_Objs, 2, "SugarCube_Objs"));
  Show(At(SugarCube_Objs, 3, "SugarCube_Objs"));
  co_await cp::WaitSeconds{0.5f};
  Show(At(SugarCube_Objs, 4, "SugarCube_Objs"));
  Show(At(SugarCube_Objs, 5, "SugarCube_Objs"));
  co_await cp::WaitSeconds{0.5f};
  // All six entries passed through At when they were shown, here or in Animate_SugarCubes, so the
  // loop can index them directly.
  for (int i = 0; i < 6; ++i) Hide(SugarCube_Objs[i]);
  PlaySound(SoundList::OtherzSounds, 24);
  RotateObject_At_ZAxis(Pack().Self(), 0, 0.5f, 0.2f, Ease::InBack, "");
  // The one-second delay holds the slide back while the pack tips upright. MoveOutside_Item1
  // follows about 1.5 seconds from here.
  MoveObject_Local(Pack().Self(), -0.9f, -0.4f, 0.5f, 1, Ease::OutBack, "MoveOutside_Item1");
}

void PouringMode_IceCreamMaking::MoveOutside_Item1() {
  PlayTaskParticles(4);
  PlayTaskParticles(6);
  PlaySound(SoundList::OtherzSounds, 23);
  PlaySound(SoundList::VoiceSounds, 14);
  // The height of -0.4 is the one the previous move ended on, so the pack leaves sideways. The On
  // button becomes usable about one second later, once the pack is gone.
  MoveObject_Local(Pack().Self(), -12, -0.4f, 0.5f, 0.5f, Ease::OutBack, "Enable_OnButton");
}

// --- 3. running the machine -----------------------------------------------------------------------

void PouringMode_IceCreamMaking::Enable_OnButton() {
  kitchen::SetTouch(At(ConeMachine_Objects, 1, "ConeMachine_Objects"), true);
  Show(At(ItemsFaded_Indications, 3, "ItemsFaded_Indications"));
}

void PouringMode_IceCreamMaking::OnButtonClicked() {
  // OffButtonClicked doesn't end this routine; MachineRun does, right after it has enabled Off.
  StartRoutine(Vibration());
  PlaySound(SoundList::CookingSounds, 27);
  // On stops taking touches during the first press, since a second one would start another
  // vibration and another machine run.
  kitchen::SetTouch(At(ConeMachine_Objects, 1, "ConeMachine_Objects"), false);
  Hide(At(ItemsFaded_Indications, 3, "ItemsFaded_Indications"));
  At(ConeMachine_Objects, 0, "ConeMachine_Objects")->RestartTween("Shake_ConeMachine");
  Show(At(ConeMachine_Objects, 8, "ConeMachine_Objects"));
  Show(Timer_ConeMachine);
  Hide(ConeMachine_Objects[1]);
  // Off takes the place of On straight away, but Enable_OffButton turns on its touch only when the
  // run is over.
  Show(At(ConeMachine_Objects, 9, "ConeMachine_Objects"));
  Show(ClockTimer);
  ClockTimer->RestartTween("MoveIn_ClockTimer");
  SetTimeDelay_ConeMixixing();
}

void PouringMode_IceCreamMaking::SetTimeDelay_ConeMixixing() {
  Show(At(ConeMachine_Objects, 10, "ConeMachine_Objects"));
  StartRoutine(MachineRun());
}

cp::Routine PouringMode_IceCreamMaking::Vibration() {
  // Started again after each wait, so it runs until the screen's routines are stopped.
  for (;;) {
    // The first buzz comes one frame after the press, and each pass then takes a second plus a
    // frame. That makes about eleven buzzes before MachineRun stops the loop.
    co_await cp::WaitFrame{};
    world().device().Vibrate();
    co_await cp::WaitSeconds{1};
  }
}

cp::Routine PouringMode_IceCreamMaking::MachineRun() {
  // Together with the shorter wait below, this makes Off usable about eleven seconds after On was
  // pressed.
  co_await cp::WaitSeconds{10};
  // The countdown and its box go together, so no empty box stays on the screen.
  Hide(Timer_ConeMachine);
  Hide(ClockTimer);
  co_await cp::WaitSeconds{1};
  // Off must be enabled before the stop, because nothing after StopAllRoutines can be counted on
  // to run here. A routine started inside Enable_OffButton would be stopped as well.
  Enable_OffButton();
  StopAllRoutines();  // ends the vibration, and this routine with it
}

void PouringMode_IceCreamMaking::Enable_OffButton() {
  PlaySound(SoundList::OtherzSounds, 24);
  PlayTaskParticles(0);
  PlayTaskParticles(5);
  PlaySound(SoundList::VoiceSounds, 9);
  kitchen::SetTouch(At(ConeMachine_Objects, 9, "ConeMachine_Objects"), true);
  Show(At(ItemsFaded_Indications, 4, "ItemsFaded_Indications"));
  // The flavour button opens together with Off, so a flavour can be picked before the machine is
  // switched off.
  EnableButton_FlavourSelection();
}

void PouringMode_IceCreamMaking::EnableButton_FlavourSelection() {
  kitchen::SetTouch(At(ConeMachine_Objects, 11, "ConeMachine_Objects"), true);
}

void PouringMode_IceCreamMaking::DisableButton_FlavourSelection() {
  kitchen::SetTouch(At(ConeMachine_Objects, 11, "ConeMachine_Objects"), false);
}

void PouringMode_IceCreamMaking::OffButtonClicked() {
  // The list and index must stay the same as in OnButtonClicked, which started this sound.
  icecream::StopSound(SoundList::CookingSounds, 27);
  kitchen::SetTouch(At(ConeMachine_Objects, 9, "ConeMachine_Objects"), false);
  Hide(ConeMachine_Objects[9]);
  Show(At(ConeMachine_Objects, 1, "ConeMachine_Objects"));
  Hide(At(ItemsFaded_Indications, 4, "ItemsFaded_Indications"));
  Show(ConeSelection);
  PlayTaskParticles(6);
}

void PouringMode_IceCreamMaking::CoverButtonClicked_ConeMachine() {
  kitchen::SetTouch(At(ConeMachine_Objects, 10, "ConeMachine_Objects"), false);
}

// --- 4. and 5. pickers ----------------------------------------------------------------------------

void PouringMode_IceCreamMaking::CurrentConeSelected(int index) {
  // The GM prefix matters, as this method has the same name as the field. The index counts from 1:
  // cone 2 is stored as 2 and takes entry 1 of both sprite lists, which must therefore keep the
  // same order.
  GM::CurrentConeSelected = index;
  kitchen::SetSprite(At(Cone_Objects, 1, "Cone_Objects"), At(ConeSprites, index - 1, "ConeSprites"));
  kitchen::SetSprite(At(Cone_Objects, 3, "Cone_Objects"),
                     At(ConeFront_Sprites, index - 1, "ConeFront_Sprites"));
}

void PouringMode_IceCreamMaking::FlavourSelectionButtonClicked() {
  // The button stays off while the popup is open, and until EnableButton_FlavourSelection is
  // called again.
  DisableButton_FlavourSelection();
  Show(FlavourSelection);
}

// --- 6. filling the cone, 7. Next -----------------------------------------------------------------

void PouringMode_IceCreamMaking::EnableOnButton_MachineHandle() {
  kitchen::SetTouch(At(MachineHandle_Objects, 1, "MachineHandle_Objects"), true);
}

void PouringMode_IceCreamMaking::OnButtonClicked_MachineHandle() {
  kitchen::SetTouch(At(MachineHandle_Objects, 1, "MachineHandle_Objects"), false);
  Hide(MachineHandle_Objects[1]);
  Show(At(MachineHandle_Objects, 2, "MachineHandle_Objects"));
  // The ice cream has its colour before it appears: OnFirstRun tinted it by fruit, and a flavour
  // picked since then has replaced that tint.
  Show(At(Cone_Objects, 4, "Cone_Objects"));
  Hide(At(ItemsFaded_Indications, 5, "ItemsFaded_Indications"));
}

void PouringMode_IceCreamMaking::NextButtonClicked_PouringMode() {
  kitchen::AdsHandlerGate(world(), "IceCreamMaking_PouringMode");
  // The bar is told where to go before it shows, so its first frame already knows.
  if (IceCream_MakingMode* c = IceCream_MakingMode::instance.get().Get())
    LoadingObj->NeedScript<LoadingBar>().Active_NextObject = c->DecorationMode;
  Show(LoadingObj);
  // The screen switches itself off last, when the loading bar is already showing and can carry on
  // without it.
  object().SetActive(false);
}

// --- the cone picker ------------------------------------------------------------------------------

void ConeSelection_IceCreamMaking::OnCreated() {
  instance = this;
}

void ConeSelection_IceCreamMaking::OnFirstRun() {
  ShopBG->RestartTween("ScaleOn_SelectionPopup");
  Character->RestartTween("MoveOn_Character");
}

void ConeSelection_IceCreamMaking::OnActivated() {
  ShopBG->RestartTween("ScaleOn_SelectionPopup");
  Character->RestartTween("MoveOn_Character");
}

void ConeSelection_IceCreamMaking::CrossButton_ConePopupClicked() {
  kitchen::SetTouch(CrossButton, false);
  ShopBG->RestartTween("ScaleOff_SelectionPopup");
  Character->RestartTween("MoveOff_Character");
}

void ConeSelection_IceCreamMaking::MarkButton(const cp::Object& chosen) {
  const cp::SpriteId& plain = PouringMode_IceCreamMaking::instance->NotSelectedImages;
  // All buttons go back to plain before the chosen one is painted; the other order would wipe out
  // the new mark. The plain picture belongs to the pouring screen, the marked one to the button
  // itself.
  for (const cp::Obj& item : Items) kitchen::SetSprite(item, plain);
  if (auto* button = chosen.FindScript<ConesItemSelection_IceCreamMaking>())
    kitchen::SetSprite(chosen.Self(), button->Selected_Image);
}

void ConesItemSelection_IceCreamMaking::OnFirstRun() {
  // A locked button returns here and keeps its lock and its press message. An unlocked one is
  // pointed at the handler a paid ad would call, so its press skips the test in ItemSelected.
  if (!kitchen::ItemUnlocked(*this, keys::ItemUnlock(object().Name()))) return;
  if (cp::Obj lock = kitchen::LockChild(object())) Hide(lock);
  object().Need<cp::TouchButton>().pressMessage = "RewarVideoAdButtonClicked_ItemSelected";
}

void ConesItemSelection_IceCreamMaking::ItemSelected() {
  // Both branches lead to Choose: an unlocked cone at once, a locked one through the handler named
  // to the ad.
  if (kitchen::ItemUnlocked(*this, keys::ItemUnlock(object().Name())))
    Choose();
  else
    kitchen::RewardedAd(*this, "RewarVideoAdButtonClicked_ItemSelected");
}

void ConesItemSelection_IceCreamMaking::RewarVideoAdButtonClicked_ItemSelected() {
  Choose();
}

void ConesItemSelection_IceCreamMaking::Choose() {
  if (cp::Obj lock = kitchen::LockChild(object())) Hide(lock);
  // This is the key that OnFirstRun and ItemSelected test, so the unlock is remembered after the
  // popup closes.
  settings().SetInt(keys::ItemUnlock(object().Name()), 1);
  ConeSelection_IceCreamMaking& popup = *ConeSelection_IceCreamMaking::instance.get();
  Show(popup.CrossButton);
  popup.MarkButton(object());
  PouringMode_IceCreamMaking::instance->CurrentConeSelected(index);
}

// --- the flavour picker ---------------------------------------------------------------------------

void FlavourSelection_IceCreamMaking::OnCreated() {
  instance = this;
}

void FlavourSelection_IceCreamMaking::OnActivated() {
  ShopBG->RestartTween("ScaleOn_SelectionPopup");
  Character->RestartTween("MoveOn_Character");
  // Undoes the switch-off made by the last close; without it the popup could be closed only once.
  kitchen::SetTouch(CrossButton, true);
}

void FlavourSelection_IceCreamMaking::CrossButton_ConePopupClicked() {
  // Touch goes off first, so a second tap during the exit tweens can't replay them.
  kitchen::SetTouch(CrossButton, false);
  ShopBG->RestartTween("ScaleOff_SelectionPopup");
  Character->RestartTween("MoveOff_Character");
}

void FlavourItemSelection_IceCreamMaking::ItemSelected() {
  PouringMode_IceCreamMaking& screen = *PouringMode_IceCreamMaking::instance.get();
  FlavourSelection_IceCreamMaking& popup = *FlavourSelection_IceCreamMaking::instance.get();
  // Flavours count from 1, so flavour 4 takes entry 3 of both the sprite and the colour list.
  // These replace the fruit's cream picture and cone tint from the screen's OnFirstRun.
  GM::FlavourCreamSelected = index;
  cp::Obj cream = At(screen.ConeMachine_Objects, 7, "ConeMachine_Objects");
  cream->SetLocalPosition({0, 0.4f, 0});
  kitchen::SetSprite(cream, At(popup.Flavours_Sprites, index - 1, "Flavours_Sprites"));
  kitchen::Tint(At(screen.Cone_Objects, 4, "Cone_Objects"),
                At(screen.Flavours_ConeIceCream_Anim_Colors, index - 1, "Flavours_ConeIceCream_Anim_Colors"));
  // Every flavour button is faded to half opacity, then this one is set back to full. The order
  // matters because this button may be in the list too.
  for (const cp::Obj& item : popup.Items) kitchen::Tint(item, {1, 1, 1, 0.5f});
  kitchen::Tint(Self(), {1, 1, 1, 1});
  // Mind the underscore: this field is a yes-or-no flag, while FlavourCreamSelected above holds
  // the number.
  GM::Flavour_CreamSelected = true;
}

CP_SCRIPT(PouringMode_IceCreamMaking);
CP_SCRIPT(ConeSelection_IceCreamMaking);
CP_SCRIPT(ConesItemSelection_IceCreamMaking);
CP_SCRIPT(FlavourSelection_IceCreamMaking);
CP_SCRIPT(FlavourItemSelection_IceCreamMaking);
