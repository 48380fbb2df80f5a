/*
 * Turns the steps of a shop screen into calls on components, tweens, sound managers and ads. The
 * helpers keep no state of their own and work on the object or script passed in. Both ad gates
 * start by looking for an AdsHandler: NextGate answers its caller at once, while SkipGate returns
 * nothing and continues later, when the reward callback calls an operation by name.
 */
#include "shops/common/shop_kit.h"

#include "ads/facade/ads_handler.h"
#include "ads/facade/show_ad.h"
#include "platform/animation.h"
#include "platform/components.h"
#include "platform/device.h"
#include "platform/tween.h"
#include "platform/world.h"
#include "shops/common/shop_sounds.h"

namespace shop {

namespace {

cp::Obj ChildAt(const cp::Obj& o, int i) {
  return o->Child(i);  // a fault naming the object when it has no such child
}

}  // namespace

void SetChildOrder(const cp::Obj& o, int i, int order) {
  cp::Obj c = ChildAt(o, i);
  // The sprite takes precedence: on a child with both a sprite and a sorting group, only the
  // sprite's order changes. ChildOrder looks in the same sequence, so it reads back what was set
  // here.
  if (auto* s = c->Find<cp::SpriteRenderer>())
    s->order = order;
  else
    c->Need<cp::SortingGroup>().order = order;
}

int ChildOrder(const cp::Obj& o, int i) {
  cp::Obj c = ChildAt(o, i);
  if (auto* s = c->Find<cp::SpriteRenderer>()) return s->order;
  return c->Need<cp::SortingGroup>().order;
}

void PlayState(const cp::Obj& o, const std::string& state) {
  auto& a = o->Need<cp::Animator>();
  a.SetEnabled(true);
  a.Play(state, true);
}

void SetText(const cp::Obj& o, const std::string& text) {
  o->Need<cp::Text>().text = text;
}

bool StrictlyInside(const cp::Obj& zone, cp::Vec3 p) {
  return zone->SpriteBounds().StrictlyContains2D(p);
}

void RemoveDragAndTouch(cp::Script& drag) {
  // The object is fetched before anything is removed, because both removals go through it and the
  // second one removes the script it came from.
  cp::Object& o = drag.object();
  o.Remove<cp::TouchArea>();
  o.RemoveScript(&drag);
}

void SetButtonEnabled(const cp::Obj& o, bool on) {
  if (auto* b = o->Find<cp::UiButton>())
    b->interactable = on;
  else
    o->Need<cp::TouchArea>().enabled = on;
}

void ShakeZ(const cp::Obj& o, float degrees, float seconds, float delay) {
  cp::TweenSpec spec = cp::TweenSpec::ShakeRotation({0, 0, degrees}, seconds);
  spec.Delay(delay).Easing(cp::Ease::Linear);
  o->GetWorld().tweens().Start(o, std::move(spec));
}

void PlayParticles(const cp::Obj& o) {
  o->Need<cp::Particles>().Play();
}

void Vibrate(cp::Script& s) {
  s.world().device().Vibrate();
}

void ShopSound(int index) {
  ShoppingSoundManager::Play(index);
}

void Caption(int index) {
  ShoppingSound_TextManager::Show(index);
}

bool NextGate(cp::Script& s, const std::string& stepEvent) {
  if (!AdsHandler::Find(s.world())) return false;
  s.LogEvent(stepEvent);
  s.LogEvent("interstitial_Ad_is_Called");
  // The result depends on the AdsHandler alone. Without a showAD instance no ad is requested, yet
  // both events are already logged and the gate still returns true.
  if (showAD* ad = showAD::Instance.get().Get()) ad->showInt();
  return true;
}

void SkipGate(cp::Script& s, const std::string& stepEvent, const std::string& op) {
  AdsHandler* h = AdsHandler::Find(s.world());
  if (!h) return;
  s.LogEvent(stepEvent);
  // The reward can arrive after the script is gone, so the callback keeps the object and serial
  // instead of a reference to s, and calls op only if ResolveScript still finds the script.
  cp::Obj self = s.Self();
  uint64_t serial = s.Serial();
  cp::World* world = &s.world();
  h->ShowRewardedAdsBoth([self, serial, world, op] {
    if (cp::Script* live = cp::ResolveScript(self, serial)) world->CallOp(*live, op, {});
  });
}

void PlaySoundsRandomly(cp::Script& s, const std::function<void(int)>& afterDraw) {
  struct Draw {
    SoundCue first, second;
  };
  // An index of -1 marks a draw without a second sound; the check before the second Play relies on
  // it being negative.
  constexpr SoundCue kNone{SoundList::GameSounds, -1};
  constexpr Draw kDraws[8] = {
      {{SoundList::ParticlesSounds, 0}, {SoundList::VoiceSounds, 2}},
      {{SoundList::ParticlesSounds, 1}, {SoundList::VoiceSounds, 3}},
      {{SoundList::ParticlesSounds, 2}, {SoundList::VoiceSounds, 6}},
      {{SoundList::TaskSounds, 2}, {SoundList::VoiceSounds, 9}},
      {{SoundList::TaskSounds, 0}, {SoundList::VoiceSounds, 14}},
      {{SoundList::TaskSounds, 2}, kNone},
      {{SoundList::TaskSounds, 6}, kNone},
      {{SoundList::TaskSounds, 7}, kNone},
  };
  // Draws count from 1 and the table from 0: draw 4 reads kDraws[3] and plays TaskSounds 2, then
  // VoiceSounds 9. Draw 6 starts with the same task sound, so afterDraw gets the draw number,
  // which tells them apart.
  int draw = s.world().RandomInt(1, 8);
  const Draw& d = kDraws[draw - 1];
  SoundController::Play(d.first);
  if (d.second.index >= 0) SoundController::Play(d.second);
  if (afterDraw) afterDraw(draw);
}

void PlayCharacterState(const cp::Obj& character, const std::string& state) {
  PlayState(character->Child(0), state);
}

}  // namespace shop
