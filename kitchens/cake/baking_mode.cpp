/*
 * Runs the cake's baking step from the filled tin to the finished sponge. OnFirstRun dresses the
 * tin for the stored shape and fruit; then come the oven door, the dragged tin, the on button, a
 * timed bake, the off button and Next. The steps share lists addressed by fixed positions, so the
 * order of entries in the scene matters: in OvenObjects 0 is the door, 1 the on button, 2 the off
 * button and 3 an object shown while the oven is on. Buttons are switched off as they are used, so
 * that a step isn't started twice.
 */
#include "kitchens/cake/baking_mode.h"

#include "ads/facade/show_ad.h"
#include "kitchens/cake/cake_kit.h"
#include "kitchens/cake/cake_making.h"
#include "kitchens/cake/drag_members.h"
#include "kitchens/common/kitchen.h"
#include "platform/object.h"
#include "platform/world.h"
#include "shell/flow/loading_bar.h"
#include "shell/state/blackboards.h"

using kitchen::At;

namespace {

// Where the batter and the sponge sit in the tin of each shape.
struct TinPlacement {
  cp::Vec3 batterPos;
  float batterScale;
  cp::Vec3 spongePos;
  float spongeScale;
};
// Indexed by the stored shape, so the rows must keep the order 0 circular, 1 heart, 2 star.
constexpr TinPlacement kTins[] = {
    {{-0.1f, -3.4f, 0}, 1, {-0.23f, -1.3f, 0}, 0.9f},     // circular
    {{0.18f, -3.4f, 0}, 1, {-0.02f, -1.29f, 0}, 1},       // heart
    {{-0.05f, -2.65f, 0}, 0.98f, {-0.02f, -1.39f, 0}, 1}  // star
};

// The position is relative to the parent, and the scale applies to x and y alone.
void Place(const cp::Obj& o, cp::Vec3 pos, float scale) {
  o->SetLocalPosition(pos);
  o->SetLocalScale({scale, scale, 0});
}

}  // namespace

void BakingMode_CakeMaking::OnFirstRun() {
  // The flag is static and could still be set from an earlier bake.
  GameManager_CakeMaking::Item_1_Dragged = false;
  int shape = cake::StoredShape(*this);
  int fruit = cake::FruitIndex();
  kitchen::SetSprite(At(MainBowl_Ingredients, 0, "MainBowl_Ingredients"),
                     At(CakeBowl_Sprites, shape, "CakeBowl_Sprites"));
  kitchen::SetSprite(At(MainBowl_Ingredients, 2, "MainBowl_Ingredients"),
                     At(CakeBowlFront_Sprites, shape, "CakeBowlFront_Sprites"));
  const auto* batter = cake::ByShape(shape, RoundShapes_Mixtures, HeartShapes_Mixtures, StarShapes_Mixtures);
  const auto* sponge =
      cake::ByShape(shape, Baked_RoundShapes_Mixtures, Baked_HeartShapes_Mixtures, Baked_StarShapes_Mixtures);
  // Without both lists for this shape, the batter and sponge keep the scene's own placement and
  // pictures. With shape 2 the batter goes to (-0.05, -2.65) at scale 0.98.
  if (batter && sponge) {
    const TinPlacement& t = kTins[shape];
    const cp::Obj& batterObj = At(MainBowl_Ingredients, 1, "MainBowl_Ingredients");
    const cp::Obj& spongeObj = At(MainBowl_Ingredients, 4, "MainBowl_Ingredients");
    Place(batterObj, t.batterPos, t.batterScale);
    kitchen::SetSprite(batterObj, At(*batter, fruit, "Shapes_Mixtures"));
    Place(spongeObj, t.spongePos, t.spongeScale);
    kitchen::SetSprite(spongeObj, At(*sponge, fruit, "Baked_Shapes_Mixtures"));
  }
  LogEvent("CakeMaking_BakingModeStarted");
}

void BakingMode_CakeMaking::OvenDoor_ButtonClicked() {
  const cp::Obj& door = At(OvenObjects, 0, "OvenObjects");
  door->Need<cp::TouchButton>().enabled = false;
  door->PlayTween("Open_OvenDoor");
}

void BakingMode_CakeMaking::Item_1_Dragged() {
  const cp::Obj& tin = At(DragItems, 0, "DragItems");
  // The tin is put at a fixed spot first, so that the tweens begin from the same place wherever it
  // was dropped.
  tin->SetLocalPosition({-0.25f, -0.6f, 0});
  // Entry i of MainBowl_Ingredients gets orders[i]. Batter (1) and sponge (4) share 53, between
  // the bowl at 52 and its front at 54, because one replaces the other during the bake. The list
  // needs at least five entries, or At faults.
  const int orders[] = {52, 53, 54, 51, 53};
  for (int i = 0; i < 5; ++i)
    kitchen::SetOrder(At(MainBowl_Ingredients, i, "MainBowl_Ingredients"), orders[i]);
  tin->RestartTween("Move_BowlInOven");
  tin->RestartTween("Scale_BowlInOven");
  kitchen::Hide(At(ItemsFaded_Indications, 0, "ItemsFaded_Indications"));
  kitchen::Hide(At(ItemsFaded_Indications, 1, "ItemsFaded_Indications"));
  cake::PlayTaskParticles(5);
  cake::PlaySound(SoundList::ParticlesSounds, 7);
}

void BakingMode_CakeMaking::Enable_OvenOnButton() {
  kitchen::SetTouch(At(OvenObjects, 1, "OvenObjects"), true);
  kitchen::Show(At(ItemsFaded_Indications, 2, "ItemsFaded_Indications"));
}

void BakingMode_CakeMaking::Oven_OnButtonClicked() {
  kitchen::Show(At(OvenObjects, 3, "OvenObjects"));
  // A second tap would start another pair of baking and vibration routines.
  kitchen::SetTouch(At(OvenObjects, 1, "OvenObjects"), false);
  kitchen::Show(Timer);
  kitchen::Show(ClockTimer);
  ClockTimer->PlayTween("MoveIn_ClockTimer");
  kitchen::Hide(At(ItemsFaded_Indications, 2, "ItemsFaded_Indications"));
  // Batter and sponge change colour together, so the one gives way to the other in the same place.
  At(MainBowl_Ingredients, 1, "MainBowl_Ingredients")->PlayTween("ColorOff_UnBakedDough");
  At(MainBowl_Ingredients, 4, "MainBowl_Ingredients")->PlayTween("ColorOn_BakedDough");
  // Baking and Vibration run side by side: the first ends by itself, the second has to be stopped.
  SetTimeDelay_Baking();
  cake::PlaySound(SoundList::CookingSounds, 41);
  StartRoutine(Vibration());
}

void BakingMode_CakeMaking::SetTimeDelay_Baking() {
  StartRoutine(Baking());
}

// The timer disappears after 10 s and the off button works 1 s later, so the oven can be switched
// off 11 s after it was switched on.
cp::Routine BakingMode_CakeMaking::Baking() {
  co_await cp::WaitSeconds{10};
  kitchen::Hide(Timer);
  co_await cp::WaitSeconds{1};
  Enable_OvenOffButton();
}

// Vibrates about once a second, a frame plus 1 s apart, with no end of its own;
// Oven_OffButtonClicked ends it.
cp::Routine BakingMode_CakeMaking::Vibration() {
  for (;;) {
    co_await cp::WaitFrame{};
    world().device().Vibrate();
    co_await cp::WaitSeconds{1};
  }
}

void BakingMode_CakeMaking::Enable_OvenOffButton() {
  cake::PlaySound(SoundList::OtherzSounds, 23);
  cake::PlayTaskParticles(5);
  cake::PlayTaskParticles(1);
  kitchen::Show(At(ItemsFaded_Indications, 3, "ItemsFaded_Indications"));
  kitchen::SetTouch(At(OvenObjects, 2, "OvenObjects"), true);
}

void BakingMode_CakeMaking::Oven_OffButtonClicked() {
  kitchen::Hide(At(OvenObjects, 3, "OvenObjects"));
  kitchen::Hide(At(ItemsFaded_Indications, 3, "ItemsFaded_Indications"));
  kitchen::SetTouch(At(OvenObjects, 2, "OvenObjects"), false);
  Character->PlayTween("MoveOff_Character");
  cake::PlaySound(SoundList::OtherzSounds, 37);
  cake::PlaySound(SoundList::VoiceSounds, 9);
  cake::PlayTaskParticles(9);
  cake::PlayTaskParticles(10);
  kitchen::Show(NextButton);
  cake::StopSound(SoundList::CookingSounds, 41);
  // Ends the endless Vibration. Baking has nothing left to do by then, since enabling the off
  // button was its last step.
  StopAllRoutines();
}

void BakingMode_CakeMaking::NextButtonClicked() {
  showAD::CallInterstitial(world(), "BakingModeEnded_CakeMaking");
  // Next is switched off before it slides away, so that a second tap can't ask for another ad or
  // load.
  kitchen::SetTouch(NextButton, false);
  NextButton->PlayTween("MoveOut_NextButton");
  cake::LoadInto(LoadingObj, cake::Mode(6));
}

void BakingMode_CakeMaking::StartCookingMode_Gameplay() {
  kitchen::Show(LoadingBarObj);
  CakeMaking* c = CakeMaking::instance.get().Get();
  if (!c) throw cp::ScriptFault("no CakeMaking in the scene");
  // Tells the loading bar which object to activate next; despite this method's name that is the
  // decoration mode. The bar is already showing if the missing controller faults above.
  LoadingBarObj->NeedScript<LoadingScript_CakeMaker>().Active_NextObject = c->DecorationMode;
}

CP_SCRIPT(BakingMode_CakeMaking);
CP_SCRIPT(BakingModeDrag_CakeMaking);
