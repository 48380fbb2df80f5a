// The cake kitchen's member of the fruit-cutting screen (kitchens/icecream/fruit_cutting.h), its
// fruit buttons, the per-fruit pieces script and the kitchen's relay. The chosen fruit and the
// knife guard live on the cake blackboard.
#pragma once

#include "kitchens/cake/mixing_mode.h"
#include "kitchens/cake/step_events.h"
#include "kitchens/common/animation_relays.h"
#include "kitchens/icecream/fruit_cutting.h"
#include "shell/sound/sound_bank.h"

class FruitsCutting_CakeMaking : public FruitsCuttingScreen<FruitsCutting_CakeMaking> {};
extern template class FruitsCuttingScreen<FruitsCutting_CakeMaking>;  // in fruit_cutting.cpp
class FruitCuttingScript : public FruitCuttingScript_IceCreamMaking {};
class ItemSelection_FruitsCutting : public FruitCuttingButton<FruitsCutting_CakeMaking> {};

// The cake kitchen's relay also serves its mixing station and its later steps.
class AnimationCompleted_CakeMaking : public FruitCuttingRelay<FruitsCutting_CakeMaking, SoundController>,
                                      public MixingEvents<MixingMode_CakeMaking>,
                                      public CakeStepEvents {
 public:
  template <class B>
  static void Bind(B& b) {
    FruitCuttingRelay::Bind(b);
    BindMixingEvents<AnimationCompleted_CakeMaking>(b);
    BindStepEvents<AnimationCompleted_CakeMaking>(b);
  }
};
