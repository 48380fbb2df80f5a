// Mode 5 of the pizza kitchen: the dough ball is rolled flat with the pin (the rolling clip runs
// while the finger stays down, once the pin has reached the dough), then sauce and cheese are
// rubbed onto it with their spoons on the scratch-reveal surface, one layer each.
// `SauceTopping_PizzaMakingMode` holds the screen's objects and moves the surface on;
// `AnimationsCompleted_SauceTopping_PMM` takes the clips' events; `TrigerBeIn_SauceTopping_PMM`
// starts the rolling when the pin enters the dough's trigger zone; `ScratchDone_PMM` tells the scene
// when a layer has been rubbed on far enough.
#pragma once

#include <string>
#include <vector>

#include "kitchens/pizza/pizza_kitchen.h"

class SauceTopping_PizzaMakingMode : public PizzaModeController<SauceTopping_PizzaMakingMode> {
 public:
  cp::Obj Belan;     // the rolling pin (a drag, a tween)
  cp::Obj MatDough;  // the flattened dough; its parent has the dough's animator
  cp::Obj Spoon1, Spoon2, BowlHand, BowlHand2, DoughBowl, BeforeSauceBowl, CheseBowl;
  std::vector<cp::Obj> Paintd;  // 0: the sauce layer image, 1: the cheese layer image
  cp::Obj ScratchSurface;       // the object carrying the scratch-reveal surface over the dough
  cp::Obj NextButton_SauceTopping;

  void NextButtonClicked_SauceTopping() { pizza::NextMode(pizza::kSauce, pizza::kToppings); }
  void Sauceimg();     // the dough's "chesedough" clip, then the surface's next layer
  void WaitScratch();  // the surface moves on to its next layer
  void PlayParticl();  // the big stars over the dough
  void Imgon();        // the sauce layer image is enabled
  void Imgon2();       // the cheese layer image turns opaque white

  template <class B>
  static void Bind(B& b) {
    using T = SauceTopping_PizzaMakingMode;
    PizzaModeController::Bind(b);
    b.field("Belan", &T::Belan).field("MatDough", &T::MatDough).field("Spoon1", &T::Spoon1);
    b.field("Spoon2", &T::Spoon2).field("BowlHand", &T::BowlHand).field("BowlHand2", &T::BowlHand2);
    b.field("DoughBowl", &T::DoughBowl).field("BeforeSauceBowl", &T::BeforeSauceBowl);
    b.field("CheseBowl", &T::CheseBowl)
        .field("Paintd", &T::Paintd)
        .field("ScratchSurface", &T::ScratchSurface);
    b.field("NextButton_SauceTopping", &T::NextButton_SauceTopping);
    b.op("NextButtonClicked_SauceTopping", &T::NextButtonClicked_SauceTopping);
    b.op("Sauceimg", &T::Sauceimg).op("WaitScratch", &T::WaitScratch).op("PlayParticl", &T::PlayParticl);
    b.op("Imgon", &T::Imgon).op("Imgon2", &T::Imgon2);
  }
};

class AnimationsCompleted_SauceTopping_PMM : public PizzaAnimationEvents {
 public:
  void belanOn();      // the flat dough and the pin come out
  void belanOff();     // rolling done: the pin no longer drags; pin and bowl go
  void OffAnimMat();   // the sauce layer and its spoon are handed over
  void OffAnimMat2();  // the cheese layer and its spoon are handed over
  void BowlColidr();   // disables its own animator

  template <class B>
  static void Bind(B& b) {
    using T = AnimationsCompleted_SauceTopping_PMM;
    PizzaAnimationEvents::Bind(b);
    b.op("belanOn", &T::belanOn).op("belanOff", &T::belanOff).op("OffAnimMat", &T::OffAnimMat);
    b.op("OffAnimMat2", &T::OffAnimMat2).op("BowlColidr", &T::BowlColidr);
  }

 private:
  SauceTopping_PizzaMakingMode& Mode() const { return *SauceTopping_PizzaMakingMode::instance.get(); }
};

// On the dough's trigger zone: when the rolling pin (named "Belaan") enters it, enables the
// press-to-play script of the same object, so the rolling clip follows the finger.
class TrigerBeIn_SauceTopping_PMM : public cp::Script {
 public:
  void OnTriggerEntered(cp::Obj other) override;
};

// Watches the scratch-reveal surface of its own object: once `share` of the current layer has been
// rubbed away, restarts its tween `doneTweens`[layer] (whose calls carry the step on), once per
// layer. A layer with no entry, or an empty one, is left to the player.
class ScratchDone_PMM : public cp::Script {
 public:
  float share = 0.6f;
  std::vector<std::string> doneTweens;

  void OnFrame() override;

  template <class B>
  static void Bind(B& b) {
    b.field("share", &ScratchDone_PMM::share).field("doneTweens", &ScratchDone_PMM::doneTweens);
  }

 private:
  int toldLayer_ = -1;
};
