/*
 * Carries out the pizza kitchen's shared operations on sound, particles, screens, tweens and
 * buttons. Sounds and bursts are skipped when their manager or bank is absent, whereas a missing
 * component or list entry that an operation depends on raises a script fault. The manager
 * publishes itself on its first run, so ModeScreen and NextMode can be used only after that.
 */
#include "kitchens/pizza/pizza_kitchen.h"

#include <optional>
#include <set>

#include "ads/facade/ads_handler.h"
#include "ads/facade/show_ad.h"
#include "kitchens/pizza/ui_manager.h"
#include "platform/world.h"
#include "shell/flow/loading_bar.h"
#include "shell/sound/sound_manager.h"
#include "shell/visual/visual_helpers.h"

namespace {

constexpr int kClick = 5;
constexpr int kParticleSound = 3;

using Sound = SoundManager_PizzaMakingMode;
using Bank = ParticlesObj_PizzaMakingMode;

// Moves a particle effect of the bank to `at` (when given), shows it and plays it, after the
// particle sound.
void Burst(cp::Obj Bank::*effect, std::optional<cp::Vec3> at) {
  // Without a bank there is no sound either; with one, the sound has already been requested when a
  // missing effect faults.
  Bank* bank = Bank::ins.get().Get();
  if (!bank) return;
  Sound::Effect(kParticleSound);
  const cp::Obj& fx = bank->*effect;
  if (!fx) throw cp::ScriptFault("the pizza particle bank has no such effect");
  // Placed before it is played, so no particle of this burst starts at the previous spot.
  if (at) fx->SetPosition(*at);
  fx->SetActive(true);
  fx->Need<cp::Particles>().Play();
}

}  // namespace

void PizzaMakingMode_Manager::OnFirstRun() {
  ins = this;
  if (AdsHandler* h = AdsHandler::Find(world())) h->HideMediumBannerEvent();
}

namespace pizza {

void Effect(int i) {
  Sound::Effect(i);
}
void EffectUnlessSounding(int i) {
  if (Sound* m = Sound::Instance()) m->PlayEffect_Complete(i);
}
void EffectLoop(int i) {
  Sound::EffectLoop(i);
}
void EffectStop(int i) {
  Sound::EffectStop(i);
}
void ItemSound() {
  if (auto* voice = RandomTasksounds_PizzaMakingMode::Live()) voice->PlayItemSound();
}

void CutParticles(const cp::Obj& at) {
  CutParticlesAt(at->Position());
}
void CutParticlesAt(cp::Vec3 at) {
  Burst(&Bank::CutParticles, at);
}
void ObjectParticles(const cp::Obj& at) {
  Burst(&Bank::ObjectParticles, at->Position());
}
void StarBurst(cp::Vec3 at) {
  Burst(&Bank::StarEplos, at);
}
void BigStar() {
  Burst(&Bank::BigStar, std::nullopt);
}
void BigStarAt(cp::Vec3 at) {
  Burst(&Bank::BigStar, at);
}

cp::Obj ModeScreen(int mode) {
  PizzaMakingMode_Manager* m = PizzaMakingMode_Manager::ins.get().Get();
  if (!m) throw cp::ScriptFault("no PizzaMakingMode_Manager in the scene");
  // This also rejects kNoMode, which is -1; with eight screens the valid range is 0 to 7.
  if (mode < 0 || mode >= static_cast<int>(m->PizzaMakingModes.size()))
    throw cp::ScriptFault("PizzaMakingModes has no entry " + std::to_string(mode));
  return m->PizzaMakingModes[static_cast<size_t>(mode)];
}

void NextMode(int hide, int next) {
  // Stopping comes before the click, which would otherwise be cut off with the rest.
  if (Sound* m = Sound::Instance()) m->StopAllSounds();
  Sound::Effect(kClick);
  ModeScreen(hide)->SetActive(false);
  // With kNoMode the loading bar is left alone, but the ad request below still happens.
  if (next != kNoMode) {
    cp::Obj loading = UIManager_PizzaMakingMode::instance->LoadingOBJ;
    loading->SetActive(true);
    loading->NeedScript<LoadingBar>().Active_NextObject = ModeScreen(next);
  }
  if (showAD* ad = showAD::Instance.get().Get()) ad->showInt();
}

void PlayOwnTweens(const cp::Obj& o) {
  auto* named = o->Find<cp::NamedTweens>();
  if (!named || named->entries.empty()) throw cp::ScriptFault("object '" + o->Path() + "' has no tween");
  // Entries can share an id, so the set asks for each id once: entries "in", "in" and "out" lead
  // to two calls.
  std::set<std::string> ids;
  for (const auto& e : named->entries) ids.insert(e.id);
  for (const std::string& id : ids) o->PlayTween(id);
}

void PauseOwnTweens(const cp::Obj& o) {
  if (auto* named = o->Find<cp::NamedTweens>())
    for (auto& e : named->entries) o->GetWorld().tweens().Pause(e.live);
}

void SetImageEnabled(const cp::Obj& o, bool on) {
  bool any = false;
  // The comma expression yields true after the assignment, so `any` records that a picture was
  // found even when `on` is false.
  if (auto* i = o->Find<cp::Image>()) any = (i->enabled = on, true);
  if (auto* s = o->Find<cp::SpriteRenderer>()) any = (s->enabled = on, true);
  if (auto* sc = o->Find<cp::ScratchReveal>()) any = (sc->enabled = on, true);
  if (!any) throw cp::ScriptFault("object '" + o->Path() + "' has no picture");
}

void SetCollider(const cp::Obj& o, bool on) {
  // The touch area wins: when an object has both, its image's touchability stays as it was.
  if (auto* t = o->Find<cp::TouchArea>()) {
    t->enabled = on;
  } else if (auto* i = o->Find<cp::Image>()) {
    i->touchable = on;
  } else {
    throw cp::ScriptFault("object '" + o->Path() + "' has no touch area");
  }
}

void EnableButton(const cp::Obj& o) {
  bool any = false;
  // Unlike SetCollider, this switches on every kind it finds, not just the first.
  if (auto* b = o->Find<cp::UiButton>()) any = (b->enabled = b->interactable = true);
  if (auto* b = o->Find<cp::TouchButton>()) any = (b->enabled = true);
  if (auto* t = o->Find<cp::TouchArea>()) any = (t->enabled = true);
  if (!any) throw cp::ScriptFault("object '" + o->Path() + "' has no button");
}

void PlayAnimation(const cp::Obj& o, const std::string& state) {
  auto& a = o->Need<cp::Animator>();
  // tweenPlay leaves the animator disabled, so it has to be enabled again before a state can play.
  a.SetEnabled(true);
  a.Play(state);
}

}  // namespace pizza

void PizzaAnimationEvents::tweenPlay() {
  // The animator goes off first so that clip and tween do not both drive the object.
  object().Need<cp::Animator>().SetEnabled(false);
  pizza::PlayOwnTweens(Self());
}

void PizzaAnimationEvents::SetFirstChild() {
  object().SetAsFirstSibling();
}

CP_SCRIPT(PizzaMakingMode_Manager);
