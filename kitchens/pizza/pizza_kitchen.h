// What the pizza kitchen's scripts share ("PizzaMakingMode"): the scene's manager with the list of
// its eight mode screens, the pizza sound manager's effects and particle bank reached by number,
// the Next hand-over of the kitchen modes, and the base pieces of the mode controllers and of the
// animation-event handler libraries. A missing sound manager, particle bank or voice player makes
// its call do nothing; a missing list entry is a fault naming the list.
#pragma once

#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/script.h"

// The scene's manager: the mode screens in chain order; hides a medium banner left on screen.
class PizzaMakingMode_Manager : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<PizzaMakingMode_Manager>> ins;
  std::vector<cp::Obj> PizzaMakingModes;  // the eight mode screens, in chain order

  void OnFirstRun() override;

  template <class B>
  static void Bind(B& b) {
    b.field("PizzaMakingModes", &PizzaMakingMode_Manager::PizzaMakingModes);
  }
};

namespace pizza {

// Mode screen indices of `PizzaMakingModes`.
enum Mode { kDough = 0, kStoveChoice, kStove, kKnifeChoice, kCutting, kSauce, kToppings, kOven };
inline constexpr int kNoMode = -1;

// Pizza sound manager effects.
void Effect(int i);                // a one-shot
void EffectUnlessSounding(int i);  // a one-shot unless its source already plays
void EffectLoop(int i);            // loops unless it already sounds
void EffectStop(int i);
void ItemSound();  // a random item voice line

// Particle bursts of the pizza particle bank; each plays effect 3 first.
void CutParticles(const cp::Obj& at);
void CutParticlesAt(cp::Vec3 at);
void ObjectParticles(const cp::Obj& at);
void StarBurst(cp::Vec3 at);
// The bank's big star particles shown and played where they are, or moved to `at` first.
void BigStar();
void BigStarAt(cp::Vec3 at);

// Mode screen `mode` of the manager's list.
cp::Obj ModeScreen(int mode);
// The kitchen modes' Next: stops every pizza effect, clicks, hides mode `hide`, shows the loading
// bar towards mode `next` (none for kNoMode) and asks the showAD singleton for an interstitial.
void NextMode(int hide, int next);

// Plays every tween of the object's tween component; a fault when it has none.
void PlayOwnTweens(const cp::Obj& o);
// Pauses every tween of the object's tween component (none: nothing).
void PauseOwnTweens(const cp::Obj& o);
// Enables or disables the object's picture: its image, sprite or scratch-reveal surface.
void SetImageEnabled(const cp::Obj& o, bool on);
// Enables or disables the object's touch: its box touch area, else its image's touchability.
void SetCollider(const cp::Obj& o, bool on);
// Makes a button tappable: its interface button, touch button or touch area, whichever it has.
void EnableButton(const cp::Obj& o);
// Enables the animator and plays `state` (carrying on when it is already the current state).
void PlayAnimation(const cp::Obj& o, const std::string& state);

}  // namespace pizza

// Base of the mode controllers: the class-wide `instance`, set when created, and the item voice.
template <class T>
class PizzaModeController : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<T>> instance;
  void OnCreated() override { instance = static_cast<T*>(this); }
  void ObjectInsound() { pizza::ItemSound(); }

  template <class B>
  static void Bind(B& b) {
    b.op("ObjectInsound", &PizzaModeController::ObjectInsound);
  }
};

// Base of the animation-event handler libraries: events every library answers.
class PizzaAnimationEvents : public cp::Script {
 public:
  void DestGameobj() { object().Destroy(); }
  // Disables its own animator and plays its own tweens.
  void tweenPlay();
  // Moves itself to the first place among its siblings (drawn behind them).
  void SetFirstChild();

  template <class B>
  static void Bind(B& b) {
    b.op("DestGameobj", &PizzaAnimationEvents::DestGameobj);
  }
};
