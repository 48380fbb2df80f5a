/*
 * Holds the burger controller's behaviour and the row of data and callbacks that fits this kitchen
 * into the shared vegetable-cutting code. The row reaches the controller, knife, sounds and
 * particles through lookups made when a callback runs, so it stays usable when a reload replaces
 * those objects. OnFirstRun publishes the controller and clears the progress counters, which has
 * to happen before clip events use either. The remaining operations deal with stove sounds, the
 * loading object and ads.
 */
#include "kitchens/burger/burger_make.h"

#include "ads/facade/show_ad.h"
#include "kitchens/burger/burger_taps.h"
#include "platform/object.h"
#include "platform/world.h"
#include "shell/flow/level_complete_popup.h"
#include "shell/sound/sound_manager.h"
#include "shell/visual/visual_helpers.h"

namespace burger {

namespace {

ParticlesObj_BurgerMaking* Particles() {
  return ParticlesObj_BurgerMaking::ins.get().Get();
}

}  // namespace

// The check comes before the sound, so without particles there is silence too. The position is set
// before the object is shown, so that the burst doesn't appear at its previous place.
void CutBurstAt(cp::Vec3 at) {
  auto* p = Particles();
  if (!p || !p->CutParticles) return;
  SoundManager_BurgerMaking::Effect(3);
  p->CutParticles->SetPosition(at);
  p->CutParticles->SetActive(true);
  p->CutParticles->Need<cp::Particles>().Play();
}

const vegetables::Member& Cutting() {
  using C = BurgerMake_BurgerMaking;
  // Built on the first call and shared by all callers, so the returned reference stays valid.
  // Designated initialisers must follow the order in which Member declares its fields.
  static const vegetables::Member kRow{
      .PlateCount = &C::PlateCount,
      .DotedCount = &C::DotedCount,
      .cut = {&C::TomCut, &C::OniCut, &C::CocumCut, &C::CapsiCut},
      .controller = []() -> VegetableBoard* { return C::ins.get().Get(); },
      .knife = []() -> VegetableKnife* { return AnimBurgKnifesPlay_BurgerMaking::ins.get().Get(); },
      .effect = [](int i) { SoundManager_BurgerMaking::Effect(i); },
      .effectUnlessSounding =
          [](int i) {
            if (auto* m = SoundManager_BurgerMaking::Instance()) m->PlayEffect_Complete(i);
          },
      .cutBurst =
          [](const cp::Obj& at) {
            if (auto* p = Particles()) p->CutParticlesCall(at);
          },
      .objectBurst =
          [](const cp::Obj& at) {
            if (auto* p = Particles()) p->ObjectParticlesCall(at);
          },
      .starBurst =
          [](cp::Vec3 at) {
            if (auto* p = Particles()) p->StarEplosParticlesCall(at.x, at.y, at.z);
          },
      .board = {vegetables::Tomato, vegetables::Onion, vegetables::Cocumber, vegetables::Capsicum},
      .cuts = {3, 4, 3, 3},
      .burstOnBoardFirst = false,
      .starBeforeKnife = true,
      .particlesAtCut = false,
      .allCutBoardX = 2309,
  };
  return kRow;
}

}  // namespace burger

void BurgerMake_BurgerMaking::OnFirstRun() {
  ins = this;
  EatCount = 0;
  // These counters belong to the class and outlive a controller. Left alone, a BurgirCount of 3
  // would make the reloaded kitchen's first BurgerItemsOn start at EndPlates[3].
  for (auto* counter :
       {&DotedCount, &TomCut, &OniCut, &CocumCut, &CapsiCut, &PlateCount, &BurgirCount, &BurgirParticCount})
    *counter = 0;
}

void BurgerMake_BurgerMaking::OnFrame() {
  if (vibrateshake) world().device().Vibrate();
}

void BurgerMake_BurgerMaking::OnCuttingDone() {
  Blackimg2->SetActive(true);
}

void BurgerMake_BurgerMaking::StartLoadingScene(const std::string& target) {
  Loadinghome->SetActive(true);
  // The target travels through the class-wide Instance and not through Loadinghome, so the two
  // must belong to the same loading screen.
  ForLoading_BurgerMaking::Instance->Lvlname = target;
}

cp::Obj BurgerMake_BurgerMaking::ModeScreen(int i) const {
  // Negative values are refused before the cast below, which would turn -1 into a huge index.
  if (i < 0 || i >= static_cast<int>(ALL_Modes.size()))
    throw cp::ScriptFault("ALL_Modes has no entry " + std::to_string(i));
  return ALL_Modes[static_cast<size_t>(i)];
}

void BurgerMake_BurgerMaking::playsound() {
  SoundManager_BurgerMaking::Effect(4);
}

void BurgerMake_BurgerMaking::ovenoff() {
  SoundManager_BurgerMaking::EffectStop(30);
  SoundManager_BurgerMaking::EffectStop(31);
  // The two sounds stop even when there is no particle bank or no OvenParticles.
  if (auto* p = burger::Particles(); p && p->OvenParticles) p->OvenParticles->SetActive(false);
}

void BurgerMake_BurgerMaking::ObjectInsound() {
  if (auto* voice = RandomTasksounds_BurgerMaking::Live()) voice->PlayItemSound();
}

void BurgerMake_BurgerMaking::AskInterstitial(const char* stepEvent) {
  showAD* ad = showAD::Instance.get().Get();
  // Without an ad object the step isn't logged either, so both events are recorded only when an ad
  // is really asked for.
  if (!ad) return;
  LogEvent(stepEvent);
  LogEvent("interstitial_Ad_is_Called");
  ad->showInt();
}

// The three Next handlers differ only in the event they log; none of them changes the mode screen.
void BurgerMake_BurgerMaking::NextButtonCliced_StoveMode() {
  AskInterstitial("BurgerMaking_StoveMode");
}
void BurgerMake_BurgerMaking::NextButtonCliced_VegetableMode() {
  AskInterstitial("BurgerMaking_VegetableMode");
}
void BurgerMake_BurgerMaking::NextButtonCliced_BurgerDecorationMode() {
  AskInterstitial("BurgerMaking_BurgerDecorationMode");
}

CP_SCRIPT(BurgerMake_BurgerMaking);
