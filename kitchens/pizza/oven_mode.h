// Mode 7 of the pizza kitchen, the oven: the oven button opens the door and slides the pizza in
// behind the clock; the baking glows and sounds while the clock runs, the second button takes the
// baked pizza out, and it is shown on the serving cloth. Its Next hides the oven and starts no
// loading bar: the eating screen is shown by the scene. `Eat_PizzaMaking` is the served pizza.
#pragma once

#include <set>
#include <utility>

#include "kitchens/pizza/pizza_kitchen.h"

class OvenMode_PizzaMakingMode : public PizzaModeController<OvenMode_PizzaMakingMode> {
 public:
  cp::Obj Oven;               // with a tween
  cp::Obj OvenBtn, OvenBtn2;  // child 0 of each is its hint
  cp::Obj PizzaBefore;        // the pizza going in: animator, tween; child 0 is its picture
  cp::Obj Clock;              // the timer dial, with a tween
  cp::Obj EndRomal;           // the serving cloth; child 0 is the served pizza
  cp::Obj PizzaParticl, NextButton_OvenMode;

  void NextButtonClicked_OvenMode() { pizza::NextMode(pizza::kOven, pizza::kNoMode); }
  void OvenDoor();
  void playsound();
  void ClockOn();   // the clock's ticking loop
  void Clockoff();  // stops the ticking
  void PizzaOut() { pizza::PlayAnimation(PizzaBefore, "pizaout"); }
  void Pizzabaked() { pizza::PlayAnimation(PizzaBefore, "pizabaked"); }

  template <class B>
  static void Bind(B& b) {
    using T = OvenMode_PizzaMakingMode;
    PizzaModeController::Bind(b);
    b.field("Oven", &T::Oven).field("OvenBtn", &T::OvenBtn).field("OvenBtn2", &T::OvenBtn2);
    b.field("PizzaBefore", &T::PizzaBefore).field("Clock", &T::Clock).field("EndRomal", &T::EndRomal);
    b.field("PizzaParticl", &T::PizzaParticl).field("NextButton_OvenMode", &T::NextButton_OvenMode);
    b.op("NextButtonClicked_OvenMode", &T::NextButtonClicked_OvenMode);
    b.op("OvenDoor", &T::OvenDoor).op("playsound", &T::playsound).op("ClockOn", &T::ClockOn);
    b.op("Clockoff", &T::Clockoff).op("PizzaOut", &T::PizzaOut).op("Pizzabaked", &T::Pizzabaked);
  }
};

class AnimationsCompleted_OvenMode_PMM : public PizzaAnimationEvents {
 public:
  void OnOvnBtn();   // the oven button becomes tappable
  void OnOvnBtn2();  // baking: its sound and glow, the second button, the clock's tween
  void OvnOut();     // the pizza comes out; the oven goes
  void EndPizaOn();  // the pizza is on the serving cloth

  template <class B>
  static void Bind(B& b) {
    using T = AnimationsCompleted_OvenMode_PMM;
    PizzaAnimationEvents::Bind(b);
    b.op("OnOvnBtn", &T::OnOvnBtn).op("OnOvnBtn2", &T::OnOvnBtn2).op("OvnOut", &T::OvnOut);
    b.op("EndPizaOn", &T::EndPizaOn);
  }

 private:
  OvenMode_PizzaMakingMode& Mode() const { return *OvenMode_PizzaMakingMode::instance.get(); }
};

// The served pizza: every press bites it where the finger is (a crunch, a buzz and a copy of the
// bite-mark template placed under the pizza at that point). It takes any number of bites; a bite
// whose centre falls within a quarter of the bite's radius of an earlier one changes nothing that
// can be seen and leaves no new mark, so endless tapping neither grows the scene nor slows it.
class Eat_PizzaMaking : public cp::Script {
 public:
  cp::Obj BiteMark;  // template of one bite mark (a mask)

  void OnPointerDown() override;

  template <class B>
  static void Bind(B& b) {
    b.field("BiteMark", &Eat_PizzaMaking::BiteMark);
  }

 private:
  std::set<std::pair<int, int>> bitten_;  // cells of a quarter radius that hold a bite's centre
};
