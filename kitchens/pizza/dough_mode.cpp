/*
 * Answers the dough clips' events: handlers switch on what was poured, start and stop the pouring
 * sounds, and play a container's exit clip. They keep no state and reach the scene objects through
 * the controller's class-wide instance, so the controller must exist before a clip fires. A looped
 * sound started by one event runs until a later event stops it.
 */
#include "kitchens/pizza/dough_mode.h"

#include "platform/world.h"
#include "shell/drag/canvas_drag.h"

using pizza::Effect;
using pizza::EffectLoop;
using pizza::EffectStop;

namespace {
constexpr int kWaterPour = 22, kFlourPour = 24, kOilPour = 32, kSalt = 33, kKneadHum = 38;
}  // namespace

void MakingDough_PizzaMakingMode::StopBlender() {
  EffectStop(kKneadHum);
}

void AnimationsCompleted_MakingDough_PMM::onFlour() {
  EffectLoop(kFlourPour);
  Mode().Flourinbol->SetActive(true);
}

void AnimationsCompleted_MakingDough_PMM::FlourobjOut() {
  pizza::ObjectParticles(Self());
  EffectStop(kFlourPour);
  pizza::PlayAnimation(Mode().Flour, "florout");
}

void AnimationsCompleted_MakingDough_PMM::onOil() {
  // A one-shot, unlike the flour and water loops, so it can end by itself before OilobjOut stops
  // it.
  Effect(kOilPour);
  Mode().Oil->SetActive(true);
}

void AnimationsCompleted_MakingDough_PMM::OilobjOut() {
  pizza::ObjectParticles(Self());
  EffectStop(kOilPour);
  pizza::PlayAnimation(Mode().OilJar, "jarOut");
}

void AnimationsCompleted_MakingDough_PMM::Waterbowl() {
  EffectLoop(kWaterPour);
  Mode().waterBowl->SetActive(true);
}

void AnimationsCompleted_MakingDough_PMM::WaterobjOut() {
  EffectStop(kWaterPour);
  pizza::ObjectParticles(Self());
  // A flour loop still running ends here too, along with the water.
  EffectStop(kFlourPour);
  pizza::PlayAnimation(Mode().WaterJug, "watrout");
}

void AnimationsCompleted_MakingDough_PMM::OnSaltBotl() {
  Mode().Salt->SetActive(true);
}

void AnimationsCompleted_MakingDough_PMM::Saltbowl() {
  Mode().saltBowl->SetActive(true);
}

void AnimationsCompleted_MakingDough_PMM::SaltSoundOn() {
  Effect(kSalt);
}

void AnimationsCompleted_MakingDough_PMM::MixtureOff() {
  const cp::Obj& mixture = Mode().Mixture;
  // Drag and touch go before the tween starts, so a finger still down cannot pull against it.
  mixture->RemoveScript<DragDropScript_MakingDough_PMM>();
  pizza::SetCollider(mixture->Parent(), false);
  pizza::PlayOwnTweens(mixture);
}

void AnimationsCompleted_MakingDough_PMM::EndBg1() {
  pizza::CutParticlesAt({0.193f, 0.433f, 0});
}

CP_SCRIPT(MakingDough_PizzaMakingMode);
CP_SCRIPT(AnimationsCompleted_MakingDough_PMM);
