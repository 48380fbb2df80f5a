// `BurgerMake_BurgerMaking`: the controller of the burger kitchen ("BurgerMaking"). It holds the
// scene's references for the stove, vegetable, decoration and eating modes and the class-wide
// counters that decide how many cuts each vegetable takes and which plate, vegetable or burger
// layer comes next. The counters return to 0 each time a controller first runs (a reload starts
// the kitchen over); the five tool choices of the selection screens are kept. The kitchen itself
// is driven by the scene's clips and tweens, whose events call these operations and the handler
// libraries (burger_events.h) by name. It is the burger member of the vegetable-cutting family.
#pragma once

#include <string>
#include <vector>

#include "kitchens/common/vegetable_cutting.h"
#include "platform/script.h"
#include "shell/flow/scene_controller.h"

namespace burger {
// The burger's row of the vegetable-cutting family.
const vegetables::Member& Cutting();
// The cut particles (with effect 3) at a place rather than on an object; nothing without a bank.
void CutBurstAt(cp::Vec3 at);
}  // namespace burger

class BurgerMake_BurgerMaking : public VegetableBoard, public SceneController {
 public:
  static inline cp::ClassWide<cp::Ref<BurgerMake_BurgerMaking>> ins;  // the live controller
  static inline cp::ClassWide<int> DotedCount{0};  // board vegetables brought out; the knife's vegetable
  static inline cp::ClassWide<int> TomCut{0}, OniCut{0}, CocumCut{0}, CapsiCut{0};  // cuts made so far
  static inline cp::ClassWide<int> PlateCount{0};         // vegetables on their plates
  static inline cp::ClassWide<int> BurgirCount{0};        // burger layers placed
  static inline cp::ClassWide<int> BurgirParticCount{0};  // layer arrivals that burst
  static inline cp::ClassWide<int> CurrentStoveSelected_Burger{0};
  static inline cp::ClassWide<int> CurrentMeatSelected_Burger{0};
  static inline cp::ClassWide<int> CurrentKnifeSelected_Burger{0};
  static inline cp::ClassWide<int> CurrentCheeseSelected_Burger{0};
  static inline cp::ClassWide<int> CurrentBurgerBunSelected_Burger{0};
  static inline cp::ClassWide<int> EatCount{0};  // bites taken

  std::vector<cp::Obj> ALL_Modes;  // the mode screens; 4 is shown when the patty reaches its plate
  cp::Obj Loadinghome;             // loading object (with ForLoading_BurgerMaking) used by the popup
  // Stove mode.
  cp::Obj OilJar, OilonPan, oilPar, PanMeat, HandForPan, Plate, Pan, MeatBtns;
  // Vegetable mode, beside the board's references.
  cp::Obj Blackimg2, KnifeCutSound;
  // Decoration mode.
  std::vector<cp::Obj> EndPlates, InBurgerItems;
  cp::Obj ketchup, ketchupBottle, PlatesObjects, canvas2;
  // Eating.
  cp::Obj TapToEatText;
  bool vibrateshake = false;  // while true the device vibrates every frame

  const vegetables::Member& Row() const override { return burger::Cutting(); }
  void OnFirstRun() override;  // becomes `ins`; every counter back to 0
  void OnFrame() override;     // vibrates while `vibrateshake`
  void OnCuttingDone() override;
  // Shows `Loadinghome` and names `target` to its ForLoading_BurgerMaking.
  void StartLoadingScene(const std::string& target) override;
  cp::Obj ModeScreen(int i) const override;  // `ALL_Modes`[i]

  void playsound();  // effect 4
  void playGas() {}  // no effect
  void ovenoff();    // the stove's sounds and particles stop
  void ObjectInsound();
  void NextButtonCliced_StoveMode();
  void NextButtonCliced_VegetableMode();
  void NextButtonCliced_BurgerDecorationMode();

  template <class B>
  static void Bind(B& b) {
    using T = BurgerMake_BurgerMaking;
    BindVegetableBoard(b);
    b.classField("DotedCount", &DotedCount).classField("TomCut", &TomCut).classField("OniCut", &OniCut);
    b.classField("CocumCut", &CocumCut).classField("CapsiCut", &CapsiCut);
    b.classField("PlateCount", &PlateCount).classField("BurgirCount", &BurgirCount);
    b.classField("BurgirParticCount", &BurgirParticCount);
    b.classField("CurrentStoveSelected_Burger", &CurrentStoveSelected_Burger);
    b.classField("CurrentMeatSelected_Burger", &CurrentMeatSelected_Burger);
    b.classField("CurrentKnifeSelected_Burger", &CurrentKnifeSelected_Burger);
    b.classField("CurrentCheeseSelected_Burger", &CurrentCheeseSelected_Burger);
    b.classField("CurrentBurgerBunSelected_Burger", &CurrentBurgerBunSelected_Burger);
    b.classField("EatCount", &EatCount);
    b.field("ALL_Modes", &T::ALL_Modes).field("Loadinghome", &T::Loadinghome);
    b.field("OilJar", &T::OilJar).field("OilonPan", &T::OilonPan).field("oilPar", &T::oilPar);
    b.field("PanMeat", &T::PanMeat).field("HandForPan", &T::HandForPan).field("Plate", &T::Plate);
    b.field("Pan", &T::Pan).field("MeatBtns", &T::MeatBtns);
    b.field("Blackimg2", &T::Blackimg2).field("KnifeCutSound", &T::KnifeCutSound);
    b.field("EndPlates", &T::EndPlates).field("InBurgerItems", &T::InBurgerItems);
    b.field("ketchup", &T::ketchup).field("ketchupBottle", &T::ketchupBottle);
    b.field("PlatesObjects", &T::PlatesObjects).field("canvas2", &T::canvas2);
    b.field("TapToEatText", &T::TapToEatText).field("vibrateshake", &T::vibrateshake);
    b.op("playsound", &T::playsound).op("playGas", &T::playGas).op("ovenoff", &T::ovenoff);
    b.op("ObjectInsound", &T::ObjectInsound);
    b.op("NextButtonCliced_StoveMode", &T::NextButtonCliced_StoveMode);
    b.op("NextButtonCliced_VegetableMode", &T::NextButtonCliced_VegetableMode);
    b.op("NextButtonCliced_BurgerDecorationMode", &T::NextButtonCliced_BurgerDecorationMode);
  }

 private:
  void AskInterstitial(const char* stepEvent);
};
