// `CakeMaking`: the controller of the cake kitchen ("04_CakeMakingMode"). It stores itself in
// `instance` when created and holds the scene's shared references; its class-wide ints are the
// tool numbers (from 1) chosen on the cake selection screens.
#pragma once

#include <string>
#include <vector>

#include "platform/script.h"
#include "shell/flow/scene_controller.h"

class CakeMaking : public cp::Script, public SceneController {
 public:
  static inline cp::ClassWide<cp::Ref<CakeMaking>> instance;  // the live controller
  static inline cp::ClassWide<int> CurrentBowlSelected_IceCream{0};
  static inline cp::ClassWide<int> CurrentBeaterSelected_IceCream{0};
  static inline cp::ClassWide<int> CurrentShapeSelected_IceCream{0};
  static inline cp::ClassWide<int> CurrentTraySelected_IceCream{0};
  static inline cp::ClassWide<int> CurrentSelected_CakeCream{0};
  static inline cp::ClassWide<int> CurrentTrollySelected_IceCream{0};   // not used by the cake kitchen
  static inline cp::ClassWide<int> CurrentFreezerSelected_IceCream{0};  // not used by the cake kitchen

  cp::Obj LoadingBarObj;       // the bar (LoadingScript_IceCreamMaking) the level-complete popup starts
  std::vector<cp::Obj> Modes;  // step roots, in chain order
  std::vector<cp::Obj> TaskParticles;  // step-completion bursts; 5 is the common "done" burst
  std::vector<cp::SpriteId> IceCreamBowl_Sprites, IceCreamBowlFront_Sprites;      // the chosen mixing bowl
  std::vector<cp::SpriteId> IceCreamBeater_Sprites, IceCreamBeaterBlade_Sprites;  // the chosen beater
  std::vector<std::string> IceCreamBeaterBladeAnim_Names;  // blade animation state per beater

  void OnCreated() override;   // becomes `instance`
  void OnFirstRun() override;  // scene start: clears the five drop flags, logs the start event
  void StartLoadingScene(const std::string& target) override;  // through `LoadingBarObj`
  cp::Obj ModeScreen(int i) const override;                    // `Modes`[i]
  // With the showAD singleton: logs "interstitial_Ad_is_Called" and asks for an interstitial.
  void Show_intersitial();

  template <class B>
  static void Bind(B& b) {
    b.classField("CurrentBowlSelected_IceCream", &CurrentBowlSelected_IceCream);
    b.classField("CurrentBeaterSelected_IceCream", &CurrentBeaterSelected_IceCream);
    b.classField("CurrentShapeSelected_IceCream", &CurrentShapeSelected_IceCream);
    b.classField("CurrentTraySelected_IceCream", &CurrentTraySelected_IceCream);
    b.classField("CurrentSelected_CakeCream", &CurrentSelected_CakeCream);
    b.classField("CurrentTrollySelected_IceCream", &CurrentTrollySelected_IceCream);
    b.classField("CurrentFreezerSelected_IceCream", &CurrentFreezerSelected_IceCream);
    b.field("LoadingBarObj", &CakeMaking::LoadingBarObj);
    b.field("Modes", &CakeMaking::Modes).field("TaskParticles", &CakeMaking::TaskParticles);
    b.field("IceCreamBowl_Sprites", &CakeMaking::IceCreamBowl_Sprites);
    b.field("IceCreamBowlFront_Sprites", &CakeMaking::IceCreamBowlFront_Sprites);
    b.field("IceCreamBeater_Sprites", &CakeMaking::IceCreamBeater_Sprites);
    b.field("IceCreamBeaterBlade_Sprites", &CakeMaking::IceCreamBeaterBlade_Sprites);
    b.field("IceCreamBeaterBladeAnim_Names", &CakeMaking::IceCreamBeaterBladeAnim_Names);
    b.op("Show_intersitial", &CakeMaking::Show_intersitial);
  }
};
