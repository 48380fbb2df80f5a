// Small helpers every kitchen's screens share so that their operations read as the steps they play:
// checked list entries (a missing entry is a fault naming the list), showing and hiding, touch
// areas, sorting orders, tints, animators, particles, code-built rotation, scale and move tweens
// with a completion call by name (and the controllers' tween operations built on them), and the Next-button
// ad gate of the kitchens.
#pragma once

#include <string>
#include <vector>

#include "platform/easing.h"
#include "platform/object.h"
#include "platform/script.h"

namespace kitchen {

// Entry i of a scene-supplied list; a fault naming the list when it has no such entry.
template <class T>
const T& At(const std::vector<T>& list, int i, const char* name) {
  if (i < 0 || i >= static_cast<int>(list.size()))
    throw cp::ScriptFault(std::string(name) + " has no entry " + std::to_string(i));
  return list[static_cast<size_t>(i)];
}

inline void Show(const cp::Obj& o, bool on = true) {
  o->SetActive(on);
}
inline void Hide(const cp::Obj& o) {
  o->SetActive(false);
}
inline void SetTouch(const cp::Obj& o, bool on) {
  o->Need<cp::TouchArea>().enabled = on;
}
inline void SetOrder(const cp::Obj& o, int order) {
  o->Need<cp::SpriteRenderer>().order = order;
}
inline void SetSprite(const cp::Obj& o, const cp::SpriteId& sprite) {
  o->Need<cp::SpriteRenderer>().sprite = sprite.id;
}
inline void Tint(const cp::Obj& o, cp::Color c) {
  o->Need<cp::SpriteRenderer>().color = c;
}
inline void PlayParticles(const cp::Obj& o) {
  o->Need<cp::Particles>().Play();
}
inline void StopParticles(const cp::Obj& o) {
  o->Need<cp::Particles>().Stop();
}
inline void EnableAnimator(const cp::Obj& o, bool on) {
  o->Need<cp::Animator>().SetEnabled(on);
}
// Enables the animator and plays a state from its start.
inline void PlayState(const cp::Obj& o, const std::string& state) {
  auto& a = o->Need<cp::Animator>();
  a.SetEnabled(true);
  a.Play(state, true);
}

// A rotation tween about z to `z` degrees, `time` seconds after `delay`; when it completes,
// `then` is called by name on `owner` (nothing when empty).
void RotateZ(const cp::Obj& target, float z, float time, float delay, cp::Ease ease, const cp::Obj& owner,
             const std::string& then);
// A scale tween to (x, y) in the same manner.
void ScaleXY(const cp::Obj& target, float x, float y, float time, float delay, cp::Ease ease,
             const cp::Obj& owner, const std::string& then);
// A move to the local position (x, y) in the same manner.
void MoveLocalXY(const cp::Obj& target, float x, float y, float time, float delay, cp::Ease ease,
                 const cp::Obj& owner, const std::string& then);

// The tween operations of a kitchen controller or station, script class `T`: a rotation about z
// to `rotation_At_ZAxis` degrees (or a scale to x, y), `Time` seconds after `DelayTime`; when it
// completes, `Next_Function_Calling` is called by name on the script's own object (nothing when
// empty).
template <class T>
class TweenOperations {
 public:
  void RotateObject_At_ZAxis(const cp::Obj& MyObject, float rotation_At_ZAxis, float Time, float DelayTime,
                             cp::Ease easetype, const std::string& Next_Function_Calling) {
    RotateZ(MyObject, rotation_At_ZAxis, Time, DelayTime, easetype, Owner(), Next_Function_Calling);
  }
  void ScaleObject(const cp::Obj& MyObject, float Scale_At_XAxis, float Scale_At_YAxis, float Time,
                   float DelayTime, cp::Ease easetype, const std::string& Next_Function_Calling) {
    ScaleXY(MyObject, Scale_At_XAxis, Scale_At_YAxis, Time, DelayTime, easetype, Owner(),
            Next_Function_Calling);
  }

 private:
  cp::Obj Owner() const { return static_cast<const T&>(*this).Self(); }
};

// A decoration category button usable or not: its touch area, and its idle animation (its named
// tweens), paused while it is greyed out.
void SetCategoryUsable(cp::World& world, cp::Object& button, bool usable);

// The tap-to-eat screens' captions: `text` shows and plays its "ShowText".
inline void ShowText(const cp::Obj& text) {
  Show(text);
  text->RestartTween("ShowText");
}
// The eat-again offer: once `bites` bites are on the food and at least `index`, `eatAgainText`
// shows, once a series (the class-wide flag `shown`).
template <class Flag>
void OfferEatAgain(size_t bites, int index, Flag& shown, const cp::Obj& eatAgainText) {
  if (static_cast<int>(bites) >= index && !shown) {
    ShowText(eatAgainText);
    shown = true;
  }
}
// Eating again: the series' bites go, the offer hides and can come again after `index` new bites.
template <class Flag>
void EatAgain(std::vector<cp::Obj>& bites, Flag& shown, const cp::Obj& eatAgainText) {
  for (const cp::Obj& bite : bites)
    if (bite) bite->Destroy();
  bites.clear();
  Hide(eatAgainText);
  shown = false;
}

// The lock icon of a picker item: its first child, if it has one.
inline cp::Obj LockChild(const cp::Object& item) {
  return item.ChildCount() > 0 ? item.Child(0) : cp::Obj();
}

// The kitchens' Next gate: when an AdsHandler is present in the loaded scenes, logs `stepEvent`,
// then "interstitial_Ad_is_Called", then asks the showAD singleton for an interstitial.
// Returns whether a handler was found.
bool AdsHandlerGate(cp::World& world, const std::string& stepEvent);
// Whether an AdsHandler is present in the loaded scenes.
bool HasAdsHandler(cp::World& world);
// Asks the showAD singleton for an interstitial when it exists; returns whether it does.
bool ShowInterstitial(cp::World& world);
// A rewarded ad (video or rewarded interstitial, alternating) whose reward calls `op` on
// `script` if it still exists; does nothing without an AdsHandler.
void RewardedAd(cp::Script& script, const std::string& op);
// Whether the global unlock switches or the item's own key (value 1) unlock an item.
bool ItemUnlocked(cp::Script& script, const std::string& itemKey);

}  // namespace kitchen

// Calls an operation by name on `target` when the pointer goes down on this object, and another
// when it is released: press-and-hold controls such as the beater machine's body, and taps on
// world-space buttons whose handler lives on a screen's root. A disabled touch button on the same
// object silences it, so code that switches a button off switches its relay off too.
class PointerRelay : public cp::Script {
 public:
  cp::Obj target;
  std::string onDown, onUp;  // operations of `target`; empty: nothing
  void OnPointerDown() override;
  void OnPointerUp() override;
  template <class B>
  static void Bind(B& b) {
    b.field("target", &PointerRelay::target)
        .field("onDown", &PointerRelay::onDown)
        .field("onUp", &PointerRelay::onUp);
  }

 private:
  bool Silenced() const;
};
