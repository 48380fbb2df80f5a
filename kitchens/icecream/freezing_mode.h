// The freezing screen of the ice cream kitchen: the chosen freezer and the bowl of batter in the
// chosen bowl and fruit colour. The player taps the door open, drags the bowl inside, presses On,
// waits out a ten-second countdown (and one more second), presses Off; a character walks off and
// the scene shows Next, which hands over through the loading bar to the wire puzzle.
#pragma once

#include <string>
#include <vector>

#include "platform/script.h"

class FreezingMode_IceCreamMaking : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<FreezingMode_IceCreamMaking>> instance;  // the live screen

  std::vector<cp::Obj> DragItems;  // 0 the bowl of batter
  std::vector<std::string> DragItems_Name;
  std::vector<cp::Obj> DragItem_TargetOjects;  // 0 the inside of the freezer
  cp::Obj CurrentDragItem_Pivot;
  std::vector<cp::Obj> MainBowl_Ingredients;    // the bowl's layers; 1 the batter
  std::vector<cp::Obj> ItemsFaded_Indications;  // 0, 1 bowl drag; 2 On; 3 Off
  cp::Obj Freezer;
  std::vector<cp::Obj> FreezerObjects;  // 0 door, 1 On button, 2 Off button
  std::vector<cp::SpriteId> Fruits_MixingAnims;
  cp::Obj Timer, ClockTimer, Character, LoadingObj;
  cp::Obj IceCreamBowl, IceCreamBowl_FrontImage;

  void OnCreated() override { instance = this; }
  void OnFirstRun() override;  // clears the drop flag, paints batter, bowl, freezer and door
  void OnActivated() override { Paint(); }
  void Paint();

  void FreezerDoor_ButtonClicked();
  void Item_1_Dragged();  // the bowl landed inside the freezer
  void Enable_FreezerOnButton();
  void Freezer_OnButtonClicked();
  void SetTimeDelay_Freezing();  // starts the freezing routine
  void Enable_FreezerOffButton();
  void Freezer_OffButtonClicked();
  void NextButtonClicked();

  template <class B>
  static void Bind(B& b) {
    using T = FreezingMode_IceCreamMaking;
    b.field("DragItems", &T::DragItems).field("DragItems_Name", &T::DragItems_Name);
    b.field("DragItem_TargetOjects", &T::DragItem_TargetOjects);
    b.field("CurrentDragItem_Pivot", &T::CurrentDragItem_Pivot);
    b.field("MainBowl_Ingredients", &T::MainBowl_Ingredients);
    b.field("ItemsFaded_Indications", &T::ItemsFaded_Indications).field("Freezer", &T::Freezer);
    b.field("FreezerObjects", &T::FreezerObjects).field("Fruits_MixingAnims", &T::Fruits_MixingAnims);
    b.field("Timer", &T::Timer).field("ClockTimer", &T::ClockTimer).field("Character", &T::Character);
    b.field("LoadingObj", &T::LoadingObj).field("IceCreamBowl", &T::IceCreamBowl);
    b.field("IceCreamBowl_FrontImage", &T::IceCreamBowl_FrontImage);
    b.op("FreezerDoor_ButtonClicked", &T::FreezerDoor_ButtonClicked).op("Item_1_Dragged", &T::Item_1_Dragged);
    b.op("Enable_FreezerOnButton", &T::Enable_FreezerOnButton);
    b.op("Freezer_OnButtonClicked", &T::Freezer_OnButtonClicked);
    b.op("SetTimeDelay_Freezing", &T::SetTimeDelay_Freezing);
    b.op("Enable_FreezerOffButton", &T::Enable_FreezerOffButton);
    b.op("Freezer_OffButtonClicked", &T::Freezer_OffButtonClicked)
        .op("NextButtonClicked", &T::NextButtonClicked);
  }

 private:
  cp::Routine Freezing();
};
