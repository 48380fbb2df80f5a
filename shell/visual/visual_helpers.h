// Small scripts that keep screens lively: blinking hints and eyes, swinging and shaking buttons,
// spinning flares, a two-picture bee, the burger and pizza particle banks, random task bursts and
// a tap-to-animate prop. None holds game state. Blinks and the bee are timed routines, so they stop
// while their object is inactive; which ones start again when the object comes back differs by
// script (see each class). A script that starts its routine both on first run and on activation
// runs two side by side on its first activation.
#pragma once

#include <string>
#include <vector>

#include "platform/script.h"
#include "platform/tween.h"

// --- blinks ---------------------------------------------------------------------------------------

// Blinks a user-interface image: alpha 0 for `BlinktimeOff`, alpha 1 for `BlinktimeOn`, again.
// Starts on first run and at every activation.
class BlinkEffectCanvas : public cp::Script {
 public:
  float BlinktimeOff = 0.5f, BlinktimeOn = 0.5f;
  void OnFirstRun() override { StartRoutine(Blink()); }
  void OnActivated() override { StartRoutine(Blink()); }
  template <class B>
  static void Bind(B& b) {
    b.field("BlinktimeOff", &BlinkEffectCanvas::BlinktimeOff)
        .field("BlinktimeOn", &BlinkEffectCanvas::BlinktimeOn);
  }

 private:
  cp::Routine Blink();
};
class BlinkEffectCanvas_BurgerMaking : public BlinkEffectCanvas {};
class BlinkEffectCanvas_CakeMaking : public BlinkEffectCanvas {};
class BlinkEffectCanvas_IceCreamMaking : public BlinkEffectCanvas {};

// Blinks a sprite: alpha 0 for `EyesOn_TimeDelay`, alpha 1 for `EyesOff_TimeDelay`, again.
// Starts on first run; the cake member also at every activation.
class BlinkEffectSprite : public cp::Script {
 public:
  float EyesOn_TimeDelay = 0.2f, EyesOff_TimeDelay = 2;
  BlinkEffectSprite() = default;
  void OnFirstRun() override { StartRoutine(Blink()); }
  void OnActivated() override {
    if (restartsOnActivation_) StartRoutine(Blink());
  }
  template <class B>
  static void Bind(B& b) {
    b.field("EyesOn_TimeDelay", &BlinkEffectSprite::EyesOn_TimeDelay);
    b.field("EyesOff_TimeDelay", &BlinkEffectSprite::EyesOff_TimeDelay);
  }

 protected:
  explicit BlinkEffectSprite(bool restartsOnActivation) : restartsOnActivation_(restartsOnActivation) {}

 private:
  cp::Routine Blink();
  bool restartsOnActivation_ = false;
};
class BlinkEffectSprite_CakeMaking : public BlinkEffectSprite {
 public:
  BlinkEffectSprite_CakeMaking() : BlinkEffectSprite(true) {}
};
class BlinkEffectSprite_IceCreamMaking : public BlinkEffectSprite {};

// --- swings, shakes and spins ------------------------------------------------------------------------

// Turns by `SetDefaultValue_Z_Axis`, then swings back and forth to `RotateToValue_Z_Axis` forever
// (after `Time_Delay`, at 10 degrees a second, linear).
class ButtonEffect : public cp::Script {
 public:
  float SetDefaultValue_Z_Axis = 0, RotateToValue_Z_Axis = 10, Time_Delay = 0;
  void OnFirstRun() override;
  template <class B>
  static void Bind(B& b) {
    b.field("SetDefaultValue_Z_Axis", &ButtonEffect::SetDefaultValue_Z_Axis);
    b.field("RotateToValue_Z_Axis", &ButtonEffect::RotateToValue_Z_Axis)
        .field("Time_Delay", &ButtonEffect::Time_Delay);
  }
};
class ButtonEffect_CakeMaking : public ButtonEffect {};
class ButtonEffect_IceCreamMaking : public ButtonEffect {};

// Shakes about z (10 degrees, 0.5 s, after 1.5 s, in-out bounce, back and forth forever); starts on
// first run and at every activation.
class ShakeEffect : public cp::Script {
 public:
  void OnFirstRun() override { Shake(); }
  void OnActivated() override { Shake(); }

 private:
  void Shake();
};
class ShakeEffect_IceCreamMaking : public ShakeEffect {};
class ShakeEffect_CakeDecoration : public ShakeEffect {};

// Spins about the vertical axis at 100 degrees a second.
class Rotate : public cp::Script {
 public:
  cp::Vec3 angle;  // taken from the object when it first runs
  void OnFirstRun() override;
  void OnFrame() override;
  template <class B>
  static void Bind(B& b) {
    b.field("angle", &Rotate::angle);
  }
};

// The record that configures `Rotation`.
struct RotationVariables {
  float RotationAxisValue = 0;          // target z angle
  float Time_ToReturnNewPosition = 10;  // used as a speed, degrees per second
  cp::Ease Easetype = cp::Ease::Linear;
  cp::LoopKind Looptype = cp::LoopKind::BackAndForth;
  float RotationAxisValue_OriginalPosition = 0;  // turned by this first
  float Time_ToReturnOriginalPosition = 0;       // not used
};

namespace cp {
template <>
struct FieldCodec<RotationVariables> {
  static std::string Type() { return "record"; }
  static void Load(RotationVariables& v, const nlohmann::json& j, FieldContext& c);
  static std::string Show(const RotationVariables& v);
};
}  // namespace cp

// Turns by the record's original angle, then rotates to its target at its speed, easing and loops.
class Rotation : public cp::Script {
 public:
  ::RotationVariables RotationVariables;
  void OnFirstRun() override;
  template <class B>
  static void Bind(B& b) {
    b.field("RotationVariables", &Rotation::RotationVariables);
  }
};

// A steady clockwise spin: by -360 degrees about z at 65 degrees a second, restarting each turn.
class RotationAnim : public cp::Script {
 public:
  void OnFirstRun() override;
};

// Tumbles a light flare: every frame by 60, 30 and 12 degrees a second about three axes.
class RotateFlareHolder : public cp::Script {
 public:
  void OnFrame() override;
};
class RotateFlareHolder_F_Live : public RotateFlareHolder {};
class RotateFlareHolder_StarParticles : public RotateFlareHolder {};

// Flips between two pictures: `Image1` for `Image1_TimeDelay`, `Image2` for `Image2_TimeDelay`.
class BeeAnimationScript : public cp::Script {
 public:
  cp::SpriteId Image1, Image2;
  float Image1_TimeDelay = 0.2f, Image2_TimeDelay = 0.2f;
  void OnFirstRun() override { StartRoutine(Flap()); }
  template <class B>
  static void Bind(B& b) {
    using T = BeeAnimationScript;
    b.field("Image1", &T::Image1).field("Image2", &T::Image2);
    b.field("Image1_TimeDelay", &T::Image1_TimeDelay).field("Image2_TimeDelay", &T::Image2_TimeDelay);
  }

 private:
  cp::Routine Flap();
};

// --- particle banks of the burger and pizza kitchens ------------------------------------------------

template <class T>
class ParticlesObj : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<T>> ins;
  cp::Obj CutParticles, ObjectParticles, PlateEnd, StarEplos, OvenParticles, BigStar;
  std::vector<cp::Obj> End;

  void OnFirstRun() override { ins = static_cast<T*>(this); }
  void CutParticlesCall(cp::Obj at) { Burst(CutParticles, at); }
  void ObjectParticlesCall(cp::Obj at) { Burst(ObjectParticles, at); }
  void PlateParticlesCall(cp::Obj at) { Burst(PlateEnd, at); }
  void StarEplosParticlesCall(float x, float y, float z);
  void OvenParticlesCall();     // effects 30 and 31, the oven burst
  void EndParticlesCall();      // the end-of-dish celebration (differs by kitchen)
  void LoopEndParticlesCall();  // effect 0 looped and every end burst

  template <class B>
  static void Bind(B& b) {
    b.field("CutParticles", &ParticlesObj::CutParticles)
        .field("ObjectParticles", &ParticlesObj::ObjectParticles);
    b.field("PlateEnd", &ParticlesObj::PlateEnd).field("StarEplos", &ParticlesObj::StarEplos);
    b.field("OvenParticles", &ParticlesObj::OvenParticles).field("BigStar", &ParticlesObj::BigStar);
    b.field("End", &ParticlesObj::End);
    b.op("CutParticlesCall", &ParticlesObj::CutParticlesCall);
    b.op("ObjectParticlesCall", &ParticlesObj::ObjectParticlesCall);
    b.op("PlateParticlesCall", &ParticlesObj::PlateParticlesCall);
    b.op("OvenParticlesCall", &ParticlesObj::OvenParticlesCall);
    b.op("EndParticlesCall", &ParticlesObj::EndParticlesCall);
    b.op("LoopEndParticlesCall", &ParticlesObj::LoopEndParticlesCall);
  }

 private:
  void Burst(const cp::Obj& fx, const cp::Obj& at);  // effect 3, then the burst at `at`
};
class ParticlesObj_BurgerMaking : public ParticlesObj<ParticlesObj_BurgerMaking> {
 public:
  std::vector<cp::Obj> TaskParticles;  // not used
  template <class B>
  static void Bind(B& b) {
    ParticlesObj::Bind(b);
    b.field("TaskParticles", &ParticlesObj_BurgerMaking::TaskParticles);
  }
};
class ParticlesObj_PizzaMakingMode : public ParticlesObj<ParticlesObj_PizzaMakingMode> {};

// Each time it is shown: one random burst of `Taskparticles`, a task voice, and it hides itself
// again 1.2 seconds later.
class PLayRandomparticles_BurgerMaking : public cp::Script {
 public:
  std::vector<cp::Obj> Taskparticles;
  void OnActivated() override;
  void HideAgain();  // the timed call that hides the object
  template <class B>
  static void Bind(B& b) {
    b.field("Taskparticles", &PLayRandomparticles_BurgerMaking::Taskparticles);
    b.op("HideAgain", &PLayRandomparticles_BurgerMaking::HideAgain);
  }
};

// A prop that starts its animation at the first touch and then no longer reacts.
class MouseDownAnimPlay_BurgerMaking : public cp::Script {
 public:
  cp::Obj Animobject, indicator;
  bool haveObj = false;
  void OnPointerDown() override;
  template <class B>
  static void Bind(B& b) {
    using T = MouseDownAnimPlay_BurgerMaking;
    b.field("Animobject", &T::Animobject).field("indicator", &T::indicator).field("haveObj", &T::haveObj);
  }
};

// A painting record kept for scene data; nothing in the game uses it.
struct MultipleTexuterWorking {
  std::string SourceCard;
  float brushScale = 1;
  bool isEraseMode = false;
  std::vector<cp::Vec2> PaintedPos;
};
