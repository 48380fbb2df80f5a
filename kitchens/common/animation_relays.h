// What the kitchens' animation-event relays have in common. A relay is a script on an animated
// object whose operations the object's clips call by name at key frames; it forwards each to the
// screen that owns the step, or plays one sound. The ice cream and cake relays forward the same
// sounds and the same six mixing-station events, each to its own kitchen's bank and station: a
// relay class derives from these pieces and registers their operations with its own.
#pragma once

#include "shell/sound/sound_bank.h"

// The three sounds every kitchen relay plays, from the kitchen's sound bank `Bank`.
template <class Bank>
class RelaySounds {
 public:
  void PourSound() { Bank::Play(SoundList::CookingSounds, 35); }
  void ScissorSound() { Bank::Play(SoundList::CookingSounds, 40); }
  void PlayMachineSound() { Bank::Play(SoundList::CookingSounds, 30); }

  // Registers the three on the relay class T.
  template <class T, class B>
  static void BindSounds(B& b) {
    b.op("PourSound", &T::PourSound).op("ScissorSound", &T::ScissorSound);
    b.op("PlayMachineSound", &T::PlayMachineSound);
  }
};

// The mixing station's clip events, forwarded to the live `Station` of the kitchen.
template <class Station>
class MixingEvents {
 public:
  void SetActiveTrue_BrokenEgg1() { Station::instance->SetActiveTrue_BrokenEgg1(); }
  void SetActiveTrue_BrokenEgg2() { Station::instance->SetActiveTrue_BrokenEgg2(); }
  void RotateFruitBowlAgain() { Station::instance->RotateFruitBowlAgain(); }
  void FruitAnimationCompleted() { Station::instance->FruitAnimationCompleted(); }
  void SetFalse_AllSingleFruits_OBJS() { Station::instance->SetFalse_AllSingleFruits_OBJS(); }
  void FruitMixerAnimationCompleted() { Station::instance->FruitMixerAnimationCompleted(); }

  // Registers the six on the relay class T.
  template <class T, class B>
  static void BindMixingEvents(B& b) {
    b.op("SetActiveTrue_BrokenEgg1", &T::SetActiveTrue_BrokenEgg1);
    b.op("SetActiveTrue_BrokenEgg2", &T::SetActiveTrue_BrokenEgg2);
    b.op("RotateFruitBowlAgain", &T::RotateFruitBowlAgain);
    b.op("FruitAnimationCompleted", &T::FruitAnimationCompleted);
    b.op("SetFalse_AllSingleFruits_OBJS", &T::SetFalse_AllSingleFruits_OBJS);
    b.op("FruitMixerAnimationCompleted", &T::FruitMixerAnimationCompleted);
  }
};
