// Small steps that the ice cream screens repeat: sounds of the kitchen's bank, particles of the
// controller's banks, sprites, tints, sorting orders and touch areas of scene objects, the
// Next-button ad gate and the picker unlock test. Each throws ScriptFault (reported, the game
// goes on) when the scene lacks what it needs, naming the list and the entry.
#pragma once

#include <string>
#include <vector>

#include "platform/components.h"
#include "platform/script.h"
#include "shell/sound/sound_bank.h"

namespace icecream {

// Plays or stops entry `index` of a list of the kitchen's sound bank (nothing without a bank).
void PlaySound(SoundList list, int index);
void StopSound(SoundList list, int index);

// Plays entry `index` of the controller's `TaskParticles` or `DecoreParticles` (nothing without
// a controller).
void PlayTaskParticles(int index);
void PlayDecoreParticles(int index);

// Entry `index` of a scene-supplied list; a fault naming the list when it is out of range.
template <class T>
const T& At(const std::vector<T>& list, int index, const char* listName) {
  if (index < 0 || index >= static_cast<int>(list.size()))
    throw cp::ScriptFault(std::string(listName) + " has no entry " + std::to_string(index));
  return list[static_cast<size_t>(index)];
}

void Show(const cp::Obj& o);
void Hide(const cp::Obj& o);
void SetSprite(const cp::Obj& o, const cp::SpriteId& sprite);
void SetTint(const cp::Obj& o, cp::Color color);
void SetOrder(const cp::Obj& o, int order);        // sorting order of the object's sprite
void SetCollider(const cp::Obj& o, bool enabled);  // its 2D box touch area on or off
void SetAnimatorEnabled(const cp::Obj& o, bool enabled);

// The Next-button gate of the kitchen: with an ad handler among the loaded scenes, logs
// `stepEvent` and "interstitial_Ad_is_Called" and asks the showAD singleton for an interstitial.
// Returns whether a handler was found.
bool NextAdGate(cp::World& world, const std::string& stepEvent);

// Whether a picker item is unlocked: one of the two global switches, or 1 stored under the
// item's own object name.
bool ItemUnlocked(cp::Settings& settings, const char* globalSwitch, const cp::Object& item);

// The lock icon of a picker item: its first child, if it has one.
cp::Obj LockChild(const cp::Object& item);

// Asks the ad handler for a rewarded ad whose reward runs operation `rewardOp` of `script`
// (while the script still exists). Returns false when there is no handler.
bool AskRewardedAd(cp::Script& script, const std::string& rewardOp);

}  // namespace icecream
