// `CakeMaking`: the controller of the cake kitchen ("04_CakeMakingMode"). It stores itself in
// `instance` when created and holds the scene's shared references: the step roots, the
// decoration step, the loading bar, the level-complete popup, the particle banks and the sprites
// of the chosen bowl and beater. Its class-wide ints are the tool numbers (from 1) chosen on the
// cake selection screens. Its tween operations, reward effect and interstitial request serve
// scene controls; the steps carry their own.
#pragma once

#include <string>
#include <vector>

#include "platform/easing.h"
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

  std::vector<cp::Obj> Modes;  // step roots; the hand-overs name entries 4, 5, 6, 8 and 10
  cp::Obj DecorationMode;      // root of the decoration step
  cp::Obj LoadingBarObj;       // the bar (LoadingScript_IceCreamMaking) the level-complete popup starts
  cp::Obj Levelcompletepop;    // the level-complete popup
  std::vector<cp::Obj> TaskParticles;    // step-completion bursts; 5 is the common "done" burst
  std::vector<cp::Obj> DecoreParticles;  // the reward bursts, 0 to 5
  std::vector<cp::SpriteId> IceCreamBowl_Sprites, IceCreamBowlFront_Sprites;      // the chosen mixing bowl
  std::vector<cp::SpriteId> IceCreamBeater_Sprites, IceCreamBeaterBlade_Sprites;  // the chosen beater
  std::vector<std::string> IceCreamBeaterBladeAnim_Names;  // blade animation state per beater
  std::vector<cp::SpriteId> IceCreamFreezer_Sprites, IceCreamFreezerDoor_Sprites;  // not used

  void OnCreated() override;   // becomes `instance`
  void OnFirstRun() override;  // scene start: clears the five drop flags, logs the start event
  void StartLoadingScene(const std::string& target) override;  // through `LoadingBarObj`
  cp::Obj ModeScreen(int i) const override;                    // `Modes`[i]

  // A rotation of `MyObject` about z to `rotation_At_ZAxis` degrees, `Time` seconds after
  // `DelayTime`; when it completes, `Next_Function_Calling` is called on the controller's object
  // (nothing when empty).
  void RotateObject_At_ZAxis(const cp::Obj& MyObject, float rotation_At_ZAxis, float Time, float DelayTime,
                             cp::Ease easetype, const std::string& Next_Function_Calling);
  // The same for a scale tween to (`Scale_At_XAxis`, `Scale_At_YAxis`).
  void ScaleObject(const cp::Obj& MyObject, float Scale_At_XAxis, float Scale_At_YAxis, float Time,
                   float DelayTime, cp::Ease easetype, const std::string& Next_Function_Calling);
  // The reward effect: draws 1 to 13 and plays that draw's sounds and one of `DecoreParticles`.
  void PlaySoundRadomly();
  // With the showAD singleton: logs "interstitial_Ad_is_Called" and asks for an interstitial.
  void Show_intersitial();

  template <class B>
  static void Bind(B& b) {
    using T = CakeMaking;
    b.classField("CurrentBowlSelected_IceCream", &CurrentBowlSelected_IceCream);
    b.classField("CurrentBeaterSelected_IceCream", &CurrentBeaterSelected_IceCream);
    b.classField("CurrentShapeSelected_IceCream", &CurrentShapeSelected_IceCream);
    b.classField("CurrentTraySelected_IceCream", &CurrentTraySelected_IceCream);
    b.classField("CurrentSelected_CakeCream", &CurrentSelected_CakeCream);
    b.classField("CurrentTrollySelected_IceCream", &CurrentTrollySelected_IceCream);
    b.classField("CurrentFreezerSelected_IceCream", &CurrentFreezerSelected_IceCream);
    b.field("Modes", &T::Modes);
    b.field("DecorationMode", &T::DecorationMode);
    b.field("LoadingBarObj", &T::LoadingBarObj);
    b.field("Levelcompletepop", &T::Levelcompletepop);
    b.field("TaskParticles", &T::TaskParticles);
    b.field("DecoreParticles", &T::DecoreParticles);
    b.field("IceCreamBowl_Sprites", &T::IceCreamBowl_Sprites);
    b.field("IceCreamBowlFront_Sprites", &T::IceCreamBowlFront_Sprites);
    b.field("IceCreamBeater_Sprites", &T::IceCreamBeater_Sprites);
    b.field("IceCreamBeaterBlade_Sprites", &T::IceCreamBeaterBlade_Sprites);
    b.field("IceCreamBeaterBladeAnim_Names", &T::IceCreamBeaterBladeAnim_Names);
    b.field("IceCreamFreezer_Sprites", &T::IceCreamFreezer_Sprites);
    b.field("IceCreamFreezerDoor_Sprites", &T::IceCreamFreezerDoor_Sprites);
    b.op("PlaySoundRadomly", &T::PlaySoundRadomly);
    b.op("Show_intersitial", &T::Show_intersitial);
  }
};
