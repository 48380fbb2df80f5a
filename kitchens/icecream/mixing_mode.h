// The mixing station of the ice cream and cake kitchens, one body for both members.
// Five items are dragged into the main bowl in order: the milk jug (tipped and poured), two eggs
// (cracked on the rim), the bowl of the chosen fruit (tipped in) and the beater: a hand mixer
// dropped into the bowl, or a beater machine that beats only while its body is held. Each drop
// plays a short choreography of code-built rotations (ease-out-back, completion by name on the
// station), scene tweens, animator states, sounds and particles; the scene's events enable each
// next item. The bowl's mixing state for the chosen fruit ends in `FruitMixerAnimationCompleted`,
// which clears the station and moves the bowl on.
//
// The members differ only in their traits (`MixingTraits`, given by each member's file: this
// kitchen's mixing_mode.cpp, the cake's kitchens/cake/mixing_mode.cpp): the table `MixingMember`,
// where their shared state lives (blackboard, sound bank, controller lists) and how the station
// hands over. The body is in mixing_station_body.h.
#pragma once

#include <string>
#include <vector>

#include "kitchens/common/kitchen.h"
#include "platform/math.h"
#include "platform/script.h"
#include "shell/drag/drag_drop.h"

// What differs between the members of the mixing station.
struct MixingMember {
  const char* bowlKey;                  // stored bowl choice (0-based)
  const char* beaterKey;                // stored beater choice (0-based)
  const char* sceneStartEvent;          // logged when the station first runs, or nullptr
  bool item2ShowsItem1;                 // enabling the first egg also shows `Items`[1]
  bool fruitBowlTapUsesCollider;        // the fruit bowl tap disables its box collider, not its touch button
  cp::Vec3 fruitBowlDropPos;            // where the fruit bowl is placed on landing
  float fruitBowlDropAngle;             // and the angle it is tipped to
  float fruitBowlAgainAngle;            // `RotateFruitBowlAgain`
  bool reparentStopsFruitAnimator;      // `SetParentOf_SingleFruits` first disables the fruit's animator
  float fruitDoneAngle, fruitDoneTime;  // the rotation of `FruitAnimationCompleted` (after 0.5 s)
  bool threeBeaterPaths;                // hand mixer or machine (ice cream); always the machine (cake)
};

// The drag rules of the station's five items (milk, two eggs, fruit bowl, hand mixer) for its drag
// members; only the ice cream station raises the fruit bowl's own sprite while it is held.
std::vector<drag::ItemRule> MixingDragItems(bool fruitBowlSpriteRaised);

template <class Station>
class MixingStation : public cp::Script, public kitchen::TweenOperations<Station> {
 public:
  static inline cp::ClassWide<cp::Ref<Station>> instance;  // the live station

  std::vector<cp::Obj> Items;      // props at rest: 0 milk jug, 3 fruit bowl, 4 hand mixer
  std::vector<cp::Obj> DragItems;  // 0 milk jug, 1 first egg, 2 second egg, 3 fruit bowl, 4 hand mixer
  std::vector<std::string> DragItems_Name;
  std::vector<cp::Obj> DragItem_TargetOjects;  // 0 the main bowl's drop zone
  cp::Obj CurrentDragItem_Pivot;
  std::vector<cp::Obj> ItemsFaded_Indications;
  cp::Obj MainBowl;  // states "MainBowlAnimation_Fruit<n>"
  cp::Obj IceCreamBowl, IceCreamBowl_FrontImage;
  std::vector<cp::Obj> MainBowl_Ingredients;  // 0 milk, 4 fruit layer, 5 hand mixer in the bowl
  std::vector<cp::Obj> Beater_OBJS;           // 0 machine root, 1 body, 2 blades, 3 hand hint
  cp::Obj FruitBowl;
  cp::Obj FruitSelection_Popup;
  std::vector<cp::SpriteId> FruitItems_Sprites;
  std::vector<cp::Obj> SingleFruits_OBJS;
  std::vector<cp::Obj> EggBroken_Objects;
  cp::Obj Salt, WaterJug;
  cp::Obj MainBowlIndication;
  cp::Obj LoadingBarObj;
  std::vector<cp::Obj> Particles_DragItems;  // 0 milk stream
  cp::Obj ItemSelection_Beater;

  void OnCreated() override { instance = static_cast<Station*>(this); }
  void OnFirstRun() override;  // clears the drop flags, fruit 1, paints the chosen bowl
  void OnActivated() override { PaintBowl(); }
  void PaintBowl();

  // 1. Milk.
  void Item_1_Dragged();
  void PlayAnimations_Item1();
  void MilkInMainBowl_Scaled();
  void MoveOutsideScreen_Item1();
  void SetActiveTrue_Item2();
  // 2 and 3. Eggs.
  void Item_2_Dragged();
  void PlayAnimation_EggBroken1();
  void SetActiveTrue_BrokenEgg1();
  void BrokenEgg1_ButtonClicked();
  void Item_3_Dragged();
  void PlayAnimation_EggBroken2();
  void SetActiveTrue_BrokenEgg2();
  void BrokenEgg2_ButtonClicked();
  // 4. Fruit.
  void FruitBowl_ButtonClicked();
  void CurrentFruitSelected(int index);
  void Item_4_Dragged();
  void PlayAnimations_Item3();
  void RotateFruitBowlAgain();
  void SetParentOf_SingleFruits();
  void FruitAnimationCompleted();
  void Hide_DragItem4();
  void SetFalse_AllSingleFruits_OBJS();
  // 5 and 6. Beater.
  void SetCurrentBeater_ForMixingMode();
  void SetActiveTrue_Item5();
  void SetActiveTrue_BeaterSelected();
  void PlayParticles_AfterBeaterSelected();
  void Item_5_Dragged();
  void BeaterButtonClicked();
  void BeaterButton_NotClicked(int ignored);
  // 7. End.
  void FruitMixerAnimationCompleted();
  void MixingGameplay_Completed();
  void StartFreezing_Gameplay();
  void NextButtonClicked();

  template <class B>
  static void Bind(B& b) {
    using T = MixingStation;
    b.field("Items", &T::Items).field("DragItems", &T::DragItems).field("DragItems_Name", &T::DragItems_Name);
    b.field("DragItem_TargetOjects", &T::DragItem_TargetOjects);
    b.field("CurrentDragItem_Pivot", &T::CurrentDragItem_Pivot);
    b.field("ItemsFaded_Indications", &T::ItemsFaded_Indications).field("MainBowl", &T::MainBowl);
    b.field("IceCreamBowl", &T::IceCreamBowl).field("IceCreamBowl_FrontImage", &T::IceCreamBowl_FrontImage);
    b.field("MainBowl_Ingredients", &T::MainBowl_Ingredients).field("Beater_OBJS", &T::Beater_OBJS);
    b.field("FruitBowl", &T::FruitBowl).field("FruitSelection_Popup", &T::FruitSelection_Popup);
    b.field("FruitItems_Sprites", &T::FruitItems_Sprites).field("SingleFruits_OBJS", &T::SingleFruits_OBJS);
    b.field("EggBroken_Objects", &T::EggBroken_Objects)
        .field("Salt", &T::Salt)
        .field("WaterJug", &T::WaterJug);
    b.field("MainBowlIndication", &T::MainBowlIndication).field("LoadingBarObj", &T::LoadingBarObj);
    b.field("Particles_DragItems", &T::Particles_DragItems);
    b.field("ItemSelection_Beater", &T::ItemSelection_Beater);
    b.op("Item_1_Dragged", &T::Item_1_Dragged).op("PlayAnimations_Item1", &T::PlayAnimations_Item1);
    b.op("MilkInMainBowl_Scaled", &T::MilkInMainBowl_Scaled);
    b.op("MoveOutsideScreen_Item1", &T::MoveOutsideScreen_Item1)
        .op("SetActiveTrue_Item2", &T::SetActiveTrue_Item2);
    b.op("Item_2_Dragged", &T::Item_2_Dragged).op("PlayAnimation_EggBroken1", &T::PlayAnimation_EggBroken1);
    b.op("SetActiveTrue_BrokenEgg1", &T::SetActiveTrue_BrokenEgg1);
    b.op("BrokenEgg1_ButtonClicked", &T::BrokenEgg1_ButtonClicked);
    b.op("Item_3_Dragged", &T::Item_3_Dragged).op("PlayAnimation_EggBroken2", &T::PlayAnimation_EggBroken2);
    b.op("SetActiveTrue_BrokenEgg2", &T::SetActiveTrue_BrokenEgg2);
    b.op("BrokenEgg2_ButtonClicked", &T::BrokenEgg2_ButtonClicked);
    b.op("FruitBowl_ButtonClicked", &T::FruitBowl_ButtonClicked);
    b.op("CurrentFruitSelected", &T::CurrentFruitSelected);
    b.op("Item_4_Dragged", &T::Item_4_Dragged).op("PlayAnimations_Item3", &T::PlayAnimations_Item3);
    b.op("RotateFruitBowlAgain", &T::RotateFruitBowlAgain);
    b.op("SetParentOf_SingleFruits", &T::SetParentOf_SingleFruits);
    b.op("FruitAnimationCompleted", &T::FruitAnimationCompleted).op("Hide_DragItem4", &T::Hide_DragItem4);
    b.op("SetFalse_AllSingleFruits_OBJS", &T::SetFalse_AllSingleFruits_OBJS);
    b.op("SetCurrentBeater_ForMixingMode", &T::SetCurrentBeater_ForMixingMode);
    b.op("SetActiveTrue_Item5", &T::SetActiveTrue_Item5);
    b.op("SetActiveTrue_BeaterSelected", &T::SetActiveTrue_BeaterSelected);
    b.op("Item_5_Dragged", &T::Item_5_Dragged).op("BeaterButtonClicked", &T::BeaterButtonClicked);
    b.op("BeaterButton_NotClicked", &T::BeaterButton_NotClicked);
    b.op("FruitMixerAnimationCompleted", &T::FruitMixerAnimationCompleted);
    b.op("MixingGameplay_Completed", &T::MixingGameplay_Completed);
    b.op("StartFreezing_Gameplay", &T::StartFreezing_Gameplay).op("NextButtonClicked", &T::NextButtonClicked);
  }

 private:
  static const MixingMember& Member();
  int Fruit() const;
  void PlayFruitBowlState();
  void CrackEgg(int egg);
};

// The ice cream station is instantiated in its own file (with its traits); files that only see it
// must not instantiate it.
class MixingMode_IceCreamMaking;
extern template class MixingStation<MixingMode_IceCreamMaking>;

class MixingMode_IceCreamMaking : public MixingStation<MixingMode_IceCreamMaking> {
 public:
  template <class B>
  static void Bind(B& b) {
    MixingStation::Bind(b);
    b.op("PlayParticles_AfterBeaterSelected", &MixingMode_IceCreamMaking::PlayParticles_AfterBeaterSelected);
  }
};
