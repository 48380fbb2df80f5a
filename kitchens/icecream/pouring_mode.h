// The cone machine screen of the ice cream kitchen. The player drags the bowl of batter onto the
// machine (it is poured in), taps the scissors to cut the sugar pack, drags the pack over the
// machine (it tips out sugar cubes), presses On (the machine shakes and hums for ten seconds while
// the phone vibrates about once a second), presses Off (the cone picker opens), may open the
// flavour picker from the machine's flavour button, and pulls the handle to fill the cone. Next
// hands over through the loading bar to the decoration screen.
// Most steps follow each other through tween completions and animation events, called by name on
// the screen's object; the drag script reads the drag fields by name.
#pragma once

#include <string>
#include <vector>

#include "kitchens/common/kitchen.h"
#include "platform/easing.h"
#include "platform/script.h"

class PouringMode_IceCreamMaking : public cp::Script,
                                   public kitchen::TweenOperations<PouringMode_IceCreamMaking> {
 public:
  static inline cp::ClassWide<cp::Ref<PouringMode_IceCreamMaking>> instance;  // the live screen

  // Drag fields: item 0 the bowl of batter, item 1 the sugar pack; target 0 serves both.
  std::vector<cp::Obj> DragItems;
  std::vector<std::string> DragItems_Name;
  std::vector<cp::Obj> DragItem_TargetOjects;
  cp::Obj CurrentDragItem_Pivot;
  // Hints: 0 and 1 the bowl drag, 1 and 2 the sugar drag, 3 On, 4 Off, 5 the handle.
  std::vector<cp::Obj> ItemsFaded_Indications;
  std::vector<cp::Obj> MainBowl_Objects;         // 1 the batter, 3 hidden while held and after landing
  std::vector<cp::Obj> Item1_Objects;            // the sugar set: 1 cut part, 2 scissors, 3, 4 hint, 5 layer
  std::vector<cp::Obj> SugarCube_Objs;           // six cubes, shown two by two
  std::vector<cp::SpriteId> Fruits_MixingAnims;  // batter picture per fruit
  // 0 body, 1 On, 7 cream, 8 flavour rack, 9 Off, 10 cover, 11 flavour button.
  std::vector<cp::Obj> ConeMachine_Objects;
  std::vector<cp::Obj> Cone_Objects;  // 1 cone back, 3 cone front, 4 the ice cream on the cone
  std::vector<cp::SpriteId> ConeSprites, ConeFront_Sprites;                  // by cone number - 1
  std::vector<cp::SpriteId> MachineRackFlavour_Sprites, FruitCream_Sprites;  // by fruit number - 1
  std::vector<cp::Color> Fruits_ConeIceCreamAnim_Colors, Flavours_ConeIceCream_Anim_Colors;
  std::vector<cp::Obj> MachineHandle_Objects;  // 1 handle up, 2 handle pulled down
  cp::Obj FlavourSelection, ConeSelection;     // the two picker popups
  cp::Obj Timer_ConeMachine;                   // countdown display
  cp::Obj ClockTimer;                          // clock picture with "MoveIn_ClockTimer"
  cp::Obj LoadingObj;                          // loading bar of the hand-over
  cp::Obj IceCreamBowl, IceCreamBowl_FrontImage;
  cp::SpriteId NotSelectedImages;  // unmarked look of a cone button

  void OnCreated() override;
  void OnFirstRun() override;  // clears the drop flags; paints batter, rack, cream, tint and bowl

  // A local move, next to the tween operations; the completion is called on the screen's object.
  void MoveObject_Local(cp::Obj MyObject, float x, float y, float Time, float DelayTime, cp::Ease easetype,
                        const std::string& Next_Function_Calling);

  // 1. Pouring the batter.
  void Item_1_Dragged();
  void PlayAnimations_Item1();
  void MixingAnimCompleted_PouringMode();
  void MoveOutsideScreen_Item1();
  // 2. Sugar.
  void Enabled_ScissorButton();
  void ScissorButtonClicked();
  void PlayAnimation_SugarPackCut();
  void ScissorAnimCompleted_PouringSugar();
  void SetActiveTrue_Item1();
  void Item_2_Dragged();
  void Animate_Item1();
  void Rotate_Item1();
  void Animate_SugarCubes();
  void MoveOutside_Item1();
  // 3. Running the machine.
  void Enable_OnButton();
  void OnButtonClicked();
  void SetTimeDelay_ConeMixixing();
  void Enable_OffButton();
  void EnableButton_FlavourSelection();
  void DisableButton_FlavourSelection();
  void OffButtonClicked();
  void CoverButtonClicked_ConeMachine();
  // 4. and 5. Pickers.
  void CurrentConeSelected(int index);  // the cone number, from 1
  void FlavourSelectionButtonClicked();
  // 6. Filling the cone.
  void EnableOnButton_MachineHandle();
  void OnButtonClicked_MachineHandle();
  // 7. Next.
  void NextButtonClicked_PouringMode();

  template <class B>
  static void Bind(B& b) {
    using T = PouringMode_IceCreamMaking;
    b.field("DragItems", &T::DragItems).field("DragItems_Name", &T::DragItems_Name);
    b.field("DragItem_TargetOjects", &T::DragItem_TargetOjects);
    b.field("CurrentDragItem_Pivot", &T::CurrentDragItem_Pivot);
    b.field("ItemsFaded_Indications", &T::ItemsFaded_Indications);
    b.field("MainBowl_Objects", &T::MainBowl_Objects).field("Item1_Objects", &T::Item1_Objects);
    b.field("SugarCube_Objs", &T::SugarCube_Objs).field("Fruits_MixingAnims", &T::Fruits_MixingAnims);
    b.field("ConeMachine_Objects", &T::ConeMachine_Objects).field("Cone_Objects", &T::Cone_Objects);
    b.field("ConeSprites", &T::ConeSprites).field("ConeFront_Sprites", &T::ConeFront_Sprites);
    b.field("MachineRackFlavour_Sprites", &T::MachineRackFlavour_Sprites);
    b.field("FruitCream_Sprites", &T::FruitCream_Sprites);
    b.field("Fruits_ConeIceCreamAnim_Colors", &T::Fruits_ConeIceCreamAnim_Colors);
    b.field("Flavours_ConeIceCream_Anim_Colors", &T::Flavours_ConeIceCream_Anim_Colors);
    b.field("MachineHandle_Objects", &T::MachineHandle_Objects);
    b.field("FlavourSelection", &T::FlavourSelection).field("ConeSelection", &T::ConeSelection);
    b.field("Timer_ConeMachine", &T::Timer_ConeMachine).field("ClockTimer", &T::ClockTimer);
    b.field("LoadingObj", &T::LoadingObj).field("IceCreamBowl", &T::IceCreamBowl);
    b.field("IceCreamBowl_FrontImage", &T::IceCreamBowl_FrontImage);
    b.field("NotSelectedImages", &T::NotSelectedImages);
    b.op("Item_1_Dragged", &T::Item_1_Dragged).op("PlayAnimations_Item1", &T::PlayAnimations_Item1);
    b.op("MixingAnimCompleted_PouringMode", &T::MixingAnimCompleted_PouringMode);
    b.op("MoveOutsideScreen_Item1", &T::MoveOutsideScreen_Item1);
    b.op("Enabled_ScissorButton", &T::Enabled_ScissorButton);
    b.op("ScissorButtonClicked", &T::ScissorButtonClicked);
    b.op("PlayAnimation_SugarPackCut", &T::PlayAnimation_SugarPackCut);
    b.op("ScissorAnimCompleted_PouringSugar", &T::ScissorAnimCompleted_PouringSugar);
    b.op("SetActiveTrue_Item1", &T::SetActiveTrue_Item1).op("Item_2_Dragged", &T::Item_2_Dragged);
    b.op("Animate_Item1", &T::Animate_Item1).op("Rotate_Item1", &T::Rotate_Item1);
    b.op("Animate_SugarCubes", &T::Animate_SugarCubes).op("MoveOutside_Item1", &T::MoveOutside_Item1);
    b.op("Enable_OnButton", &T::Enable_OnButton).op("OnButtonClicked", &T::OnButtonClicked);
    b.op("SetTimeDelay_ConeMixixing", &T::SetTimeDelay_ConeMixixing);
    b.op("Enable_OffButton", &T::Enable_OffButton);
    b.op("EnableButton_FlavourSelection", &T::EnableButton_FlavourSelection);
    b.op("DisableButton_FlavourSelection", &T::DisableButton_FlavourSelection);
    b.op("OffButtonClicked", &T::OffButtonClicked);
    b.op("CoverButtonClicked_ConeMachine", &T::CoverButtonClicked_ConeMachine);
    b.op("CurrentConeSelected", &T::CurrentConeSelected);
    b.op("FlavourSelectionButtonClicked", &T::FlavourSelectionButtonClicked);
    b.op("EnableOnButton_MachineHandle", &T::EnableOnButton_MachineHandle);
    b.op("OnButtonClicked_MachineHandle", &T::OnButtonClicked_MachineHandle);
    b.op("NextButtonClicked_PouringMode", &T::NextButtonClicked_PouringMode);
  }

 private:
  cp::Routine MachineRun();  // 10 s, hide the countdown, 1 s, Off enabled, routines stopped
  cp::Routine Vibration();   // next frame, vibrate once, 1 s, and again
  cp::Routine SugarCubes();  // the cubes two by two, then the pack tips back and leaves
  cp::Object& Bowl() const;  // DragItems[0]
  cp::Object& Pack() const;  // DragItems[1]
};

// The popup of cones under the machine; each opening replays its entrance tweens.
class ConeSelection_IceCreamMaking : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<ConeSelection_IceCreamMaking>> instance;

  cp::Obj ShopBG;              // "ScaleOn_SelectionPopup", "ScaleOff_SelectionPopup"
  cp::Obj Character;           // "MoveOn_Character", "MoveOff_Character"
  cp::Obj CrossButton;         // close button, with a box collider
  std::vector<cp::Obj> Items;  // the cone buttons

  void OnCreated() override;
  void OnFirstRun() override;
  void OnActivated() override;
  void CrossButton_ConePopupClicked();  // closes with the exit tweens
  void MarkButton(const cp::Object& chosen);

  template <class B>
  static void Bind(B& b) {
    using T = ConeSelection_IceCreamMaking;
    b.field("ShopBG", &T::ShopBG).field("Character", &T::Character);
    b.field("CrossButton", &T::CrossButton).field("Items", &T::Items);
    b.op("CrossButton_ConePopupClicked", &T::CrossButton_ConePopupClicked);
  }
};

// One cone button: locked until a rewarded ad pays out unless unlocked in stored settings (its
// object name is its key). Its touch button's press message names the operation it calls.
class ConesItemSelection_IceCreamMaking : public cp::Script {
 public:
  int index = 1;                // cone number, from 1
  cp::SpriteId Selected_Image;  // this button's marked look

  void OnFirstRun() override;  // an unlocked button loses its lock and presses straight through
  void ItemSelected();
  void RewarVideoAdButtonClicked_ItemSelected();

  template <class B>
  static void Bind(B& b) {
    using T = ConesItemSelection_IceCreamMaking;
    b.field("index", &T::index).field("Selected_Image", &T::Selected_Image);
    b.op("ItemSelected", &T::ItemSelected);
    b.op("RewarVideoAdButtonClicked_ItemSelected", &T::RewarVideoAdButtonClicked_ItemSelected);
  }

 private:
  void Choose();  // lock off, key stored, close button shown, button marked, cone painted
};

// The popup of flavours; never locked.
class FlavourSelection_IceCreamMaking : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<FlavourSelection_IceCreamMaking>> instance;

  cp::Obj ShopBG, Character, CrossButton;
  std::vector<cp::SpriteId> Flavours_Sprites;  // the machine's cream per flavour
  std::vector<cp::Obj> Items;                  // the flavour buttons

  void OnCreated() override;
  void OnActivated() override;  // entrance tweens; the close button works again
  void CrossButton_ConePopupClicked();

  template <class B>
  static void Bind(B& b) {
    using T = FlavourSelection_IceCreamMaking;
    b.field("ShopBG", &T::ShopBG).field("Character", &T::Character);
    b.field("CrossButton", &T::CrossButton).field("Flavours_Sprites", &T::Flavours_Sprites);
    b.field("Items", &T::Items);
    b.op("CrossButton_ConePopupClicked", &T::CrossButton_ConePopupClicked);
  }
};

class FlavourItemSelection_IceCreamMaking : public cp::Script {
 public:
  int index = 1;  // flavour number, from 1

  void ItemSelected();  // recolours the machine's cream and the cone's ice cream

  template <class B>
  static void Bind(B& b) {
    b.field("index", &FlavourItemSelection_IceCreamMaking::index);
    b.op("ItemSelected", &FlavourItemSelection_IceCreamMaking::ItemSelected);
  }
};
