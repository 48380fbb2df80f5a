// The cake steps' clip events that the kitchen's relay `AnimationCompleted_CakeMaking` forwards:
// the end of the pouring on the shapes step, the knife animation's beats on the cutting step, the
// end of the cream animation and the spreading animation's two events on the topping step. The relay derives
// from this and registers these with its own.
#pragma once

#include "kitchens/cake/cream_mode.h"
#include "kitchens/cake/cutting_mode.h"
#include "kitchens/cake/shapes_mode.h"
#include "kitchens/cake/topping_mode.h"

class CakeStepEvents {
 public:
  void MixingAnimCompleted_ShapeMode() { ShapesMode_CakeMaking::instance->MixingAnimCompleted_ShapeMode(); }
  void Animate_BakedCake_1() { CuttingMode_CakeMaking::instance->Animate_BakedCake_1(); }
  void Animate_BakedCake_2() { CuttingMode_CakeMaking::instance->Animate_BakedCake_2(); }
  void KnifeAnimationCompleted() { CuttingMode_CakeMaking::instance->KnifeAnimationCompleted(); }
  void AnimateBakedCakeDown_CakeCuttingMode() { CuttingMode_CakeMaking::instance->AnimateBakedCake_Down(); }
  void AnimateBakedCakeUP_CakeCuttingMode() { CuttingMode_CakeMaking::instance->AnimateBakedCake_UP(); }
  void CreamAnimationCompleted_CakeCreamMode() {
    CreamMode_CakeMaking::instance->CreamAnimationCompleted_CakeCreamMode();
  }

  // The spreading animation's events, bound in the scene through the relay on the palette knife.
  void ColorOff_ToppingAnimations() { ToppingMode_CakeMaking::instance->ColorOff_ToppingAnimations(); }
  void PlayFinalParticles() { ToppingMode_CakeMaking::instance->PlayFinalParticles(); }

  // Registers the nine on the relay class T.
  template <class T, class B>
  static void BindStepEvents(B& b) {
    b.op("MixingAnimCompleted_ShapeMode", &T::MixingAnimCompleted_ShapeMode);
    b.op("Animate_BakedCake_1", &T::Animate_BakedCake_1);
    b.op("Animate_BakedCake_2", &T::Animate_BakedCake_2);
    b.op("KnifeAnimationCompleted", &T::KnifeAnimationCompleted);
    b.op("AnimateBakedCakeDown_CakeCuttingMode", &T::AnimateBakedCakeDown_CakeCuttingMode);
    b.op("AnimateBakedCakeUP_CakeCuttingMode", &T::AnimateBakedCakeUP_CakeCuttingMode);
    b.op("CreamAnimationCompleted_CakeCreamMode", &T::CreamAnimationCompleted_CakeCreamMode);
    b.op("ColorOff_ToppingAnimations", &T::ColorOff_ToppingAnimations);
    b.op("PlayFinalParticles", &T::PlayFinalParticles);
  }
};
