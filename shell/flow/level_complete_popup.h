// The level-complete popup shown at the end of each kitchen and shop, and the burger kitchen's
// loading object. Each popup button asks the showAD singleton for an interstitial (when it
// exists, with no event), starts the current scene's own loading object towards its target, and
// hides the popup, except the ice cream button, which leaves it showing while the bar fills. A
// scene whose name is none of the five starts no loading. The popup asks the scene's controller
// (`SceneController`) to start that scene's loading object.
#pragma once

#include <string>

#include "platform/script.h"

class Level_completepop : public cp::Script {
 public:
  void Click_icreambtn();     // to "03_IceCreamMaking"; the popup stays
  void Click_cakebtn();       // to "04_CakeMakingMode"
  void Click_Burgerbtn();     // to "BurgerMaking"
  void Click_shoppinggbtn();  // to "10_PanCakeShopping"
  void Click_Pizzabutton();   // to "PizzaMakingMode"
  void Replay();              // the active scene again

  template <class B>
  static void Bind(B& b) {
    using T = Level_completepop;
    b.op("Click_icreambtn", &T::Click_icreambtn).op("Click_cakebtn", &T::Click_cakebtn);
    b.op("Click_Burgerbtn", &T::Click_Burgerbtn).op("Click_shoppinggbtn", &T::Click_shoppinggbtn);
    b.op("Click_Pizzabutton", &T::Click_Pizzabutton).op("Replay", &T::Replay);
  }

 private:
  void Go(const std::string& target, bool hidePopup);
  void StartSceneLoading(const std::string& target);
};

// The burger kitchen's loading object: the popup sets `Lvlname`, and the object's loading
// presentation calls `GotoScene` once it has played.
class ForLoading_BurgerMaking : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<ForLoading_BurgerMaking>> Instance;  // set when created
  std::string Lvlname;                                                     // the scene GotoScene loads

  void OnCreated() override;  // becomes `Instance`
  void GotoScene();           // loads Lvlname (nothing when it is empty)
  void Complete_Loading();    // hides its own object
  void SelectionScene();      // loads the level scene named by the stored "GotoLvl" (1..5)

  template <class B>
  static void Bind(B& b) {
    using T = ForLoading_BurgerMaking;
    b.field("Lvlname", &T::Lvlname);
    b.op("GotoScene", &T::GotoScene).op("Complete_Loading", &T::Complete_Loading);
    b.op("SelectionScene", &T::SelectionScene);
  }
};
