// The pizza kitchen's tap scripts, which start clips when the pointer goes down on their object,
// and its press-to-play scripts, which let a clip run only while a finger is on the screen.
// Each kind is one body with thin named classes, one per screen that uses it:
// - enable-animator taps (`AnimatorTap`): enable `Animobject`'s animator, which plays its default
//   clip, and then stop taking touches;
// - play-named-state taps (`AnimationStateTap`): play `AnimName` on `Animobject`; they stay
//   touchable unless tagged "endPlate";
// - press-to-play (`PressToPlay`): every animator of `animatorCone` runs at speed 1 while the
//   pointer is down anywhere and stops (speed 0) when it is lifted, so kneading and rolling follow
//   the finger.
#pragma once

#include <string>
#include <vector>

#include "platform/script.h"

class AnimatorTap : public cp::Script {
 public:
  cp::Obj Animobject, indicator;
  bool haveObj = false;  // hide `indicator` at the tap

  void OnPointerDown() override;

  template <class B>
  static void Bind(B& b) {
    b.field("Animobject", &AnimatorTap::Animobject).field("indicator", &AnimatorTap::indicator);
    b.field("haveObj", &AnimatorTap::haveObj);
  }
};
class PlayAnimations_MakingDough_PMM : public AnimatorTap {};
class PlayAnimations_StoveMode_PMM : public AnimatorTap {};
class PlayAnimations_SauceTopping_PMM : public AnimatorTap {};
class PlayAnimations_VegetableTopping_PMM : public AnimatorTap {};
class PlayAnimations2_OvenMode_PMM : public AnimatorTap {};
class PlayAnimationsVegetables_VegetableCutting_PMM : public AnimatorTap {};

class AnimationStateTap : public cp::Script {
 public:
  cp::Obj Animobject, indicator;
  bool haveObj = false;
  std::string AnimName;  // the state played on `Animobject`

  void OnPointerDown() override;

  template <class B>
  static void Bind(B& b) {
    b.field("Animobject", &AnimationStateTap::Animobject).field("indicator", &AnimationStateTap::indicator);
    b.field("haveObj", &AnimationStateTap::haveObj).field("AnimName", &AnimationStateTap::AnimName);
  }
};
class PlayAnimations_OvenMode_PMM : public AnimationStateTap {};
class PlayAnimations_VegetableCutting_PMM : public AnimationStateTap {};

class PressToPlay : public cp::Script {
 public:
  std::vector<cp::Obj> animatorCone;  // the animators that follow the finger
  std::vector<std::string> AnimName;  // their states, one per animator

  void OnFirstRun() override;  // disables itself unless both lists are set and of one length
  // A finger already down when the script is switched on (the pin dragged onto the dough) counts
  // as a press, so the clip follows it without a second touch.
  void OnActivated() override;
  void OnFrame() override;

  template <class B>
  static void Bind(B& b) {
    b.field("animatorCone", &PressToPlay::animatorCone).field("AnimName", &PressToPlay::AnimName);
  }

 private:
  void SetSpeed(float speed, bool enable);
};
class PlayResumeAnimation_MakingDough_PMM : public PressToPlay {};
class PlayResumeAnimation_SauceTopping_PMM : public PressToPlay {};
