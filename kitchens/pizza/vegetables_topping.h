// Mode 6 of the pizza kitchen: the cut vegetables go onto the pizza one topping at a time. Each
// topping's clip first shows the next plate on the table (`OnPlates`) and then, when the topping
// lands, the next topping layer on the pizza (`OnPizzaPlate`); the two class-wide counters advance
// in step, one per topping, in the order of the lists. A celebration sends the pizza on.
#pragma once

#include "kitchens/pizza/pizza_kitchen.h"

class VegetablesTopping_PizzaMakingMode : public PizzaModeController<VegetablesTopping_PizzaMakingMode> {
 public:
  static inline cp::ClassWide<int> PlatesCount{0};     // plates shown on the table
  static inline cp::ClassWide<int> PizaPlateCount{0};  // topping layers shown on the pizza
  cp::Obj PizaaObj;                                    // the pizza, with a tween
  std::vector<cp::Obj> PizzaItms;                      // the topping layers on the pizza
  std::vector<cp::Obj> Plates;                         // the topping plates
  cp::Obj NextButton_VegetablesTopping;

  void OnFirstRun() override;
  void NextButtonClicked_VegetablesTopping() { pizza::NextMode(pizza::kToppings, pizza::kOven); }
  cp::Routine Afterparticl2();  // 1.6 s after the celebration the pizza is sent on by its tween

  template <class B>
  static void Bind(B& b) {
    using T = VegetablesTopping_PizzaMakingMode;
    PizzaModeController::Bind(b);
    b.classField("PlatesCount", &PlatesCount).classField("PizaPlateCount", &PizaPlateCount);
    b.field("PizaaObj", &T::PizaaObj).field("PizzaItms", &T::PizzaItms).field("Plates", &T::Plates);
    b.field("NextButton_VegetablesTopping", &T::NextButton_VegetablesTopping);
    b.op("NextButtonClicked_VegetablesTopping", &T::NextButtonClicked_VegetablesTopping);
  }
};

class AnimationsCompleted_VegetablesTopping_PMM : public PizzaAnimationEvents {
 public:
  void OnPlates();         // the next plate comes on the table
  void OnPizzaPlate();     // the next topping layer is on the pizza; the moving copy goes
  void PlayPartcle();      // cut particles at the pizza
  void CompletePartcle();  // the finished pizza: big stars, then 1.6 s later its tween
  void ketchupOn();        // the ketchup's loop

  template <class B>
  static void Bind(B& b) {
    using T = AnimationsCompleted_VegetablesTopping_PMM;
    PizzaAnimationEvents::Bind(b);
    b.op("OnPlates", &T::OnPlates).op("OnPizzaPlate", &T::OnPizzaPlate).op("PlayPartcle", &T::PlayPartcle);
    b.op("CompletePartcle", &T::CompletePartcle).op("ketchupOn", &T::ketchupOn);
  }

 private:
  VegetablesTopping_PizzaMakingMode& Mode() const {
    return *VegetablesTopping_PizzaMakingMode::instance.get();
  }
};
