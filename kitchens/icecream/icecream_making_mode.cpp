#include "kitchens/icecream/icecream_making_mode.h"

#include <array>

#include "ads/facade/show_ad.h"
#include "kitchens/common/kitchen.h"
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
  for (const char* key : keys::UnlockEverythingKeys) settings().SetInt(key, 1);
}

void IceCream_MakingMode::Show_intersitial() {
  showAD::CallInterstitial(world());
}

namespace {

// What each draw of the decoration reward plays: one or two sounds and one decoration burst.
struct RewardDraw {
  std::array<SoundCue, 2> sounds;
  int soundCount;
  int particle;
};
constexpr std::array<RewardDraw, 13> kRewardDraws = {{
    {{{{SoundList::VoiceSounds, 11}, {SoundList::ParticlesSounds, 7}}}, 2, 0},  // 1
    {{{{SoundList::OtherzSounds, 23}}}, 1, 1},                                  // 2
    {{{{SoundList::VoiceSounds, 10}, {SoundList::TaskSounds, 9}}}, 2, 2},       // 3
    {{{{SoundList::TaskSounds, 1}}}, 1, 3},                                     // 4
    {{{{SoundList::OtherzSounds, 20}}}, 1, 4},                                  // 5
    {{{{SoundList::VoiceSounds, 2}, {SoundList::OtherzSounds, 37}}}, 2, 5},     // 6
    {{{{SoundList::VoiceSounds, 19}, {SoundList::OtherzSounds, 37}}}, 2, 5},    // 7
    {{{{SoundList::OtherzSounds, 17}, {SoundList::OtherzSounds, 37}}}, 2, 5},   // 8
    {{{{SoundList::OtherzSounds, 30}, {SoundList::OtherzSounds, 37}}}, 2, 5},   // 9
    {{{{SoundList::TaskSounds, 1}, {SoundList::OtherzSounds, 37}}}, 2, 5},      // 10
    {{{{SoundList::OtherzSounds, 37}, {SoundList::VoiceSounds, 5}}}, 2, 5},     // 11
    {{{{SoundList::OtherzSounds, 20}}}, 1, 4},                                  // 12, as 5
    {{{{SoundList::TaskSounds, 1}}}, 1, 3},                                     // 13, as 4
}};

}  // namespace

void IceCream_MakingMode::PlaySoundRadomly() {
  const RewardDraw& draw = kRewardDraws[static_cast<size_t>(world().RandomInt(1, 13) - 1)];
  for (int i = 0; i < draw.soundCount; ++i)
    SoundController_IceCreamMaking::Play(draw.sounds[static_cast<size_t>(i)]);
  kitchen::PlayParticles(kitchen::At(DecoreParticles, draw.particle, "DecoreParticles"));
}

CP_SCRIPT(IceCream_MakingMode);

// --- the relay -------------------------------------------------------------------------------

void AnimationCompleted_IceCreamMaking::SetEnabledFalse_FruitItemsAnimation() {
  FruitsSelection_IceCreamMaking::instance->SetEnabledFalse_FruitItemsAnimation();
}
void AnimationCompleted_IceCreamMaking::MixingAnimCompleted_PouringMode() {
  PouringMode_IceCreamMaking::instance->MixingAnimCompleted_PouringMode();
}
void AnimationCompleted_IceCreamMaking::PlaySugarPackCutAnimation_PouringMode() {
  PouringMode_IceCreamMaking::instance->PlayAnimation_SugarPackCut();
}
void AnimationCompleted_IceCreamMaking::ScissorAnimCompleted_PouringSugar() {
  PouringMode_IceCreamMaking::instance->ScissorAnimCompleted_PouringSugar();
}

CP_SCRIPT(AnimationCompleted_IceCreamMaking);
