/*
 * Supplies the pizza's row of data and callbacks to the shared cutting code, and handles the
 * mushroom's steps itself. `KnifeIdle` hides the knife, `KnifeONMashroom` brings it back and moves
 * it away, and `KnifeOut_OfferMushroomPlate` then opens the last plate.
 */
#include "kitchens/pizza/vegetable_cutting.h"

#include "platform/world.h"

namespace {
constexpr int kWhoosh = 18;
constexpr int kMushroomPlate = 3;
}  // namespace

const vegetables::Member& pizza::Cutting() {
  using C = VegetableCutting_PizzaMakingMode;
  // Built once, at the first call, and shared by the board, the knife and the clip events. The two
  // lambdas read the live instance whenever they are called, so the row may be built before either
  // object exists. `cut` and `cuts` go by kind, `board` by turn: the third topping is capsicum
  // with 3 cuts, the fourth the mushroom with 1.
  static const vegetables::Member kRow{
      .PlateCount = &C::PlateCount,
      .DotedCount = &C::DotedCount,
      .cut = {&C::TomCut, &C::OniCut, &C::CocumCut, &C::CapsiCut},
      .controller = []() -> VegetableBoard* { return C::instance.get().Get(); },
      .knife = []() -> VegetableKnife* { return PlayKnifeAnimations_VegetableCutting_PMM::ins.get().Get(); },
      .effect = pizza::Effect,
      .effectUnlessSounding = pizza::EffectUnlessSounding,
      .cutBurst = pizza::CutParticles,
      .objectBurst = pizza::ObjectParticles,
      .starBurst = pizza::StarBurst,
      .board = {vegetables::Tomato, vegetables::Onion, vegetables::Capsicum, vegetables::Cocumber},
      .cuts = {3, 4, 1, 3},  // by kind: tomato, onion, the mushroom (cucumber flag), capsicum
      .burstOnBoardFirst = true,
      .starBeforeKnife = false,
      .particlesAtCut = true,
      .allCutBoardX = 2209,
  };
  return kRow;
}

void VegetableCutting_PizzaMakingMode::OnFirstRun() {
  // The counters are class-wide and outlive the mode object, so a new run would otherwise continue
  // from the old values.
  for (auto* counter : {&PlateCount, &DotedCount, &TomCut, &OniCut, &CocumCut, &CapsiCut}) *counter = 0;
  vibrateshake = false;
}

void VegetableCutting_PizzaMakingMode::OnFrame() {
  if (vibrateshake) world().device().Vibrate();
}

void VegetableCutting_PizzaMakingMode::ObjectInsound_2() {
  pizza::Effect(kWhoosh);
  pizza::ItemSound();
}

void VegetableCutting_PizzaMakingMode::KnifeOut_OfferMushroomPlate() {
  // Index 3 needs at least four plates; with three, 3 >= 3 throws before the hand is shown.
  if (kMushroomPlate >= static_cast<int>(AllPlates.size()))
    throw cp::ScriptFault("AllPlates has no entry " + std::to_string(kMushroomPlate));
  ShowPlateHand(kMushroomPlate);
  AllPlates[kMushroomPlate]->Need<cp::TouchArea>().enabled = true;
}

void AnimationsCompleted_VegetableCutting_PMM::OnMashromChuri() {
  pizza::PlayAnimation(Mode().Mashrom, "cutonmashr1");
}

void AnimationsCompleted_VegetableCutting_PMM::KnifeIdle() {
  pizza::SetImageEnabled(object().Child(2), true);
  // Hides just the image; the object stays active so that its animator can play the idle state.
  pizza::SetImageEnabled(Mode().Knife, false);
  Mode().Knife->Need<cp::Animator>().Play("tomKnifeIdle");
}

void AnimationsCompleted_VegetableCutting_PMM::KnifeONMashroom() {
  auto& m = Mode();
  pizza::SetImageEnabled(m.Knife, true);
  m.Mashrom->Child(2)->SetActive(false);
  // The animator is off before the move, so the clip can't hold the knife in place.
  m.Knife->Need<cp::Animator>().SetEnabled(false);
  pizza::Effect(kWhoosh);
  // The handler is given by name and must match the op registered in the mode's `Bind`.
  m.MoveX(m.Knife, 2000, 0.6f, 0, cp::Ease::InBack, "KnifeOut_OfferMushroomPlate");
}

void AnimationsCompleted_VegetableCutting_PMM::PlayCutParticle2() {
  pizza::ObjectParticles(object().Child(3)->Child(0));
}

CP_SCRIPT(VegetableCutting_PizzaMakingMode);
CP_SCRIPT(PlayKnifeAnimations_VegetableCutting_PMM);
CP_SCRIPT(AnimationsCompleted_VegetableCutting_PMM);
