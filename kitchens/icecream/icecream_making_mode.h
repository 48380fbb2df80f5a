// `IceCream_MakingMode`: the controller of the ice cream kitchen ("03_IceCreamMaking"). It stores
// itself in `instance` when created and holds what the kitchen's screens share: the mode screens,
// the loading bar, the level-complete popup, particle banks and the sprite lists of the chosen
// tools. Its class-wide ints are the tool numbers (from 1) chosen on the selection screens.
#pragma once

#include <string>
#include <vector>

#include "kitchens/common/animation_relays.h"
#include "kitchens/common/kitchen.h"
#include "kitchens/icecream/mixing_mode.h"
#include "platform/script.h"
#include "shell/flow/scene_controller.h"
#include "shell/sound/sound_bank.h"

class IceCream_MakingMode : public cp::Script,
                            public SceneController,
                            public kitchen::TweenOperations<IceCream_MakingMode> {
 public:
  static inline cp::ClassWide<cp::Ref<IceCream_MakingMode>> instance;  // the live controller
  static inline cp::ClassWide<int> CurrentBowlSelected_IceCream{0};
  static inline cp::ClassWide<int> CurrentFreezerSelected_IceCream{0};
  static inline cp::ClassWide<int> CurrentBeaterSelected_IceCream{0};

  cp::Obj MixingMode;                    // root of the mixing screen
  cp::Obj FreezingMode;                  // root of the freezing screen
  cp::Obj PouringMode;                   // root of the cone machine screen
  cp::Obj DecorationMode;                // root of the decoration screen
  cp::Obj WireConnectionMode;            // root of the wire puzzle
  cp::Obj LoadingBarObj;                 // the kitchen's loading bar (LoadingScript_IceCreamMaking)
  cp::Obj LevelCompletepopup;            // the level-complete popup
  std::vector<cp::Obj> TaskParticles;    // step-completion effects
  std::vector<cp::Obj> DecoreParticles;  // decoration effects
  std::vector<cp::SpriteId> IceCreamBowl_Sprites, IceCreamBowlFront_Sprites;
  std::vector<cp::SpriteId> IceCreamFreezer_Sprites, IceCreamFreezerDoor_Sprites;
  std::vector<cp::SpriteId> IceCreamBeater_Sprites;

  void OnCreated() override;   // becomes `instance`
  void OnFirstRun() override;  // scene start: clears the drop flags and the chosen fruit
  void StartLoadingScene(const std::string& target) override;  // through `LoadingBarObj`

  // The decoration reward: draws 1 to 13 and plays that draw's sounds and one decoration burst.
  void PlaySoundRadomly();
  // Writes 1 under the eighteen global unlock keys, in order; screens opened later see them.
  void UnlockEverything();
  // With the showAD singleton: logs "interstitial_Ad_is_Called" and asks for an interstitial.
  void Show_intersitial();

  template <class B>
  static void Bind(B& b) {
    using T = IceCream_MakingMode;
    b.classField("CurrentBowlSelected_IceCream", &CurrentBowlSelected_IceCream);
    b.classField("CurrentFreezerSelected_IceCream", &CurrentFreezerSelected_IceCream);
    b.classField("CurrentBeaterSelected_IceCream", &CurrentBeaterSelected_IceCream);
    b.field("MixingMode", &T::MixingMode).field("FreezingMode", &T::FreezingMode);
    b.field("PouringMode", &T::PouringMode).field("DecorationMode", &T::DecorationMode);
    b.field("WireConnectionMode", &T::WireConnectionMode).field("LoadingBarObj", &T::LoadingBarObj);
    b.field("LevelCompletepopup", &T::LevelCompletepopup);
    b.field("TaskParticles", &T::TaskParticles).field("DecoreParticles", &T::DecoreParticles);
    b.field("IceCreamBowl_Sprites", &T::IceCreamBowl_Sprites);
    b.field("IceCreamBowlFront_Sprites", &T::IceCreamBowlFront_Sprites);
    b.field("IceCreamFreezer_Sprites", &T::IceCreamFreezer_Sprites);
    b.field("IceCreamFreezerDoor_Sprites", &T::IceCreamFreezerDoor_Sprites);
    b.field("IceCreamBeater_Sprites", &T::IceCreamBeater_Sprites);
    b.op("PlaySoundRadomly", &T::PlaySoundRadomly);
    b.op("UnlockEverything", &T::UnlockEverything).op("Show_intersitial", &T::Show_intersitial);
  }
};

// The kitchen's animation-event relay: clips call its operations by name at key frames; each
// forwards to the screen that owns the step or plays one sound.
class AnimationCompleted_IceCreamMaking : public cp::Script,
                                          public RelaySounds<SoundController_IceCreamMaking>,
                                          public MixingEvents<MixingMode_IceCreamMaking> {
 public:
  void SetEnabledFalse_FruitItemsAnimation();
  void MixingAnimCompleted_PouringMode();
  void PlaySugarPackCutAnimation_PouringMode();
  void ScissorAnimCompleted_PouringSugar();

  template <class B>
  static void Bind(B& b) {
    using T = AnimationCompleted_IceCreamMaking;
    BindSounds<T>(b);
    BindMixingEvents<T>(b);
    b.op("SetEnabledFalse_FruitItemsAnimation", &T::SetEnabledFalse_FruitItemsAnimation);
    b.op("MixingAnimCompleted_PouringMode", &T::MixingAnimCompleted_PouringMode);
    b.op("PlaySugarPackCutAnimation_PouringMode", &T::PlaySugarPackCutAnimation_PouringMode);
    b.op("ScissorAnimCompleted_PouringSugar", &T::ScissorAnimCompleted_PouringSugar);
  }
};
