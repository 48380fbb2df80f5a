/*
 * Turns clip events, a trigger contact and rubbing progress into changes on one shared mode
 * object. Clip handlers reach its objects through the class-wide `instance`, which must be set
 * before such a clip fires. Sauce and cheese follow the same pattern: the layer image is shown
 * first, then the bowl hand, then the spoon is handed over.
 */
#include "kitchens/pizza/sauce_topping.h"

#include "kitchens/pizza/tap_scripts.h"
#include "platform/world.h"
#include "shell/drag/canvas_drag.h"

namespace {

cp::Obj Layer(const std::vector<cp::Obj>& paintd, int i) {
  // Just the upper end is checked, as the callers pass the constants 0 and 1. With one image in
  // `Paintd`, index 1 throws (1 >= 1) instead of reading past the end.
  if (i >= static_cast<int>(paintd.size())) throw cp::ScriptFault("Paintd has no entry " + std::to_string(i));
  return paintd[static_cast<size_t>(i)];
}

// Hands a spoon to the player: its drag and its touch come on.
void HandOver(const cp::Obj& spoon) {
  spoon->NeedScript<DragDropScript_SauceTopping_PMM>().SetEnabled(true);
  pizza::SetCollider(spoon, true);
}
}  // namespace

void SauceTopping_PizzaMakingMode::Sauceimg() {
  pizza::PlayAnimation(MatDough->Parent(), "chesedough");
  WaitScratch();
}

void SauceTopping_PizzaMakingMode::WaitScratch() {
  ScratchSurface->Need<cp::ScratchReveal>().NextLayer();
}

void SauceTopping_PizzaMakingMode::PlayParticl() {
  pizza::BigStarAt(MatDough->Position());
}

void SauceTopping_PizzaMakingMode::Imgon() {
  pizza::SetImageEnabled(Layer(Paintd, 0), true);
}

void SauceTopping_PizzaMakingMode::Imgon2() {
  // `Layer` returns its handle by value; the const reference keeps that copy alive until the
  // method ends.
  const cp::Obj& cheese = Layer(Paintd, 1);
  if (auto* i = cheese->Find<cp::Image>()) {
    i->color = {1, 1, 1, 1};
  } else {
    cheese->Need<cp::SpriteRenderer>().color = {1, 1, 1, 1};
  }
}

void AnimationsCompleted_SauceTopping_PMM::belanOn() {
  auto& m = Mode();
  m.MatDough->SetActive(true);
  object().Child(0)->SetActive(false);
  m.Belan->SetActive(true);
}

void AnimationsCompleted_SauceTopping_PMM::belanOff() {
  auto& m = Mode();
  m.Belan->RemoveScript<DragDropScript_SauceTopping_PMM>();
  pizza::CutParticles(m.MatDough);
  pizza::PlayOwnTweens(m.Belan);
  pizza::PlayOwnTweens(m.DoughBowl);
}

void AnimationsCompleted_SauceTopping_PMM::OffAnimMat() {
  auto& m = Mode();
  object().Need<cp::Animator>().SetEnabled(false);
  m.Imgon();
  m.BowlHand->SetActive(true);
  HandOver(m.Spoon1);
}

void AnimationsCompleted_SauceTopping_PMM::OffAnimMat2() {
  auto& m = Mode();
  object().Need<cp::Animator>().SetEnabled(false);
  m.Imgon2();
  m.BowlHand2->SetActive(true);
  HandOver(m.Spoon2);
}

void AnimationsCompleted_SauceTopping_PMM::BowlColidr() {
  object().Need<cp::Animator>().SetEnabled(false);
}

void TrigerBeIn_SauceTopping_PMM::OnTriggerEntered(cp::Obj other) {
  // Matches the scene object's name, spelled with a double a unlike the field `Belan`; other
  // visitors are ignored.
  if (other->Name() != "Belaan") return;
  object().NeedScript<PlayResumeAnimation_SauceTopping_PMM>().SetEnabled(true);
}

void ScratchDone_PMM::OnFrame() {
  const auto& s = object().Need<cp::ScratchReveal>();
  if (!s.enabled || s.layer == toldLayer_ || s.revealed < share) return;
  // Recorded before the tween lookup, so a layer without a tween counts as told too. With `share`
  // at 0.6, layer 0 returns early at 0.5, is told at 0.7 and is skipped at 0.8 because
  // `toldLayer_` is then 0.
  toldLayer_ = s.layer;
  if (s.layer < static_cast<int>(doneTweens.size()) && !doneTweens[static_cast<size_t>(s.layer)].empty())
    object().RestartTween(doneTweens[static_cast<size_t>(s.layer)]);
}

CP_SCRIPT(SauceTopping_PizzaMakingMode);
CP_SCRIPT(AnimationsCompleted_SauceTopping_PMM);
CP_SCRIPT(TrigerBeIn_SauceTopping_PMM);
CP_SCRIPT(ScratchDone_PMM);
