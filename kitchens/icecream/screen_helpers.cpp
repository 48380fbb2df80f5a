#include "kitchens/icecream/screen_helpers.h"

#include "ads/facade/ads_handler.h"
#include "ads/facade/show_ad.h"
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
    At(c->TaskParticles, index, "TaskParticles")->Need<cp::Particles>().Play();
}

void PlayDecoreParticles(int index) {
  if (IceCream_MakingMode* c = IceCream_MakingMode::instance.get().Get())
    At(c->DecoreParticles, index, "DecoreParticles")->Need<cp::Particles>().Play();
}

void Show(const cp::Obj& o) {
  o->SetActive(true);
}

void Hide(const cp::Obj& o) {
  o->SetActive(false);
}

void SetSprite(const cp::Obj& o, const cp::SpriteId& sprite) {
  o->Need<cp::SpriteRenderer>().sprite = sprite.id;
}

void SetTint(const cp::Obj& o, cp::Color color) {
  o->Need<cp::SpriteRenderer>().color = color;
}

void SetOrder(const cp::Obj& o, int order) {
  o->Need<cp::SpriteRenderer>().order = order;
}

void SetCollider(const cp::Obj& o, bool enabled) {
  o->Need<cp::TouchArea>().enabled = enabled;
}

void SetAnimatorEnabled(const cp::Obj& o, bool enabled) {
  o->Need<cp::Animator>().SetEnabled(enabled);
}

bool NextAdGate(cp::World& world, const std::string& stepEvent) {
  if (!AdsHandler::Find(world)) return false;
  world.LogEvent(stepEvent);
  world.LogEvent("interstitial_Ad_is_Called");
  if (showAD* ad = showAD::Instance.get().Get()) ad->showInt();
  return true;
}

bool ItemUnlocked(cp::Settings& settings, const char* globalSwitch, const cp::Object& item) {
  return settings.GetInt(globalSwitch) == 1 || settings.GetInt(keys::unlockEverything) == 1 ||
         settings.GetInt(keys::ItemUnlock(item.Name())) == 1;
}

cp::Obj LockChild(const cp::Object& item) {
  return item.ChildCount() > 0 ? item.Child(0) : cp::Obj();
}

bool AskRewardedAd(cp::Script& script, const std::string& rewardOp) {
  AdsHandler* handler = AdsHandler::Find(script.world());
  if (!handler) return false;
  handler->ShowRewardedAdsBoth([&world = script.world(), self = cp::Ref<cp::Script>(&script), rewardOp] {
    if (cp::Script* s = self.Get()) world.CallOp(*s, rewardOp, {});
  });
  return true;
}

}  // namespace icecream
