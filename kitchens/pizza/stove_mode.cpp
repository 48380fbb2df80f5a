/*
 * Handlers that the clips call to swap objects, burst stars and run the sounds of the stove
 * screen. Three loops are started in one handler and stopped in another: `stovesound` starts the
 * burner and `OilPanOn` the frying, both ended by `StopStovesound`, while the sauce pour runs from
 * `KtchpPanOn` to `KtchpBotelOut`. A loop's start and stop must use the same constant.
 */
#include "kitchens/pizza/stove_mode.h"

#include "platform/world.h"

using pizza::Effect;
using pizza::EffectLoop;
using pizza::EffectStop;

namespace {
constexpr int kWhoosh = 18, kBurner = 30, kFrying = 31, kOilPour = 32, kSalt = 33, kSaucePour = 34;
constexpr cp::Vec3 kStarAt{3.47f, 1.35f, 0};
}  // namespace

void StoveMode_PizzaMakingMode::ObjectInsound_2() {
  Effect(kWhoosh);
  pizza::ItemSound();
}

void StoveMode_PizzaMakingMode::stovesound() {
  EffectLoop(kBurner);
}

void StoveMode_PizzaMakingMode::StopStovesound() {
  EffectStop(kBurner);
  EffectStop(kFrying);
}

void AnimationsCompleted_StoveMode_PMM::ChangePanPrent() {
  auto& m = Mode();
  m.Pan->SetActive(false);
  m.PanOut->SetActive(true);
  pizza::PlayOwnTweens(m.StoveBtn->Parent());
}

void AnimationsCompleted_StoveMode_PMM::PlayExplosionStar() {
  pizza::StarBurst(kStarAt);
}

void AnimationsCompleted_StoveMode_PMM::KtchpBotelOut() {
  pizza::StarBurst(kStarAt);
  EffectStop(kSaucePour);
  pizza::PlayAnimation(Mode().KtchpBotel, "ktchout");
}

void AnimationsCompleted_StoveMode_PMM::ButtonOn() {
  pizza::CutParticlesAt({3.5f, 1.4f, 0});
  const cp::Obj& button = Mode().StoveBtn;
  pizza::EnableButton(button);
  button->Child(0)->SetActive(true);
}

void AnimationsCompleted_StoveMode_PMM::OilPanOn() {
  Effect(kOilPour);
  EffectLoop(kFrying);
  Mode().OilPan->SetActive(true);
}

void AnimationsCompleted_StoveMode_PMM::KtchpPanOn() {
  Mode().KtchpPan->SetActive(true);
  EffectLoop(kSaucePour);
}

void AnimationsCompleted_StoveMode_PMM::SaltOn() {
  Mode().salt->SetActive(true);
}

void AnimationsCompleted_StoveMode_PMM::OnSaltsPan() {
  auto& m = Mode();
  // A reference, so the increment below advances the class-wide count and not a local copy.
  int& count = StoveMode_PizzaMakingMode::SaltsCount;
  // With three entries in `Salts`, counts 0, 1 and 2 each show a pinch; a fourth call finds 3 >= 3
  // and throws, leaving the count at 3.
  if (count < 0 || count >= static_cast<int>(m.Salts.size()))
    throw cp::ScriptFault("Salts has no entry " + std::to_string(count));
  m.Salts[static_cast<size_t>(count)]->SetActive(true);
  ++count;
}

void AnimationsCompleted_StoveMode_PMM::SaltSoundOn() {
  Effect(kSalt);
}

void AnimationsCompleted_StoveMode_PMM::PanBack() {
  const cp::Obj& pan = Mode().PanOut;
  // The animator goes off before the tweens start, so that clip and tween do not both drive the
  // pan.
  pan->Need<cp::Animator>().SetEnabled(false);
  pizza::PlayOwnTweens(pan);
}

void AnimationsCompleted_StoveMode_PMM::SaucePlay() {
  pizza::SetImageEnabled(object().Child(0), false);
  Mode().SauceBowl->Need<cp::Animator>().SetEnabled(true);
}

CP_SCRIPT(StoveMode_PizzaMakingMode);
CP_SCRIPT(AnimationsCompleted_StoveMode_PMM);
