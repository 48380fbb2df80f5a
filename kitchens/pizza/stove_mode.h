// Mode 2 of the pizza kitchen, the sauce on the stove chosen before: the clips put the pan on and
// light the stove, pour oil and tomato sauce, shake salt a pinch at a time (`SaltsCount` counts
// them), take the pan off and pour the sauce into its bowl. `StoveMode_PizzaMakingMode` holds the
// screen's objects and the class-wide count; the clips call `AnimationsCompleted_StoveMode_PMM`.
#pragma once

#include "kitchens/pizza/pizza_kitchen.h"

class StoveMode_PizzaMakingMode : public PizzaModeController<StoveMode_PizzaMakingMode> {
 public:
  static inline cp::ClassWide<int> SaltsCount{0};  // salt pinches in the pan
  std::vector<cp::Obj> Salts;                      // the pinches, shown one by one
  cp::Obj salt;                                    // the salt shaker
  cp::Obj StoveBtn;                                // child 0 is its hint; its parent has a tween
  cp::Obj Pan, PanOut, SauceBowl, OilPan, KtchpPan, KtchpBotel, NextButton_StoveMode;

  void OnFirstRun() override { SaltsCount = 0; }
  void NextButtonClicked_StoveMode() { pizza::NextMode(pizza::kStove, pizza::kKnifeChoice); }
  void ObjectInsound_2();  // a whoosh, then an item voice
  void stovesound();       // the burner's loop
  void StopStovesound();   // the burner and the frying

  template <class B>
  static void Bind(B& b) {
    using T = StoveMode_PizzaMakingMode;
    PizzaModeController::Bind(b);
    b.classField("SaltsCount", &SaltsCount);
    b.field("Salts", &T::Salts).field("salt", &T::salt).field("StoveBtn", &T::StoveBtn).field("Pan", &T::Pan);
    b.field("PanOut", &T::PanOut).field("SauceBowl", &T::SauceBowl).field("OilPan", &T::OilPan);
    b.field("KtchpPan", &T::KtchpPan).field("KtchpBotel", &T::KtchpBotel);
    b.field("NextButton_StoveMode", &T::NextButton_StoveMode);
    b.op("NextButtonClicked_StoveMode", &T::NextButtonClicked_StoveMode);
    b.op("ObjectInsound_2", &T::ObjectInsound_2).op("stovesound", &T::stovesound);
    b.op("StopStovesound", &T::StopStovesound);
  }
};

class AnimationsCompleted_StoveMode_PMM : public PizzaAnimationEvents {
 public:
  void ChangePanPrent();  // the pan comes off the stove
  void PlayExplosionStar();
  void KtchpBotelOut();
  void ButtonOn();  // the stove button becomes tappable
  void onPanMeat() {}
  void OilPanOn();
  void KtchpPanOn();
  void SaltOn();
  void OnSaltsPan();  // the next salt pinch lands
  void SaltSoundOn();
  void PanBack();
  void SaucePlay();

  template <class B>
  static void Bind(B& b) {
    using T = AnimationsCompleted_StoveMode_PMM;
    PizzaAnimationEvents::Bind(b);
    b.op("tweenPlay", &T::tweenPlay).op("SetFirstChild", &T::SetFirstChild);
    b.op("ChangePanPrent", &T::ChangePanPrent).op("PlayExplosionStar", &T::PlayExplosionStar);
    b.op("KtchpBotelOut", &T::KtchpBotelOut).op("ButtonOn", &T::ButtonOn).op("onPanMeat", &T::onPanMeat);
    b.op("OilPanOn", &T::OilPanOn).op("KtchpPanOn", &T::KtchpPanOn).op("SaltOn", &T::SaltOn);
    b.op("OnSaltsPan", &T::OnSaltsPan).op("SaltSoundOn", &T::SaltSoundOn).op("PanBack", &T::PanBack);
    b.op("SaucePlay", &T::SaucePlay);
  }

 private:
  StoveMode_PizzaMakingMode& Mode() const { return *StoveMode_PizzaMakingMode::instance.get(); }
};
