// Mode 0 of the pizza kitchen, the dough: flour, oil, water and salt are tapped into the bowl (each
// tap starts the item's clip, whose events pour it and take the container away), then the mixture
// is kneaded while the finger stays down, and Next goes on through the loading bar to the stove
// choice. `MakingDough_PizzaMakingMode` holds the screen's objects; the clips call the handlers of
// `AnimationsCompleted_MakingDough_PMM` by name.
#pragma once

#include "kitchens/pizza/pizza_kitchen.h"

class MakingDough_PizzaMakingMode : public PizzaModeController<MakingDough_PizzaMakingMode> {
 public:
  cp::Obj OilJar, Oil, Salt, saltBowl, WaterJug, waterBowl, Flour, Flourinbol;
  cp::Obj Mixture;  // the kneaded mixture: a drag, a tween; its parent has a touch area
  cp::Obj DoghLayer, NextButton_MakingDough;

  void NextButtonClicked_DoughMaking() { pizza::NextMode(pizza::kDough, pizza::kStoveChoice); }
  void StopBlender();  // silences the kneading hum
  void PlayDough() {}  // does nothing

  template <class B>
  static void Bind(B& b) {
    using T = MakingDough_PizzaMakingMode;
    PizzaModeController::Bind(b);
    b.field("OilJar", &T::OilJar)
        .field("Oil", &T::Oil)
        .field("Salt", &T::Salt)
        .field("saltBowl", &T::saltBowl);
    b.field("WaterJug", &T::WaterJug).field("waterBowl", &T::waterBowl).field("Flour", &T::Flour);
    b.field("Flourinbol", &T::Flourinbol).field("Mixture", &T::Mixture).field("DoghLayer", &T::DoghLayer);
    b.field("NextButton_MakingDough", &T::NextButton_MakingDough);
    b.op("NextButtonClicked_DoughMaking", &T::NextButtonClicked_DoughMaking);
    b.op("StopBlender", &T::StopBlender).op("PlayDough", &T::PlayDough);
  }
};

class AnimationsCompleted_MakingDough_PMM : public PizzaAnimationEvents {
 public:
  void onFlour();      // the flour pours: its loop, the flour in the bowl
  void FlourobjOut();  // the bag goes with particles
  void onOil();
  void OilobjOut();
  void Waterbowl();
  void WaterobjOut();
  void OnSaltBotl();
  void Saltbowl();
  void SaltSoundOn();
  void MixtureOff();  // kneading done: the mixture no longer drags and is sent on by its tween
  void EndBg1();
  void PlayPartcle() {}  // does nothing

  template <class B>
  static void Bind(B& b) {
    using T = AnimationsCompleted_MakingDough_PMM;
    PizzaAnimationEvents::Bind(b);
    b.op("tweenPlay", &T::tweenPlay);
    b.op("onFlour", &T::onFlour).op("FlourobjOut", &T::FlourobjOut);
    b.op("onOil", &T::onOil).op("OilobjOut", &T::OilobjOut);
    b.op("Waterbowl", &T::Waterbowl).op("WaterobjOut", &T::WaterobjOut);
    b.op("OnSaltBotl", &T::OnSaltBotl).op("Saltbowl", &T::Saltbowl).op("SaltSoundOn", &T::SaltSoundOn);
    b.op("MixtureOff", &T::MixtureOff).op("EndBg1", &T::EndBg1).op("PlayPartcle", &T::PlayPartcle);
  }

 private:
  MakingDough_PizzaMakingMode& Mode() const { return *MakingDough_PizzaMakingMode::instance.get(); }
};
