/*
 * Thin wrappers that let the ice cream screens play sounds and particles and test unlocks without
 * handling the controllers themselves. They keep no state and look up the controller or settings
 * at each call.
 */
#include "kitchens/icecream/screen_helpers.h"

#include "kitchens/common/kitchen.h"
#include "kitchens/icecream/icecream_making_mode.h"
#include "platform/object.h"
#include "platform/settings.h"
#include "platform/world.h"
#include "shell/state/keys.h"

namespace icecream {

void PlaySound(SoundList list, int index) {
  SoundController_IceCreamMaking::Play(list, index);
}

void StopSound(SoundList list, int index) {
  SoundController_IceCreamMaking::Stop(SoundCue{list, index});
}

void PlayTaskParticles(int index) {
  if (IceCream_MakingMode* c = IceCream_MakingMode::instance.get().Get())
    kitchen::PlayParticles(kitchen::At(c->TaskParticles, index, "TaskParticles"));
}

bool ToppingUnlocked(cp::Script& button) {
  // Only a stored 1 unlocks: any other number under all three keys leaves the topping locked.
  cp::Settings& s = button.settings();
  return s.GetInt(keys::IceCreamToppings_unlock) == 1 || s.GetInt(keys::unlockEverything) == 1 ||
         s.GetInt(keys::ItemUnlock(button.object().Name())) == 1;
}

}  // namespace icecream
