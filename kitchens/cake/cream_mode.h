// The cream step of the cake kitchen: the cut cake of the chosen shape and fruit on the chosen
// tray, and a piping bag of the chosen cream colour. The player drags the bag onto the cake; the
// bag is replaced by the cream animation for the shape, whose frames pipe cream of that colour
// over the cake; when it ends Next shows, which hands over through the loading bar to the topping
// step. `CreamAnimationsScript` paints the animation's frames and bag when they first appear.
#pragma once

#include <string>
#include <vector>

#include "platform/script.h"

class CreamMode_CakeMaking : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<CreamMode_CakeMaking>> instance;  // the live step

  std::vector<cp::Obj> DragItems;  // 0 the piping bag
  std::vector<std::string> DragItems_Name;
  std::vector<cp::Obj> DragItem_TargetOjects;  // 0 the cake
  cp::Obj CurrentDragItem_Pivot;
  std::vector<cp::Obj> Items_Indications;       // hints 0 and 1
  std::vector<cp::Obj> Canvas_CreamAnim_Objs;   // 0 the animation layer, 1/2/3 circular/heart/star
  std::vector<cp::Obj> Cake_Objs;               // 0 the cake
  std::vector<cp::Obj> Cream_Objs;              // 0 the bag's picture
  std::vector<cp::SpriteId> CreamCone_Sprites;  // by cream colour
  std::vector<cp::SpriteId> RoundBakedCakeFull_Sprites, HeartBakedCakeFull_Sprites, StarBakedCakeFull_Sprites;
  std::vector<cp::Obj> Tray_Objs;  // 1 the tray
  std::vector<cp::SpriteId> TraySprites;
  // The step that follows (the topping step): the bar shows it once full. See the scene's note
  // on `CakeMaking.Modes`.
  cp::Obj NextMode;
  cp::Obj NextButton, LoadingObj;
  std::vector<cp::Obj> Items;  // not used

  void OnCreated() override { instance = this; }
  void OnFirstRun() override;  // places and paints cake, bag and tray

  void Item_1_Dragged();  // the bag landed on the cake
  void CreamAnimationCompleted_CakeCreamMode();
  void NextButtonClicked();

  template <class B>
  static void Bind(B& b) {
    using T = CreamMode_CakeMaking;
    b.field("DragItems", &T::DragItems);
    b.field("DragItems_Name", &T::DragItems_Name);
    b.field("DragItem_TargetOjects", &T::DragItem_TargetOjects);
    b.field("CurrentDragItem_Pivot", &T::CurrentDragItem_Pivot);
    b.field("Items_Indications", &T::Items_Indications);
    b.field("Canvas_CreamAnim_Objs", &T::Canvas_CreamAnim_Objs);
    b.field("Cake_Objs", &T::Cake_Objs);
    b.field("Cream_Objs", &T::Cream_Objs);
    b.field("CreamCone_Sprites", &T::CreamCone_Sprites);
    b.field("RoundBakedCakeFull_Sprites", &T::RoundBakedCakeFull_Sprites);
    b.field("HeartBakedCakeFull_Sprites", &T::HeartBakedCakeFull_Sprites);
    b.field("StarBakedCakeFull_Sprites", &T::StarBakedCakeFull_Sprites);
    b.field("Tray_Objs", &T::Tray_Objs);
    b.field("TraySprites", &T::TraySprites);
    b.field("NextMode", &T::NextMode);
    b.field("NextButton", &T::NextButton);
    b.field("LoadingObj", &T::LoadingObj);
    b.field("Items", &T::Items);
    b.op("Item_1_Dragged", &T::Item_1_Dragged);
    b.op("CreamAnimationCompleted_CakeCreamMode", &T::CreamAnimationCompleted_CakeCreamMode);
    b.op("NextButtonClicked", &T::NextButtonClicked);
  }
};

// On a cream animation: paints its piping bag and its frames for the stored cream colour.
class CreamAnimationsScript : public cp::Script {
 public:
  cp::Obj Canvas_CreamCone;                     // the bag inside the animation
  std::vector<cp::Obj> CakeTopping_Animations;  // the frames
  std::vector<cp::SpriteId> ToppingCake_Color1Sprites, ToppingCake_Color2Sprites, ToppingCake_Color3Sprites,
      ToppingCake_Color4Sprites;  // one per frame, per cream colour

  void OnFirstRun() override;

  template <class B>
  static void Bind(B& b) {
    using T = CreamAnimationsScript;
    b.field("Canvas_CreamCone", &T::Canvas_CreamCone);
    b.field("CakeTopping_Animations", &T::CakeTopping_Animations);
    b.field("ToppingCake_Color1Sprites", &T::ToppingCake_Color1Sprites);
    b.field("ToppingCake_Color2Sprites", &T::ToppingCake_Color2Sprites);
    b.field("ToppingCake_Color3Sprites", &T::ToppingCake_Color3Sprites);
    b.field("ToppingCake_Color4Sprites", &T::ToppingCake_Color4Sprites);
  }
};
