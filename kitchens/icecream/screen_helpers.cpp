#include "kitchens/icecream/screen_helpers.h"

#include "kitchens/icecream/icecream_making_mode.h"
#include "kitchens/icecream/kitchen.h"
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

void MoveLocalXY(const cp::Obj& target, float x, float y, float time, float delay, cp::Ease ease,
                 const cp::Obj& owner, const std::string& then) {
  cp::TweenSpec spec = cp::TweenSpec::MoveLocalTo({x, y, target->LocalPosition().z}, time);
  spec.Delay(delay).Easing(ease);
  if (!then.empty()) spec.Then(owner, then);
  target->GetWorld().tweens().Start(target, std::move(spec));
}

bool ToppingUnlocked(cp::Script& button) {
  cp::Settings& s = button.settings();
  return s.GetInt(keys::IceCreamToppings_unlock) == 1 || s.GetInt(keys::unlockEverything) == 1 ||
         s.GetInt(keys::ItemUnlock(button.object().Name())) == 1;
}

cp::Obj LockChild(const cp::Object& item) {
  return item.ChildCount() > 0 ? item.Child(0) : cp::Obj();
}

}  // namespace icecream
