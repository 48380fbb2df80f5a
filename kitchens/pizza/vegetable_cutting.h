// Mode 4 of the pizza kitchen: four toppings cut on the board with the knife chosen before, the
// pizza member of the vegetable-cutting family (kitchens/common/vegetable_cutting.h). The board
// order is tomato, onion, capsicum and mushroom (the mushroom takes the knife's cucumber flag and
// states and one cut); what differs from the burger is the row `pizza::Cutting()` and the
// mushroom's own handlers here.
#pragma once

#include "kitchens/common/vegetable_cutting.h"
#include "kitchens/pizza/pizza_kitchen.h"

namespace pizza {
// The pizza's row of the vegetable-cutting family.
const vegetables::Member& Cutting();
}  // namespace pizza

class VegetableCutting_PizzaMakingMode : public VegetableBoard {
 public:
  static inline cp::ClassWide<cp::Ref<VegetableCutting_PizzaMakingMode>> instance;
  static inline cp::ClassWide<int> PlateCount{0}, DotedCount{0};
  static inline cp::ClassWide<int> TomCut{0}, OniCut{0}, CocumCut{0}, CapsiCut{0};
  cp::Obj Mashrom;  // the mushroom on the board: an animator; child 2 is its cutting guide
  cp::Obj NextButton_VegetableCutting;
  bool vibrateshake = false;  // set by clips: the device vibrates every frame while it is true

  const vegetables::Member& Row() const override { return pizza::Cutting(); }
  void OnCreated() override { instance = this; }
  void OnFirstRun() override;  // every counter back to 0, no shaking
  void OnFrame() override;

  void ObjectInsound() { pizza::ItemSound(); }
  void ObjectInsound_2();
  void NextButtonClicked_VegetableCutting() { pizza::NextMode(pizza::kCutting, pizza::kSauce); }
  void KnifeOut_OfferMushroomPlate();  // the mushroom's knife has gone: its plate (3) may be tapped

  template <class B>
  static void Bind(B& b) {
    using T = VegetableCutting_PizzaMakingMode;
    BindVegetableBoard(b);
    b.classField("PlateCount", &PlateCount).classField("DotedCount", &DotedCount);
    b.classField("TomCut", &TomCut).classField("OniCut", &OniCut);
    b.classField("CocumCut", &CocumCut).classField("CapsiCut", &CapsiCut);
    b.field("Mashrom", &T::Mashrom).field("NextButton_VegetableCutting", &T::NextButton_VegetableCutting);
    b.field("vibrateshake", &T::vibrateshake);
    b.op("ObjectInsound", &T::ObjectInsound).op("ObjectInsound_2", &T::ObjectInsound_2);
    b.op("NextButtonClicked_VegetableCutting", &T::NextButtonClicked_VegetableCutting);
    b.op("KnifeOut_OfferMushroomPlate", &T::KnifeOut_OfferMushroomPlate);
  }
};

// The knife's tap: the state of the current cut of the topping on the board.
class PlayKnifeAnimations_VegetableCutting_PMM : public VegetableKnife {
 public:
  static inline cp::ClassWide<cp::Ref<PlayKnifeAnimations_VegetableCutting_PMM>> ins;
  const vegetables::Member& Row() const override { return pizza::Cutting(); }
  void OnFirstRun() override { ins = this; }

  template <class B>
  static void Bind(B& b) {
    BindVegetableKnife(b);
  }
};

class AnimationsCompleted_VegetableCutting_PMM : public VegetableCuttingEvents {
 public:
  const vegetables::Member& Row() const override { return pizza::Cutting(); }
  void OnMashromChuri();    // the mushroom's cut clip
  void KnifeIdle();         // the knife rests; own guide (child 2) shows
  void KnifeONMashroom();   // the mushroom is done after its one cut
  void PlayCutParticle2();  // object particles at own child 3's child 0

  template <class B>
  static void Bind(B& b) {
    using T = AnimationsCompleted_VegetableCutting_PMM;
    BindCuttingEvents(b);
    b.op("OnMashromChuri", &T::OnMashromChuri).op("KnifeIdle", &T::KnifeIdle);
    b.op("KnifeONMashroom", &T::KnifeONMashroom).op("PlayCutParticle2", &T::PlayCutParticle2);
  }

 private:
  VegetableCutting_PizzaMakingMode& Mode() const { return *VegetableCutting_PizzaMakingMode::instance.get(); }
};
