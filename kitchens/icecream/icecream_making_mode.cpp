/*
 * Sets up the ice cream kitchen's shared state and offers scene-wide actions such as loading,
 * unlocking, an interstitial and a random reward. A second script relays animation events to the
 * picker and the pouring station through their `instance` references, so those scripts must exist
 * before an event fires.
 */
#include "kitchens/icecream/icecream_making_mode.h"

#include "ads/facade/show_ad.h"
#include "kitchens/common/kitchen.h"
#include "kitchens/common/reward_draws.h"
#include "kitchens/icecream/fruit_picker.h"
#include "kitchens/icecream/mixing_mode.h"
#include "kitchens/icecream/pouring_mode.h"
#include "platform/settings.h"
#include "platform/world.h"
#include "shell/flow/loading_bar.h"
#include "shell/sound/sound_bank.h"
#include "shell/state/blackboards.h"
#include "shell/state/keys.h"

void IceCream_MakingMode::OnCreated() {
  instance = this;
}

// The blackboard outlives this object, so values from an earlier visit must be cleared. Fruit
// starts at 1, not 0, because the picker subtracts 1 to index its lists.
void IceCream_MakingMode::OnFirstRun() {
  using GM = GameManager_IceCreamMaking;
  GM::Item_1_Dragged = false;
  GM::Item_2_Dragged = false;
  GM::Item_3_Dragged = false;
  GM::Item_4_Dragged = false;
  GM::Item_5_Dragged = false;
  GM::FruitSelected_IceCreamMakng = 1;
}

void IceCream_MakingMode::StartLoadingScene(const std::string& target) {
  StartLoadingTowards<LoadingScript_IceCreamMaking>(LoadingBarObj, target);
}

void IceCream_MakingMode::UnlockEverything() {
  // Each key in the list is saved as 1, the value that the lock checks look for.
  for (const char* key : keys::UnlockEverythingKeys) settings().SetInt(key, 1);
}

void IceCream_MakingMode::Show_intersitial() {
  showAD::CallInterstitial(world());
}

void IceCream_MakingMode::PlaySoundRadomly() {
  kitchen::PlayRewardDraw<SoundController_IceCreamMaking>(world().RandomInt(1, 13), DecoreParticles);
}

CP_SCRIPT(IceCream_MakingMode);

// --- the relay -------------------------------------------------------------------------------

void AnimationCompleted_IceCreamMaking::SetEnabledFalse_FruitItemsAnimation() {
  FruitsSelection_IceCreamMaking::instance->SetEnabledFalse_FruitItemsAnimation();
}
void AnimationCompleted_IceCreamMaking::MixingAnimCompleted_PouringMode() {
  PouringMode_IceCreamMaking::instance->MixingAnimCompleted_PouringMode();
}
// The relay's name differs from the station's method, so renaming either side needs a look at this
// pair.
void AnimationCompleted_IceCreamMaking::PlaySugarPackCutAnimation_PouringMode() {
  PouringMode_IceCreamMaking::instance->PlayAnimation_SugarPackCut();
}
void AnimationCompleted_IceCreamMaking::ScissorAnimCompleted_PouringSugar() {
  PouringMode_IceCreamMaking::instance->ScissorAnimCompleted_PouringSugar();
}

CP_SCRIPT(AnimationCompleted_IceCreamMaking);
