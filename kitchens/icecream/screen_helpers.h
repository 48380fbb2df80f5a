// What the cone machine, decoration and wire screens add to the kitchen helpers (kitchen.h): the
// kitchen's sound bank by list and index, the controller's task particles, local moves with a
// completion call, and the per-item pickers' lock icon and unlock test. Each throws ScriptFault
// (reported, the game goes on) when the scene lacks what it needs, naming the list and the entry.
#pragma once

#include <string>

#include "platform/easing.h"
#include "platform/script.h"
#include "shell/sound/sound_bank.h"

namespace icecream {

// Plays or stops entry `index` of a list of the kitchen's sound bank (nothing without a bank).
void PlaySound(SoundList list, int index);
void StopSound(SoundList list, int index);

// Plays entry `index` of the controller's `TaskParticles` (nothing without a controller).
void PlayTaskParticles(int index);

// A move of `target` to the local position (x, y), `time` seconds after `delay`; when it
// completes, `then` is called by name on `owner` (nothing when empty).
void MoveLocalXY(const cp::Obj& target, float x, float y, float time, float delay, cp::Ease ease,
                 const cp::Obj& owner, const std::string& then);

// Whether a decoration topping is unlocked: "IceCreamToppings_unlock", "unlockEverything", or 1
// stored under the button's own object name.
bool ToppingUnlocked(cp::Script& button);

// The lock icon of a picker item: its first child, if it has one.
cp::Obj LockChild(const cp::Object& item);

}  // namespace icecream
