// The baking step of the cake kitchen: the filled tin of the chosen shape and fruit before an
// oven. The player taps the door open, drags the tin inside, presses the on switch, waits out a
// ten-second countdown (the oven glows, hums and the device buzzes once a second) while the batter
// fades into sponge, and presses the off switch once it lights up; the cook walks off and Next
// brings the loading bar over the oven, which then shows the tray selection.
#pragma once

#include <string>
#include <vector>

#include "platform/script.h"

class BakingMode_CakeMaking : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<BakingMode_CakeMaking>> instance;  // the live step

  std::vector<cp::SpriteId> CakeBowl_Sprites, CakeBowlFront_Sprites;  // tin and rim by shape
  std::vector<cp::SpriteId> RoundShapes_Mixtures, HeartShapes_Mixtures, StarShapes_Mixtures;  // by fruit
  std::vector<cp::SpriteId> Baked_RoundShapes_Mixtures, Baked_HeartShapes_Mixtures,
      Baked_StarShapes_Mixtures;   // by fruit
  std::vector<cp::Obj> DragItems;  // 0 the filled tin
  std::vector<std::string> DragItems_Name;
  std::vector<cp::Obj> DragItem_TargetOjects;  // 0 the oven opening
  cp::Obj CurrentDragItem_Pivot;
  std::vector<cp::Obj> ItemsFaded_Indications;  // 0, 1 the drag; 2 the on switch; 3 the off switch
  std::vector<cp::Obj> MainBowl_Ingredients;    // 0 tin, 1 batter, 2 rim, 3 back layer, 4 sponge
  std::vector<cp::Obj> OvenObjects;             // 0 door, 1 on switch, 2 off switch, 3 glow
  cp::Obj Oven;                                 // not used
  cp::Obj Timer, ClockTimer, Character;
  cp::Obj NextButton, LoadingObj, LoadingBarObj;
  std::vector<cp::Obj> Items;        // not used
  cp::Obj MainBowl, ProgressBarObj;  // not used

  void OnCreated() override { instance = this; }
  void OnFirstRun() override;  // paints tin, batter and sponge for the stored shape

  void OvenDoor_ButtonClicked();
  void Item_1_Dragged();       // the tin landed in the oven
  void Enable_OvenOnButton();  // the tin's move into the oven ended
  void Oven_OnButtonClicked();
  void Enable_OvenOffButton();
  void Oven_OffButtonClicked();
  void NextButtonClicked();
  void SetTimeDelay_Baking();        // starts the baking wait by itself
  void StartCookingMode_Gameplay();  // the second bar, towards the decoration step

  template <class B>
  static void Bind(B& b) {
    using T = BakingMode_CakeMaking;
    b.field("CakeBowl_Sprites", &T::CakeBowl_Sprites);
    b.field("CakeBowlFront_Sprites", &T::CakeBowlFront_Sprites);
    b.field("RoundShapes_Mixtures", &T::RoundShapes_Mixtures);
    b.field("HeartShapes_Mixtures", &T::HeartShapes_Mixtures);
    b.field("StarShapes_Mixtures", &T::StarShapes_Mixtures);
    b.field("Baked_RoundShapes_Mixtures", &T::Baked_RoundShapes_Mixtures);
    b.field("Baked_HeartShapes_Mixtures", &T::Baked_HeartShapes_Mixtures);
    b.field("Baked_StarShapes_Mixtures", &T::Baked_StarShapes_Mixtures);
    b.field("DragItems", &T::DragItems);
    b.field("DragItems_Name", &T::DragItems_Name);
    b.field("DragItem_TargetOjects", &T::DragItem_TargetOjects);
    b.field("CurrentDragItem_Pivot", &T::CurrentDragItem_Pivot);
    b.field("ItemsFaded_Indications", &T::ItemsFaded_Indications);
    b.field("MainBowl_Ingredients", &T::MainBowl_Ingredients);
    b.field("OvenObjects", &T::OvenObjects);
    b.field("Oven", &T::Oven);
    b.field("Timer", &T::Timer);
    b.field("ClockTimer", &T::ClockTimer);
    b.field("Character", &T::Character);
    b.field("NextButton", &T::NextButton);
    b.field("LoadingObj", &T::LoadingObj);
    b.field("LoadingBarObj", &T::LoadingBarObj);
    b.field("Items", &T::Items);
    b.field("MainBowl", &T::MainBowl);
    b.field("ProgressBarObj", &T::ProgressBarObj);
    b.op("OvenDoor_ButtonClicked", &T::OvenDoor_ButtonClicked);
    b.op("Item_1_Dragged", &T::Item_1_Dragged);
    b.op("Enable_OvenOnButton", &T::Enable_OvenOnButton);
    b.op("Oven_OnButtonClicked", &T::Oven_OnButtonClicked);
    b.op("Enable_OvenOffButton", &T::Enable_OvenOffButton);
    b.op("Oven_OffButtonClicked", &T::Oven_OffButtonClicked);
    b.op("NextButtonClicked", &T::NextButtonClicked);
    b.op("SetTimeDelay_Baking", &T::SetTimeDelay_Baking);
    b.op("StartCookingMode_Gameplay", &T::StartCookingMode_Gameplay);
  }

 private:
  cp::Routine Baking();     // ten seconds, the timer hides, one more second, the off switch
  cp::Routine Vibration();  // once a second from the next frame on, until the routines stop
};
