// The burger kitchen's animation-event handlers, which the scene's clips call by name; "self" is
// the animated object the script sits on. `ForAniBurgir_BurgerMaking` plays the burger's own
// steps: the oil, the patty and its plate, the vegetable cutting (the burger member of the
// vegetable-cutting family's handlers), the layers and the ketchup. `ForAni_BurgerMaking` holds
// the generic kitchen events (sounds and clean-up); its other handlers do nothing but must exist
// so that clips may call them.
#pragma once

#include "kitchens/burger/burger_make.h"
#include "kitchens/common/vegetable_cutting.h"
#include "platform/script.h"

class ForAniBurgir_BurgerMaking : public VegetableCuttingEvents {
 public:
  const vegetables::Member& Row() const override { return burger::Cutting(); }

  void SetFirstChild();  // drawn behind its siblings
  void OilOnpAn();       // the oil stream starts and the pan shows oil
  void OiloutCall();     // the stream ends; the bottle leaves
  void onPanMeat();
  void Panhand();
  void onPlateMeat();  // the chosen patty on its plate; the plate's tween 0.4 s later
  void onPlate();      // `ALL_Modes` element 4
  void KnifeONCocumber() { CutFinished(vegetables::Cocumber); }
  void PlayKnifeCutSound();
  void BurgerItemsOn();  // the next layer leaves its plate for the burger
  void NextPlateItem();  // the arriving layer settles with a burst
  void ketchupOn();
  void ketchupBottleoff();
  void NextPlateForKetchup();

  template <class B>
  static void Bind(B& b) {
    using T = ForAniBurgir_BurgerMaking;
    BindCuttingEvents(b);
    b.op("SetFirstChild", &T::SetFirstChild).op("OilOnpAn", &T::OilOnpAn).op("OiloutCall", &T::OiloutCall);
    b.op("onPanMeat", &T::onPanMeat).op("Panhand", &T::Panhand).op("onPlateMeat", &T::onPlateMeat);
    b.op("onPlate", &T::onPlate).op("KnifeONCocumber", &T::KnifeONCocumber);
    b.op("PlayKnifeCutSound", &T::PlayKnifeCutSound);
    b.op("BurgerItemsOn", &T::BurgerItemsOn).op("NextPlateItem", &T::NextPlateItem);
    b.op("ketchupOn", &T::ketchupOn).op("ketchupBottleoff", &T::ketchupBottleoff);
    b.op("NextPlateForKetchup", &T::NextPlateForKetchup);
  }

 private:
  cp::Routine PlateBack();
};

class ForAni_BurgerMaking : public cp::Script {
 public:
  void AnimOff();  // own animator off; own child 0 moves under the parent, first
  void MilkLayer();
  void MilkBack();
  void SugaronJug();  // effect 23 looping, stopped 2 s later
  void SugarBowlIn();
  void sugarobjOut();
  void jugoff();
  void FillSilver();
  void PinkBowlOut();
  void DestGameobj();
  void ovenhandon();
  void AfterBake();
  void AfterCakeOut();  // plays own tween
  void OnCakebtns();
  void KnifeColr();
  void eggScramb();
  void eggBroke();
  void BlnderSndOn();
  void BlnderSndOff();
  void Nothing() {}

  template <class B>
  static void Bind(B& b) {
    using T = ForAni_BurgerMaking;
    b.op("AnimOff", &T::AnimOff).op("Strwabry2Off", &T::AnimOff).op("Strwabry3Off", &T::AnimOff);
    b.op("MilkLayer", &T::MilkLayer).op("MilkBack", &T::MilkBack).op("SugaronJug", &T::SugaronJug);
    b.op("SugarBowlIn", &T::SugarBowlIn).op("sugarobjOut", &T::sugarobjOut).op("jugoff", &T::jugoff);
    b.op("FillSilver", &T::FillSilver).op("FlourBowlIn", &T::FillSilver);
    b.op("PinkBowlOut", &T::PinkBowlOut).op("FlourobjOut", &T::PinkBowlOut);
    b.op("FlourBowlOut", &T::DestGameobj).op("SugarBowlOut", &T::DestGameobj);
    b.op("SugarOutmixtureOn", &T::DestGameobj).op("DestGameobj", &T::DestGameobj);
    b.op("ovenhandon", &T::ovenhandon).op("AfterBake", &T::AfterBake).op("AfterCakeOut", &T::AfterCakeOut);
    b.op("OnCakebtns", &T::OnCakebtns).op("KnifeColr", &T::KnifeColr);
    b.op("eggScramb", &T::eggScramb).op("eggBroke", &T::eggBroke);
    b.op("BlnderSndOn", &T::BlnderSndOn).op("BlnderSndOff", &T::BlnderSndOff);
    for (const char* idle : {"CutStrwbry", "knifParent", "Strwabry2On", "Strwabry3On", "jugCap", "knifeOff",
                             "boardoff", "Strwabrycolr", "MilkbotelOut", "Sugaroff", "SilverOut", "Egg1On",
                             "DousugarOn", "PinkAfterBolout", "OnEgg", "CakeonPlate", "ObjectInsoundPlay"})
      b.op(idle, &T::Nothing);
  }

 private:
  cp::Routine SugarReturn();
};
