/*
 * Turns the oven clips' events into sounds, tweens and button offers, and marks bites on the
 * served pizza. The event handlers find the screen's objects through the controller's class-wide
 * instance, while the bite script uses only its own template and its record of bitten cells.
 */
#include "kitchens/pizza/oven_mode.h"

#include <cmath>

#include "platform/world.h"

using pizza::Effect;

namespace {
constexpr int kOvenBeep = 4, kClockTick = 14, kOvenDoor = 28, kBaking = 35, kBite = 37;

// A button comes on with its hint (child 0).
void OfferButton(const cp::Obj& button) {
  pizza::EnableButton(button);
  button->Child(0)->SetActive(true);
}
}  // namespace

void OvenMode_PizzaMakingMode::OvenDoor() {
  Effect(kOvenDoor);
}
void OvenMode_PizzaMakingMode::playsound() {
  Effect(kOvenBeep);
}
void OvenMode_PizzaMakingMode::ClockOn() {
  pizza::EffectLoop(kClockTick);
}
void OvenMode_PizzaMakingMode::Clockoff() {
  pizza::EffectStop(kClockTick);
}

void AnimationsCompleted_OvenMode_PMM::OnOvnBtn() {
  OfferButton(Mode().OvenBtn);
}

void AnimationsCompleted_OvenMode_PMM::OnOvnBtn2() {
  auto& m = Mode();
  Effect(kBaking);
  m.PizzaParticl->SetActive(true);
  OfferButton(m.OvenBtn2);
  pizza::PlayOwnTweens(m.Clock);
}

void AnimationsCompleted_OvenMode_PMM::OvnOut() {
  auto& m = Mode();
  pizza::CutParticles(m.PizzaBefore->Child(0));
  pizza::PlayOwnTweens(m.Oven);
}

void AnimationsCompleted_OvenMode_PMM::EndPizaOn() {
  auto& m = Mode();
  m.EndRomal->Child(0)->SetActive(true);
  object().Child(0)->SetActive(false);
  pizza::PlayOwnTweens(m.PizzaBefore);
}

void Eat_PizzaMaking::OnPointerDown() {
  Effect(kBite);
  world().device().Vibrate();
  cp::Vec3 at = world().camera().ScreenToWorld(world().input().Position());
  at.z = 0;
  // The scale's sign is dropped so a mirrored template still gives a positive radius; a zero
  // radius falls back to a cell of 0.1, which avoids dividing by zero below.
  float radius = BiteMark->Need<cp::SpriteMask>().radius * std::abs(BiteMark->LossyScale().x);
  float cell = radius > 0 ? radius / 4 : 0.1f;
  // Floor keeps the cells on either side of zero apart: a radius of 0.5 gives a cell of 0.125, so
  // x = 0.3 falls in 2 and x = -0.05 in -1, where truncation would give 0.
  std::pair<int, int> key{static_cast<int>(std::floor(at.x / cell)),
                          static_cast<int>(std::floor(at.y / cell))};
  // A repeat in the same cell stops here, after its sound and vibration.
  if (!bitten_.insert(key).second) return;
  cp::Obj bite = world().Copy(BiteMark, Self());
  bite->SetPosition(at);
  bite->SetEuler({0, 0, 0});
  bite->SetActive(true);  // a copy keeps the hidden template's own flag
}

CP_SCRIPT(OvenMode_PizzaMakingMode);
CP_SCRIPT(AnimationsCompleted_OvenMode_PMM);
CP_SCRIPT(Eat_PizzaMaking);
