// Small helpers the shop screens share, so that their operations read as the steps they play:
// checked list entries (a missing entry is a fault naming the list), showing and hiding, sorting
// orders, touch areas, animator states, texts, the shake of a trolley, the shop sounds (the
// `SoundController` bank by list and index, the shop voices with their captions) and the ad gates
// of the Next and Skip buttons.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kitchens/common/kitchen.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/script.h"
#include "shell/sound/sound_bank.h"

namespace shop {

// Checked list entries, showing and hiding and sorting orders are the kitchens' helpers.
using kitchen::At;
using kitchen::Hide;
using kitchen::SetOrder;
using kitchen::Show;

inline int Order(const cp::Obj& o) {
  return o->Need<cp::SpriteRenderer>().order;
}
// Sorting order of child `i`: its sprite's, or its sorting group's when it has no sprite.
void SetChildOrder(const cp::Obj& o, int i, int order);
int ChildOrder(const cp::Obj& o, int i);
// Enables the animator and plays a state from its start.
void PlayState(const cp::Obj& o, const std::string& state);
void SetText(const cp::Obj& o, const std::string& text);
// Whether `p` lies strictly inside the world box of `zone`'s sprite on both axes.
bool StrictlyInside(const cp::Obj& zone, cp::Vec3 p);
// Removes a drag script and the box touch area of its object (it can be neither dragged nor
// touch a trigger again).
void RemoveDragAndTouch(cp::Script& drag);
// Enables or disables a button: a user-interface button's interactable flag, or a world
// button's touch area.
void SetButtonEnabled(const cp::Obj& o, bool on);

// Shakes the rotation about the depth axis by `degrees` over `seconds` after `delay`, linear.
void ShakeZ(const cp::Obj& o, float degrees, float seconds, float delay);
// Plays a particle effect on the object.
void PlayParticles(const cp::Obj& o);
void Vibrate(cp::Script& s);

// A sound of the `SoundController` bank; nothing when the run has no bank.
inline void Bank(SoundList list, int index) {
  SoundController::Play(list, index);
}
// Entry `index` of `ShoppingSoundManager.ShoppingSounds`; nothing without a manager.
void ShopSound(int index);
// Caption `index` of `ShoppingSound_TextManager.ShoppingSounds_Text`; nothing without one.
void Caption(int index);

// The Next gate of the shop screens: with an `AdsHandler` in the loaded scenes, logs `stepEvent`
// and "interstitial_Ad_is_Called" and asks showAD for an interstitial. Whether it passed.
bool NextGate(cp::Script& s, const std::string& stepEvent);
// The Skip gate: with an `AdsHandler`, logs `stepEvent` and asks for a rewarded ad whose reward
// calls `op` on `s` (if it still exists). Without a handler nothing happens.
void SkipGate(cp::Script& s, const std::string& stepEvent, const std::string& op);

// The random feedback of the shop screens: draws 1 to 8 and plays that draw's sounds; `afterDraw`
// (when set) runs with the draw, so screens add their character's animation to some draws.
void PlaySoundsRandomly(cp::Script& s, const std::function<void(int)>& afterDraw = {});

// Enables the animator on the character's first child and plays `state` from its start.
void PlayCharacterState(const cp::Obj& character, const std::string& state);

}  // namespace shop
