// What the ice cream kitchen's cone machine, decoration and wire screens add to the kitchen
// helpers (kitchens/common/kitchen.h): the kitchen's sound bank by list and index, the
// controller's task particles, and the decoration pickers' unlock test. Each throws ScriptFault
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

// Whether a decoration topping is unlocked: "IceCreamToppings_unlock", "unlockEverything", or 1
// stored under the button's own object name.
bool ToppingUnlocked(cp::Script& button);

}  // namespace icecream
