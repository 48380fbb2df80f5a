/*
 * Animates scene objects in three ways: endless routines that alternate two states with waits
 * between, looping tweens started on first run or by `Shake`, and rotations applied each frame.
 * The swing in `Rotation` takes its numbers from a `RotationVariables` record, which the codec
 * here reads from JSON. The particle banks pair a sound from their own kitchen's manager with an
 * effect that is placed, activated and played. The last two scripts react to activation and to a
 * tap, and each then switches off its own trigger.
 */
#include "shell/visual/visual_helpers.h"

#include "platform/object.h"
#include "platform/world.h"
#include "shell/sound/sound_manager.h"

namespace {

// Replaces the whole colour, so any tint becomes white along with the new alpha.
void SetAlpha(cp::Color& c, float a) {
  c = {1, 1, 1, a};
}

// Shows a picture on an image or a sprite, whichever the object has.
void SetPicture(cp::Object& o, const std::string& sprite) {
  // The image wins when an object has both.
  if (auto* i = o.Find<cp::Image>())
    i->sprite = sprite;
  else
    o.Need<cp::SpriteRenderer>().sprite = sprite;
}

}  // namespace

// --- blinks ---

cp::Routine BlinkEffectCanvas::Blink() {
  for (;;) {
    // The component is looked up again after each wait, so no reference is held while the routine
    // is suspended.
    SetAlpha(object().Need<cp::Image>().color, 0);
    co_await cp::WaitSeconds{BlinktimeOff};
    SetAlpha(object().Need<cp::Image>().color, 1);
    co_await cp::WaitSeconds{BlinktimeOn};
  }
}

cp::Routine BlinkEffectSprite::Blink() {
  for (;;) {
    SetAlpha(object().Need<cp::SpriteRenderer>().color, 0);
    // `EyesOn_TimeDelay` is the time spent transparent, `EyesOff_TimeDelay` the time spent opaque.
    co_await cp::WaitSeconds{EyesOn_TimeDelay};
    SetAlpha(object().Need<cp::SpriteRenderer>().color, 1);
    co_await cp::WaitSeconds{EyesOff_TimeDelay};
  }
}

// --- swings, shakes and spins ---

void ButtonEffect::OnFirstRun() {
  // The offset is applied before the tween starts, so the swing runs between that pose and
  // `RotateToValue_Z_Axis`. Being speed based, the 10 is a rate and a wider swing takes longer.
  object().RotateBy({0, 0, SetDefaultValue_Z_Axis});
  world().tweens().Start(Self(), cp::TweenSpec::RotateTo(RotateToValue_Z_Axis, 10)
                                     .SpeedBased()
                                     .Delay(Time_Delay)
                                     .Easing(cp::Ease::Linear)
                                     .Loops(-1, cp::LoopKind::BackAndForth));
}

void ShakeEffect::Shake() {
  world().tweens().Start(Self(), cp::TweenSpec::ShakeRotation({0, 0, 10}, 0.5f)
                                     .Delay(1.5f)
                                     .Easing(cp::Ease::InOutBounce)
                                     .Loops(-1, cp::LoopKind::BackAndForth));
}

void Rotate::OnFirstRun() {
  angle = object().LocalEuler();
}

// The angle is accumulated in the script and written back whole, so a rotation set by other code
// is overwritten on the next frame. A 0.02 s frame adds 2 to y.
void Rotate::OnFrame() {
  angle.y += FrameTime() * 100;
  object().SetLocalEuler(angle);
}

void Rotation::OnFirstRun() {
  // The member has the same name as its type, so the leading `::` is needed to reach the type.
  const ::RotationVariables& r = RotationVariables;
  object().RotateBy({0, 0, r.RotationAxisValue_OriginalPosition});
  // `Time_ToReturnNewPosition` acts as a speed here, because the tween is speed based: a larger
  // value turns faster.
  world().tweens().Start(Self(), cp::TweenSpec::RotateTo(r.RotationAxisValue, r.Time_ToReturnNewPosition)
                                     .SpeedBased()
                                     .Easing(r.Easetype)
                                     .Loops(-1, r.Looptype));
}

// At a speed of 65, one turn of 360 takes about 5.5 seconds, then restarts from the same pose
// without a visible jump.
void RotationAnim::OnFirstRun() {
  world().tweens().Start(Self(), cp::TweenSpec::RotateBy({0, 0, -360}, 65)
                                     .SpeedBased()
                                     .Easing(cp::Ease::Linear)
                                     .Loops(-1, cp::LoopKind::Restart));
}

// The order y, x, z matters, as rotations about different axes do not generally commute. Scaling
// by frame time keeps the rates at 60, 30 and 12 a second at any frame rate.
void RotateFlareHolder::OnFrame() {
  float dt = FrameTime();
  object().RotateBy({0, -dt * 60, 0});
  object().RotateBy({-dt * 30, 0, 0});
  object().RotateBy({0, 0, -dt * 12});
}

namespace cp {

// Keys missing from the record leave their fields as they were. An error partway does not undo the
// fields already read.
void FieldCodec<RotationVariables>::Load(RotationVariables& v, const nlohmann::json& j, FieldContext& c) {
  if (!j.is_object()) throw FieldError("expected a RotationVariables record");
  for (auto& [key, value] : j.items()) {
    try {
      if (key == "RotationAxisValue")
        FieldCodec<float>::Load(v.RotationAxisValue, value, c);
      else if (key == "Time_ToReturnNewPosition")
        FieldCodec<float>::Load(v.Time_ToReturnNewPosition, value, c);
      else if (key == "Easetype")
        FieldCodec<Ease>::Load(v.Easetype, value, c);
      else if (key == "RotationAxisValue_OriginalPosition")
        FieldCodec<float>::Load(v.RotationAxisValue_OriginalPosition, value, c);
      else if (key == "Time_ToReturnOriginalPosition")
        FieldCodec<float>::Load(v.Time_ToReturnOriginalPosition, value, c);
      else if (key == "Looptype") {
        std::string k = value.is_string() ? value.get<std::string>() : "";
        if (k == "restart")
          v.Looptype = LoopKind::Restart;
        else if (k == "backAndForth")
          v.Looptype = LoopKind::BackAndForth;
        else if (k == "incremental")
          v.Looptype = LoopKind::Incremental;
        else
          throw FieldError("expected restart, backAndForth or incremental");
      } else {
        // A misspelt key is reported as an error instead of quietly leaving its field unchanged.
        throw FieldError("unknown key");
      }
    } catch (const FieldError& e) {
      // Puts the key in front of the message, so a bad loop kind reads "Looptype: expected
      // restart, backAndForth or incremental".
      throw FieldError(key + ": " + e.what());
    }
  }
}

// Gives a short summary of target, speed and easing, not text that `Load` could read back.
std::string FieldCodec<RotationVariables>::Show(const RotationVariables& v) {
  return "{" + FieldCodec<float>::Show(v.RotationAxisValue) + "," +
         FieldCodec<float>::Show(v.Time_ToReturnNewPosition) + "," + FieldCodec<Ease>::Show(v.Easetype) + "}";
}

}  // namespace cp

cp::Routine BeeAnimationScript::Flap() {
  for (;;) {
    SetPicture(object(), Image1.id);
    co_await cp::WaitSeconds{Image1_TimeDelay};
    SetPicture(object(), Image2.id);
    co_await cp::WaitSeconds{Image2_TimeDelay};
  }
}

// --- particle banks ---

namespace {
// Every class other than the burger one maps to the pizza manager, so a third bank needs its own
// case here.
template <class T>
using ManagerOf = std::conditional_t<std::is_same_v<T, ParticlesObj_BurgerMaking>, SoundManager_BurgerMaking,
                                     SoundManager_PizzaMakingMode>;

void Start(const cp::Obj& fx) {
  fx->SetActive(true);
  fx->Need<cp::Particles>().Play();
}
}  // namespace

// The effect is moved before it starts, so its first particles appear at `at`.
template <class T>
void ParticlesObj<T>::Burst(const cp::Obj& fx, const cp::Obj& at) {
  ManagerOf<T>::Effect(3);
  fx->SetPosition(at->Position());
  Start(fx);
}

// Successive calls share the one `StarEplos` object, so a new call moves an effect that is still
// running.
template <class T>
void ParticlesObj<T>::StarEplosParticlesCall(float x, float y, float z) {
  ManagerOf<T>::Effect(3);
  StarEplos->SetPosition({x, y, z});
  Start(StarEplos);
}

template <class T>
void ParticlesObj<T>::OvenParticlesCall() {
  ManagerOf<T>::Effect(30);
  ManagerOf<T>::Effect(31);
  Start(OvenParticles);
}

template <class T>
void ParticlesObj<T>::EndParticlesCall() {
  // Both branches use entry 0, so this check comes before any sound or effect.
  if (End.empty()) throw cp::ScriptFault("End has no entry 0");
  if constexpr (std::is_same_v<T, ParticlesObj_BurgerMaking>) {
    // Without a live voice script the sounds are skipped and the particles still play.
    if (auto* voice = RandomTasksounds_BurgerMaking::Live()) {
      voice->PlayMySound(8);
      voice->PlayMySound(35);
    }
    End[0]->template Need<cp::Particles>().Play();
  } else {
    if (auto* voice = RandomTasksounds_PizzaMakingMode::Live()) voice->PlayTaskSound();
    // This bank only activates the object, while the burger bank only plays its particles and
    // leaves activation alone.
    End[0]->SetActive(true);
  }
}

// Starts every entry of `End`, unlike `EndParticlesCall`; an empty list still starts the looped
// sound.
template <class T>
void ParticlesObj<T>::LoopEndParticlesCall() {
  ManagerOf<T>::EffectLoop(0);
  for (const cp::Obj& e : End) Start(e);
}

// The member templates are defined in this source file, so each bank must be instantiated here for
// other files to link to it.
template class ParticlesObj<ParticlesObj_BurgerMaking>;
template class ParticlesObj<ParticlesObj_PizzaMakingMode>;

void PLayRandomparticles_BurgerMaking::OnActivated() {
  // Three systems give indexes 0 to 2; an empty list is skipped because the upper bound would be
  // -1.
  if (!Taskparticles.empty())
    Taskparticles[world().RandomInt(0, static_cast<int>(Taskparticles.size()) - 1)]
        ->Need<cp::Particles>()
        .Play();
  if (auto* voice = RandomTasksounds_BurgerMaking::Live()) voice->PlayTaskSound();
  CallAfter("HideAgain", 1.2f);
}

// Once hidden, the object can be activated again, which runs `OnActivated` and makes a new random
// pick.
void PLayRandomparticles_BurgerMaking::HideAgain() {
  object().SetActive(false);
}

void MouseDownAnimPlay_BurgerMaking::OnPointerDown() {
  if (auto* m = SoundManager_BurgerMaking::Instance()) m->PlayEffect_Complete(2);
  // The tag pauses only this object's named tweens, whereas a parent called "Bowl Childs" pauses
  // every tween in the world.
  if (object().Tag() == "ForBurger")
    if (auto* named = object().Find<cp::NamedTweens>())
      for (auto& e : named->entries) world().tweens().Pause(e.live);
  if (cp::Object* parent = object().Parent().Get(); parent && parent->Name() == "Bowl Childs")
    world().tweens().PauseAll();
  if (haveObj) indicator->SetActive(false);
  Animobject->Need<cp::Animator>().SetEnabled(true);
  // Disabling the touch area keeps further taps from restarting this until something enables it
  // again.
  object().Need<cp::TouchArea>().enabled = false;
}

CP_SCRIPT(BlinkEffectCanvas_BurgerMaking);
CP_SCRIPT(BlinkEffectCanvas_CakeMaking);
CP_SCRIPT(BlinkEffectCanvas_IceCreamMaking);
CP_SCRIPT(BlinkEffectSprite);
CP_SCRIPT(BlinkEffectSprite_CakeMaking);
CP_SCRIPT(BlinkEffectSprite_IceCreamMaking);
CP_SCRIPT(ButtonEffect_CakeMaking);
CP_SCRIPT(ButtonEffect_IceCreamMaking);
CP_SCRIPT(ShakeEffect_IceCreamMaking);
CP_SCRIPT(ShakeEffect_CakeDecoration);
CP_SCRIPT(Rotate);
CP_SCRIPT(Rotation);
CP_SCRIPT(RotationAnim);
CP_SCRIPT(RotateFlareHolder_F_Live);
CP_SCRIPT(RotateFlareHolder_StarParticles);
CP_SCRIPT(BeeAnimationScript);
CP_SCRIPT(ParticlesObj_BurgerMaking);
CP_SCRIPT(ParticlesObj_PizzaMakingMode);
CP_SCRIPT(PLayRandomparticles_BurgerMaking);
CP_SCRIPT(MouseDownAnimPlay_BurgerMaking);
