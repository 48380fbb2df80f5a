/*
 * Reacts to touches by starting, pausing or resuming clips. The two tap kinds act once per
 * pointer-down on their object, while press-to-play polls the global input each frame and sets the
 * speed of its whole list.
 */
#include "kitchens/pizza/tap_scripts.h"

#include "kitchens/pizza/pizza_kitchen.h"
#include "platform/world.h"

namespace {
constexpr int kTap = 2, kHandTap = 25;
}  // namespace

void AnimatorTap::OnPointerDown() {
  pizza::EffectUnlessSounding(kTap);
  if (object().Tag() == "ForBurger") pizza::PauseOwnTweens(Self());
  // The parent can be null for a root object, hence the test before its name is read.
  if (cp::Object* parent = object().Parent().Get(); parent && parent->Name() == "Bowl Childs")
    world().tweens().PauseAll();
  if (haveObj) indicator->SetActive(false);
  Animobject->Need<cp::Animator>().SetEnabled(true);
  pizza::SetCollider(Self(), false);
}

void AnimationStateTap::OnPointerDown() {
  pizza::EffectUnlessSounding(object().Name() == "Circle&Hand" ? kHandTap : kTap);
  pizza::PlayAnimation(Animobject, AnimName);
  if (auto* t = Animobject->Find<cp::TouchArea>()) t->enabled = false;
  if (object().Tag() == "endPlate") pizza::SetCollider(Self(), false);
  if (haveObj) indicator->SetActive(false);
}

void PressToPlay::OnFirstRun() {
  if (animatorCone.empty() || animatorCone.size() != AnimName.size()) SetEnabled(false);
}

void PressToPlay::OnActivated() {
  // `OnFrame` reacts to the moment of a press, so a finger that was already down would go
  // unnoticed without this.
  if (world().input().Held()) SetSpeed(1, true);
}

void PressToPlay::OnFrame() {
  const cp::Input& in = world().input();
  if (in.WentDown()) SetSpeed(1, true);
  // Tested after the press, so a down and an up within one frame end at speed 0. Lifting leaves a
  // disabled animator disabled.
  if (in.WentUp()) SetSpeed(0, false);
}

void PressToPlay::SetSpeed(float speed, bool enable) {
  for (const cp::Obj& o : animatorCone) {
    cp::Animator* a = o ? o->Find<cp::Animator>() : nullptr;
    if (!a) continue;
    if (enable) a->SetEnabled(true);
    a->speed = speed;
  }
}

CP_SCRIPT(PlayAnimations_MakingDough_PMM);
CP_SCRIPT(PlayAnimations_StoveMode_PMM);
CP_SCRIPT(PlayAnimations_SauceTopping_PMM);
CP_SCRIPT(PlayAnimations_VegetableTopping_PMM);
CP_SCRIPT(PlayAnimations2_OvenMode_PMM);
CP_SCRIPT(PlayAnimationsVegetables_VegetableCutting_PMM);
CP_SCRIPT(PlayAnimations_OvenMode_PMM);
CP_SCRIPT(PlayAnimations_VegetableCutting_PMM);
CP_SCRIPT(PlayResumeAnimation_MakingDough_PMM);
CP_SCRIPT(PlayResumeAnimation_SauceTopping_PMM);
