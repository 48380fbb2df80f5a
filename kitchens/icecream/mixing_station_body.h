// The body of the mixing station (mixing_mode.h), included by the file of each member, which gives
// `MixingTraits<Station>` and instantiates the station.
#pragma once

#include "kitchens/common/kitchen.h"
#include "kitchens/icecream/mixing_mode.h"
#include "platform/settings.h"
#include "platform/world.h"
#include "shell/sound/sound_bank.h"

// A member's traits: `Board` (its blackboard), `Bank`, `Controller` (the kitchen controller's
// type, with the bowl and beater sprite lists and the task particles), `kMember`, and what
// `StartFreezing(station)` and `Next(station)` do.
template <class Station>
struct MixingTraits;

namespace mixing_detail {

// The member's live kitchen controller (empty before the kitchen has made one).
template <class Station>
const auto& Controller() {
  // Returned by reference and possibly empty; `PaintBowl` tests it before use, while the step
  // methods count on the controller being there.
  return MixingTraits<Station>::Controller::instance.get();
}

template <class Station>
void Sound(SoundList list, int index) {
  MixingTraits<Station>::Bank::Play(list, index);
}

// The effects belong to the kitchen controller, not the station, so `index` counts in the
// controller's `TaskParticles` and a live controller is required.
template <class Station>
void TaskParticle(int index) {
  kitchen::PlayParticles(
      kitchen::At(mixing_detail::Controller<Station>()->TaskParticles, index, "TaskParticles"));
}

}  // namespace mixing_detail

template <class Station>
const MixingMember& MixingStation<Station>::Member() {
  return MixingTraits<Station>::kMember;
}

// The chosen fruit counts from 1. Lists are therefore read at `Fruit() - 1`, while state names use
// the number as it is: fruit 2 is `SingleFruits_OBJS`[1] and "MainBowlAnimation_Fruit2".
template <class Station>
int MixingStation<Station>::Fruit() const {
  return MixingTraits<Station>::Board::FruitSelected_IceCreamMakng;
}

template <class Station>
void MixingStation<Station>::OnFirstRun() {
  using Board = typename MixingTraits<Station>::Board;
  // The drop flags are static members of the blackboard and outlive the station, so a second visit
  // would start with the items marked as dropped if they were not cleared here.
  Board::Item_1_Dragged = false;
  Board::Item_2_Dragged = false;
  Board::Item_3_Dragged = false;
  Board::Item_4_Dragged = false;
  Board::Item_5_Dragged = false;
  // Fruit 1 is a valid default: `Fruit() - 1` gives index 0 even if nothing has been chosen yet.
  Board::FruitSelected_IceCreamMakng = 1;
  PaintBowl();
  if (Member().sceneStartEvent) LogEvent(Member().sceneStartEvent);
}

// The chosen bowl is painted as the station shows, so its first frame already has it.
template <class Station>
void MixingStation<Station>::PaintBowl() {
  // Without a controller there are no sprite lists to read, so the bowl keeps the sprites it has.
  // `OnFirstRun` and `OnActivated` both come through here, so a later call can still paint it.
  if (!mixing_detail::Controller<Station>()) return;
  auto& controller = *mixing_detail::Controller<Station>();
  // The stored choice is 0-based and is used directly as the index. Both lists are read at the
  // same index, so the back and front images must be kept in the same order.
  int bowl = settings().GetInt(Member().bowlKey);
  kitchen::SetSprite(IceCreamBowl,
                     kitchen::At(controller.IceCreamBowl_Sprites, bowl, "IceCreamBowl_Sprites"));
  kitchen::SetSprite(IceCreamBowl_FrontImage,
                     kitchen::At(controller.IceCreamBowlFront_Sprites, bowl, "IceCreamBowlFront_Sprites"));
}

// --- 1. milk ---------------------------------------------------------------------------------

template <class Station>
void MixingStation<Station>::Item_1_Dragged() {
  // Pins the dropped jug beside the bowl and tips it to 80 degrees over 1 s with no delay. The
  // pour starts in `PlayAnimations_Item1`, which the rotation calls by name when it ends, so that
  // name must stay bound.
  const cp::Obj& jug = kitchen::At(DragItems, 0, "DragItems");
  kitchen::Hide(MainBowlIndication);
  jug->SetLocalPosition({-2.8f, 1.81f, 0});
  // These are the same orders as the release rule in `MixingDragItems`, 21 for the jug and 26 for
  // its child 2; change them together.
  kitchen::SetOrder(jug, 21);
  kitchen::SetOrder(jug->Child(2), 26);
  this->RotateObject_At_ZAxis(jug, 80, 1, 0, cp::Ease::OutBack, "PlayAnimations_Item1");
  kitchen::Hide(jug->Child(1));
  kitchen::Hide(kitchen::At(ItemsFaded_Indications, 0, "ItemsFaded_Indications"));
  mixing_detail::Sound<Station>(SoundList::OtherzSounds, 24);
  mixing_detail::TaskParticle<Station>(0);
}

// The milk stream and the milk growing in the bowl start together. The stream has no end of its
// own here; `MilkInMainBowl_Scaled` stops it.
template <class Station>
void MixingStation<Station>::PlayAnimations_Item1() {
  kitchen::PlayParticles(kitchen::At(Particles_DragItems, 0, "Particles_DragItems"));
  kitchen::At(MainBowl_Ingredients, 0, "MainBowl_Ingredients")->RestartTween("Scale_Milk_InMainBowl");
  mixing_detail::Sound<Station>(SoundList::CookingSounds, 35);
}

template <class Station>
void MixingStation<Station>::MilkInMainBowl_Scaled() {
  kitchen::StopParticles(kitchen::At(Particles_DragItems, 0, "Particles_DragItems"));
  // The jug waits 1 s, then turns back to 0 degrees over another 1 s, and is upright before
  // `MoveOutsideScreen_Item1` sends it away.
  this->RotateObject_At_ZAxis(kitchen::At(DragItems, 0, "DragItems"), 0, 1, 1, cp::Ease::OutBack,
                              "MoveOutsideScreen_Item1");
  mixing_detail::Sound<Station>(SoundList::OtherzSounds, 23);
  mixing_detail::TaskParticle<Station>(3);
}

template <class Station>
void MixingStation<Station>::MoveOutsideScreen_Item1() {
  // The tween sits on the prop in `Items`, not on the `DragItems` entry that the earlier milk
  // steps rotate.
  kitchen::At(Items, 0, "Items")->RestartTween("MoveOutside_Item1");
  mixing_detail::Sound<Station>(SoundList::VoiceSounds, 6);
  mixing_detail::Sound<Station>(SoundList::OtherzSounds, 23);
  mixing_detail::Sound<Station>(SoundList::OtherzSounds, 33);
  mixing_detail::TaskParticle<Station>(1);
}

template <class Station>
void MixingStation<Station>::SetActiveTrue_Item2() {
  // The first egg accepts touches from here on, which keeps it from being dragged in before the
  // milk step is over.
  kitchen::SetTouch(kitchen::At(DragItems, 1, "DragItems"), true);
  if (Member().item2ShowsItem1) kitchen::Show(kitchen::At(Items, 1, "Items"));
}

// --- 2 and 3. eggs ---------------------------------------------------------------------------

template <class Station>
void MixingStation<Station>::Item_2_Dragged() {
  const cp::Obj& egg = kitchen::At(DragItems, 1, "DragItems");
  egg->SetLocalPosition({-1.637f, 2.326f, 0});
  kitchen::SetOrder(egg, 21);
  kitchen::Hide(egg->Child(0));
  kitchen::Hide(MainBowlIndication);
  kitchen::Hide(kitchen::At(ItemsFaded_Indications, 0, "ItemsFaded_Indications"));
  // The egg rests 0.3 s on the rim, then tilts to -40 degrees over 0.5 s; the crack animation
  // follows by name.
  this->RotateObject_At_ZAxis(egg, -40, 0.5f, 0.3f, cp::Ease::OutBack, "PlayAnimation_EggBroken1");
}

template <class Station>
void MixingStation<Station>::PlayAnimation_EggBroken1() {
  kitchen::At(DragItems, 1, "DragItems")->RestartTween("EggBroken_Animation");
  mixing_detail::Sound<Station>(SoundList::OtherzSounds, 27);
}

// `egg` is the index in `DragItems`, 1 or 2. The broken eggs are listed from 0, hence the shift:
// egg 2 is replaced by `EggBroken_Objects`[1].
template <class Station>
void MixingStation<Station>::CrackEgg(int egg) {
  kitchen::Hide(kitchen::At(DragItems, egg, "DragItems"));
  kitchen::Show(kitchen::At(EggBroken_Objects, egg - 1, "EggBroken_Objects"));
}

template <class Station>
void MixingStation<Station>::SetActiveTrue_BrokenEgg1() {
  CrackEgg(1);
  // The tap handler is called directly, so the cracked egg opens at once without waiting for the
  // player.
  BrokenEgg1_ButtonClicked();
}

// The cracked egg's shell parts and yolk appear in place of the whole egg.
static void OpenCrackedEgg(const cp::Obj& broken) {
  // Switches off the egg's own button and renderer but leaves the object itself active, because
  // the three children shown next hang under it. With the button off, a tap cannot run the opening
  // a second time.
  broken->Need<cp::TouchButton>().enabled = false;
  broken->Need<cp::SpriteRenderer>().enabled = false;
  for (int i = 0; i < 3; ++i) kitchen::Show(broken->Child(i));
}

template <class Station>
void MixingStation<Station>::BrokenEgg1_ButtonClicked() {
  OpenCrackedEgg(kitchen::At(EggBroken_Objects, 0, "EggBroken_Objects"));
  mixing_detail::Sound<Station>(SoundList::OtherzSounds, 29);
  mixing_detail::Sound<Station>(SoundList::VoiceSounds, 15);
  mixing_detail::Sound<Station>(SoundList::OtherzSounds, 23);
  mixing_detail::TaskParticle<Station>(3);
}

template <class Station>
void MixingStation<Station>::Item_3_Dragged() {
  const cp::Obj& egg = kitchen::At(DragItems, 2, "DragItems");
  egg->SetLocalPosition({-1.012f, 1.808f, 0});
  kitchen::SetOrder(egg, 21);
  kitchen::Hide(egg->Child(0));
  // Same timing as the first egg: 0.3 s of rest, 0.5 s of tilt, then the crack by name.
  this->RotateObject_At_ZAxis(egg, -40, 0.5f, 0.3f, cp::Ease::OutBack, "PlayAnimation_EggBroken2");
  kitchen::Hide(MainBowlIndication);
}

template <class Station>
void MixingStation<Station>::PlayAnimation_EggBroken2() {
  mixing_detail::Sound<Station>(SoundList::OtherzSounds, 27);
  kitchen::At(DragItems, 2, "DragItems")->RestartTween("EggBroken_Animation");
}

template <class Station>
void MixingStation<Station>::SetActiveTrue_BrokenEgg2() {
  CrackEgg(2);
  BrokenEgg2_ButtonClicked();
}

template <class Station>
void MixingStation<Station>::BrokenEgg2_ButtonClicked() {
  OpenCrackedEgg(kitchen::At(EggBroken_Objects, 1, "EggBroken_Objects"));
  mixing_detail::Sound<Station>(SoundList::OtherzSounds, 29);
  mixing_detail::Sound<Station>(SoundList::VoiceSounds, 1);
  mixing_detail::Sound<Station>(SoundList::OtherzSounds, 26);
  mixing_detail::TaskParticle<Station>(4);
}

// --- 4. fruit --------------------------------------------------------------------------------

template <class Station>
void MixingStation<Station>::FruitBowl_ButtonClicked() {
  // Either way the bowl stops reacting to taps before the popup opens, so it cannot be opened
  // twice. The member's table says which component takes the tap.
  if (Member().fruitBowlTapUsesCollider)
    kitchen::SetTouch(FruitBowl, false);
  else
    FruitBowl->Need<cp::TouchButton>().enabled = false;
  kitchen::Hide(FruitBowl->Child(0));
  kitchen::Show(FruitSelection_Popup);
}

// `index` is 0-based, unlike `Fruit()`. This method paints the sprites and does not write the
// blackboard's fruit, so the two choices have to be kept in step: index 1 here goes with fruit 2
// there.
template <class Station>
void MixingStation<Station>::CurrentFruitSelected(int index) {
  const cp::SpriteId& sprite = kitchen::At(FruitItems_Sprites, index, "FruitItems_Sprites");
  kitchen::SetSprite(kitchen::At(DragItems, 3, "DragItems")->Child(0), sprite);
  // The fruit layer in the main bowl gets the same sprite as the dragged bowl's contents, so what
  // lands matches what was tipped in.
  kitchen::SetSprite(kitchen::At(MainBowl_Ingredients, 4, "MainBowl_Ingredients"), sprite);
}

template <class Station>
void MixingStation<Station>::Item_4_Dragged() {
  const cp::Obj& bowl = kitchen::At(DragItems, 3, "DragItems");
  bowl->SetLocalPosition(Member().fruitBowlDropPos);
  // Position and angle come from the member's table. For ice cream the bowl is placed at (7, 3.6)
  // and tipped to 175 degrees over 1 s, after which `PlayAnimations_Item3` runs; the 3 in that
  // name is the index in `DragItems`.
  this->RotateObject_At_ZAxis(bowl, Member().fruitBowlDropAngle, 1, 0, cp::Ease::OutBack,
                              "PlayAnimations_Item3");
  kitchen::Hide(MainBowlIndication);
  kitchen::Hide(kitchen::At(ItemsFaded_Indications, 0, "ItemsFaded_Indications"));
  mixing_detail::Sound<Station>(SoundList::OtherzSounds, 23);
  mixing_detail::TaskParticle<Station>(4);
}

template <class Station>
void MixingStation<Station>::PlayAnimations_Item3() {
  mixing_detail::Sound<Station>(SoundList::OtherzSounds, 33);
  // Two animators start together: the contents leaving the dragged bowl and the single fruits of
  // the chosen kind. The other kinds in `SingleFruits_OBJS` are left alone.
  kitchen::EnableAnimator(kitchen::At(DragItems, 3, "DragItems")->Child(0), true);
  kitchen::EnableAnimator(kitchen::At(SingleFruits_OBJS, Fruit() - 1, "SingleFruits_OBJS"), true);
}

template <class Station>
void MixingStation<Station>::RotateFruitBowlAgain() {
  // Where the table repeats the drop angle, as for ice cream (175 both times), the bowl does not
  // visibly turn and the call is a 0.5 s pause before the fruits change parent.
  this->RotateObject_At_ZAxis(kitchen::At(DragItems, 3, "DragItems"), Member().fruitBowlAgainAngle, 0.5f, 0,
                              cp::Ease::OutBack, "SetParentOf_SingleFruits");
}

template <class Station>
void MixingStation<Station>::SetParentOf_SingleFruits() {
  const cp::Obj& fruit = kitchen::At(SingleFruits_OBJS, Fruit() - 1, "SingleFruits_OBJS");
  // The animator is stopped before the parent changes, since a running one could go on moving the
  // fruit under its new parent.
  if (Member().reparentStopsFruitAnimator) kitchen::EnableAnimator(fruit, false);
  // As children of the main bowl, the fruits follow it when `MixingGameplay_Completed` moves and
  // scales it.
  fruit->SetParent(MainBowl);
}

template <class Station>
void MixingStation<Station>::FruitAnimationCompleted() {
  mixing_detail::Sound<Station>(SoundList::OtherzSounds, 27);
  mixing_detail::TaskParticle<Station>(0);
  mixing_detail::Sound<Station>(SoundList::OtherzSounds, 24);
  const cp::Obj& bowl = kitchen::At(DragItems, 3, "DragItems");
  kitchen::Hide(bowl->Child(0));
  // The 0.5 s is a delay, and the duration comes from the table. With ice cream's duration of 0
  // the rotation takes no time after the wait, and `Hide_DragItem4` follows.
  this->RotateObject_At_ZAxis(bowl, Member().fruitDoneAngle, Member().fruitDoneTime, 0.5f, cp::Ease::OutBack,
                              "Hide_DragItem4");
}

// Hides nothing itself: it plays a reward sound and restarts the tween on the fruit bowl prop. The
// sound bank may be absent, so it is tested before its method is called.
template <class Station>
void MixingStation<Station>::Hide_DragItem4() {
  if (auto* bank = MixingTraits<Station>::Bank::Instance()) bank->PlaySoundRadomly();
  mixing_detail::Sound<Station>(SoundList::OtherzSounds, 33);
  kitchen::At(Items, 3, "Items")->RestartTween("MoveTOOriginalPosition_Item4");
}

template <class Station>
void MixingStation<Station>::SetFalse_AllSingleFruits_OBJS() {
  // Goes through the whole list rather than the chosen entry, so the result does not depend on
  // `Fruit()`; an empty list is fine.
  for (auto& fruit : SingleFruits_OBJS) kitchen::Hide(fruit);
}

// --- 5 and 6. beater -------------------------------------------------------------------------

template <class Station>
void MixingStation<Station>::SetCurrentBeater_ForMixingMode() {
  kitchen::Hide(ItemSelection_Beater);
  // Members without the three paths go straight to the machine, and the stored beater then decides
  // only how it looks.
  if (!Member().threeBeaterPaths) {
    SetActiveTrue_BeaterSelected();
    return;
  }
  // The stored choice is 0-based: 0 is the hand mixer to drag, 1 and 2 are machines that differ
  // here in the sorting order of their blades, 22 or 20. With another value no beater appears and
  // the station does not advance.
  switch (settings().GetInt(Member().beaterKey)) {
    case 0:
      SetActiveTrue_Item5();
      break;
    case 1:
      kitchen::SetOrder(kitchen::At(Beater_OBJS, 2, "Beater_OBJS"), 22);
      SetActiveTrue_BeaterSelected();
      break;
    case 2:
      kitchen::SetOrder(kitchen::At(Beater_OBJS, 2, "Beater_OBJS"), 20);
      SetActiveTrue_BeaterSelected();
      break;
    default:
      break;
  }
}

template <class Station>
void MixingStation<Station>::SetActiveTrue_Item5() {
  // The fruit bowl prop is hidden before the hand mixer is shown and its entry tween restarted.
  kitchen::Hide(kitchen::At(Items, 3, "Items"));
  kitchen::Show(kitchen::At(Items, 4, "Items"));
  Items[4]->RestartTween("Move_Item5_ForDragging");
}

template <class Station>
void MixingStation<Station>::SetActiveTrue_BeaterSelected() {
  auto& controller = *mixing_detail::Controller<Station>();
  int b = settings().GetInt(Member().beaterKey);
  kitchen::Show(kitchen::At(Beater_OBJS, 0, "Beater_OBJS"));
  kitchen::SetSprite(kitchen::At(Beater_OBJS, 1, "Beater_OBJS"),
                     kitchen::At(controller.IceCreamBeater_Sprites, b, "IceCreamBeater_Sprites"));
  // Decided at compile time by the controller's type. One that lists blade animations gets its
  // blades painted and animated here, along with the sounds and particles. `IceCream_MakingMode`
  // has no such list, so this block drops out for it and the same effects come from
  // `PlayParticles_AfterBeaterSelected`.
  if constexpr (requires { controller.IceCreamBeaterBladeAnim_Names; }) {
    const cp::Obj& blades = kitchen::At(Beater_OBJS, 2, "Beater_OBJS");
    kitchen::SetSprite(blades,
                       kitchen::At(controller.IceCreamBeaterBlade_Sprites, b, "IceCreamBeaterBlade_Sprites"));
    kitchen::PlayState(
        blades, kitchen::At(controller.IceCreamBeaterBladeAnim_Names, b, "IceCreamBeaterBladeAnim_Names"));
    mixing_detail::Sound<Station>(SoundList::OtherzSounds, 26);
    mixing_detail::Sound<Station>(SoundList::CookingSounds, 35);
    mixing_detail::TaskParticle<Station>(2);
  }
}

template <class Station>
void MixingStation<Station>::PlayParticles_AfterBeaterSelected() {
  mixing_detail::Sound<Station>(SoundList::OtherzSounds, 26);
  mixing_detail::Sound<Station>(SoundList::CookingSounds, 35);
  mixing_detail::TaskParticle<Station>(2);
}

// The main bowl's animator needs one state for each fruit number, named with no padding, such as
// "MainBowlAnimation_Fruit3".
template <class Station>
void MixingStation<Station>::PlayFruitBowlState() {
  kitchen::PlayState(MainBowl, "MainBowlAnimation_Fruit" + std::to_string(Fruit()));
}

template <class Station>
void MixingStation<Station>::Item_5_Dragged() {
  // The dragged mixer is swapped for the one in the bowl, and the mixing state then plays without
  // being held. `FruitMixerAnimationCompleted` recognises this path by `MainBowl_Ingredients`[5]
  // being active.
  kitchen::Hide(kitchen::At(DragItems, 4, "DragItems"));
  kitchen::Show(kitchen::At(MainBowl_Ingredients, 5, "MainBowl_Ingredients"));
  PlayFruitBowlState();
  kitchen::Hide(MainBowlIndication);
  kitchen::Hide(kitchen::At(ItemsFaded_Indications, 4, "ItemsFaded_Indications"));
  mixing_detail::Sound<Station>(SoundList::OtherzSounds, 26);
  mixing_detail::Sound<Station>(SoundList::CookingSounds, 35);
  mixing_detail::TaskParticle<Station>(2);
}

// Runs when the machine is pressed: the machine, its blades and the bowl move until
// `BeaterButton_NotClicked` freezes them. Mixing therefore advances only while the machine is
// held.
template <class Station>
void MixingStation<Station>::BeaterButtonClicked() {
  const cp::Obj& machine = kitchen::At(Beater_OBJS, 0, "Beater_OBJS");
  machine->RestartTween("Animate1_Beater");
  machine->RestartTween("Animate2_Beater");
  kitchen::EnableAnimator(kitchen::At(Beater_OBJS, 2, "Beater_OBJS"), true);
  kitchen::Hide(kitchen::At(Beater_OBJS, 3, "Beater_OBJS"));
  world().device().Vibrate();
  // Switching the bowl's animator on again resumes its state where the last release froze it.
  auto& bowl = MainBowl->Need<cp::Animator>();
  bowl.SetEnabled(true);
  bowl.Play("MainBowlAnimation_Fruit" + std::to_string(Fruit()));
  auto* bank = MixingTraits<Station>::Bank::Instance();
  // The beating sound is started only if it is silent, so a repeated press does not start it over.
  if (bank && !bank->Source({SoundList::CookingSounds, 30}).IsPlaying())
    bank->Source({SoundList::CookingSounds, 30}).Play();
}

// Undoes the press and brings the hand hint back. The bowl's animator is disabled, not reset, so
// progress is kept across releases, while the two machine tweens are paused here and restarted at
// the next press. The argument is not used.
template <class Station>
void MixingStation<Station>::BeaterButton_NotClicked(int) {
  kitchen::EnableAnimator(MainBowl, false);
  kitchen::EnableAnimator(kitchen::At(Beater_OBJS, 2, "Beater_OBJS"), false);
  kitchen::Show(kitchen::At(Beater_OBJS, 3, "Beater_OBJS"));
  const cp::Obj& machine = kitchen::At(Beater_OBJS, 0, "Beater_OBJS");
  machine->PauseTween("Animate1_Beater");
  machine->PauseTween("Animate2_Beater");
  MixingTraits<Station>::Bank::Stop({SoundList::CookingSounds, 30});
}

// --- 7. end of mixing ------------------------------------------------------------------------

template <class Station>
void MixingStation<Station>::FruitMixerAnimationCompleted() {
  // Freezes the bowl in its mixed state before it is moved away.
  kitchen::EnableAnimator(MainBowl, false);
  kitchen::Hide(kitchen::At(ItemsFaded_Indications, 4, "ItemsFaded_Indications"));
  const cp::Obj& mixerInBowl = kitchen::At(MainBowl_Ingredients, 5, "MainBowl_Ingredients");
  const cp::Obj& machine = kitchen::At(Beater_OBJS, 0, "Beater_OBJS");
  // The path is told by what is active in the scene, not by the stored beater. The hand mixer
  // branch only starts that mixer's exit tween; the machine branch also goes on to
  // `MixingGameplay_Completed` directly. If neither is active, just the voice line plays.
  if (mixerInBowl->IsActiveInScene()) {
    mixerInBowl->RestartTween("Move_MixerInBowl");
  } else if (machine->IsActiveInScene()) {
    // Touch goes off first, because another press would enable the bowl's animator again through
    // `BeaterButtonClicked`.
    kitchen::SetTouch(kitchen::At(Beater_OBJS, 1, "Beater_OBJS"), false);
    kitchen::Hide(kitchen::At(Beater_OBJS, 3, "Beater_OBJS"));
    machine->RestartTween("MoveBeaterOutside");
    object().RestartTween("MixingModeCompleted");
    MixingGameplay_Completed();
  }
  mixing_detail::Sound<Station>(SoundList::VoiceSounds, 19);
}

template <class Station>
void MixingStation<Station>::MixingGameplay_Completed() {
  mixing_detail::Sound<Station>(SoundList::OtherzSounds, 26);
  mixing_detail::TaskParticle<Station>(4);
  mixing_detail::TaskParticle<Station>(5);
  // The mixer's tween is restarted on both paths, including when the machine was used and the
  // mixer was never shown in the bowl.
  kitchen::At(MainBowl_Ingredients, 5, "MainBowl_Ingredients")->RestartTween("ScaleOff_Mixer");
  FruitBowl->RestartTween("ScaleOff_FruitBowl");
  Salt->RestartTween("ScaleOff_Salt");
  WaterJug->RestartTween("ScaleOff_WaterJug");
  // Position and scale are separate named tweens on the same bowl and run side by side.
  MainBowl->RestartTween("Move_MainBowlForFreezingMode");
  MainBowl->RestartTween("Scale_MainBowlForFreezingMode");
}

template <class Station>
void MixingStation<Station>::StartFreezing_Gameplay() {
  // The cast is valid because `Station` derives from `MixingStation<Station>`. What happens next
  // is up to the traits; for ice cream the freezing screen is shown.
  MixingTraits<Station>::StartFreezing(static_cast<Station&>(*this));
}

template <class Station>
void MixingStation<Station>::NextButtonClicked() {
  // For ice cream the traits pass through the ads gate first and then show the loading bar.
  MixingTraits<Station>::Next(static_cast<Station&>(*this));
}
