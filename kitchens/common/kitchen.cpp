/*
 * Helpers that the kitchen steps share: delayed tweens with an optional follow-up call, the ways
 * to ads, the enabling of category buttons and the unlock test. `PointerRelay` at the end passes
 * presses and releases on to another object's operations. The helpers keep no state of their own;
 * they work on the objects, world and settings they are given or look up.
 */
#include "kitchens/common/kitchen.h"

#include "ads/facade/ads_handler.h"
#include "ads/facade/show_ad.h"
#include "platform/settings.h"
#include "platform/world.h"
#include "shell/state/keys.h"

namespace kitchen {

namespace {

void StartTween(const cp::Obj& target, cp::TweenSpec spec, float delay, cp::Ease ease, const cp::Obj& owner,
                const std::string& then) {
  spec.Delay(delay).Easing(ease);
  // An empty name means no follow-up; otherwise the operation is called on `owner`, which need not
  // be the object being tweened.
  if (!then.empty()) spec.Then(owner, then);
  target->GetWorld().tweens().Start(target, std::move(spec));
}

}  // namespace

void RotateZ(const cp::Obj& target, float z, float time, float delay, cp::Ease ease, const cp::Obj& owner,
             const std::string& then) {
  StartTween(target, cp::TweenSpec::RotateTo(z, time), delay, ease, owner, then);
}

void ScaleXY(const cp::Obj& target, float x, float y, float time, float delay, cp::Ease ease,
             const cp::Obj& owner, const std::string& then) {
  // The target's z scale is read now, before the delay, and used as the end value, so only x and y
  // are meant to change.
  StartTween(target, cp::TweenSpec::ScaleTo({x, y, target->LocalScale().z}, time), delay, ease, owner, then);
}

void MoveLocalXY(const cp::Obj& target, float x, float y, float time, float delay, cp::Ease ease,
                 const cp::Obj& owner, const std::string& then) {
  StartTween(target, cp::TweenSpec::MoveLocalTo({x, y, target->LocalPosition().z}, time), delay, ease, owner,
             then);
}

bool HasAdsHandler(cp::World& world) {
  return AdsHandler::Find(world) != nullptr;
}

bool ShowInterstitial(cp::World&) {
  showAD* ad = showAD::Instance.get().Get();
  if (!ad) return false;
  ad->showInt();
  return true;
}

// The result tells whether an ads handler exists, not whether an interstitial was shown: the
// result of `ShowInterstitial` is dropped. Without a handler nothing is logged either.
bool AdsHandlerGate(cp::World& world, const std::string& stepEvent) {
  if (!HasAdsHandler(world)) return false;
  world.LogEvent(stepEvent);
  world.LogEvent("interstitial_Ad_is_Called");
  ShowInterstitial(world);
  return true;
}

void RewardedAd(cp::Script& script, const std::string& op) {
  AdsHandler* h = AdsHandler::Find(script.world());
  if (!h) return;
  cp::Obj self = script.Self();
  uint64_t serial = script.Serial();
  cp::World* world = &script.world();
  // The callback may run after the script is gone, so it captures the object and serial number and
  // resolves them again; if that gives null, `op` is not called.
  h->ShowRewardedAdsBoth([self, serial, world, op] {
    if (cp::Script* s = cp::ResolveScript(self, serial)) world->CallOp(*s, op, {});
  });
}

void SetCategoryUsable(cp::World& world, cp::Object& button, bool usable) {
  button.Need<cp::TouchArea>().enabled = usable;
  // The named tweens are optional, unlike the touch area. Their running tweens are paused or
  // resumed one by one along with the `enabled` flag.
  if (cp::NamedTweens* tweens = button.Find<cp::NamedTweens>()) {
    tweens->enabled = usable;
    for (auto& e : tweens->entries) {
      if (usable)
        world.tweens().Play(e.live);
      else
        world.tweens().Pause(e.live);
    }
  }
}

bool ItemUnlocked(cp::Script& script, const std::string& itemKey) {
  auto& s = script.settings();
  return s.GetInt(keys::UnlockItems) == 1 || s.GetInt(keys::unlockEverything) == 1 || s.GetInt(itemKey) == 1;
}

}  // namespace kitchen

// An object without a `TouchButton` counts as not silenced, so the relay also works on plain
// objects.
bool PointerRelay::Silenced() const {
  auto* button = object().Find<cp::TouchButton>();
  return button && !button->enabled;
}

void PointerRelay::OnPointerDown() {
  if (!onDown.empty() && !Silenced()) target->Call(onDown, 0);
}

// The button is checked again on release, so one disabled while held down sends `onDown` but not
// `onUp`.
void PointerRelay::OnPointerUp() {
  if (!onUp.empty() && !Silenced()) target->Call(onUp, 0);
}

CP_SCRIPT(PointerRelay);
