// The topping step of the cake kitchen: the creamed cake of the chosen shape on the chosen tray
// and a palette knife carrying the chosen cream. The player drags the knife onto the cake; its
// spreading animation smooths the cream, its frames fade out as the finished cake fades in, and
// Next hands over through the loading bar to the decoration step.
#pragma once

#include <string>
#include <vector>

#include "platform/script.h"

class ToppingMode_CakeMaking : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<ToppingMode_CakeMaking>> instance;  // the live step

  std::vector<cp::Obj> DragItems;  // 0 the palette knife, with the spreading animation
  std::vector<std::string> DragItems_Name;
  std::vector<cp::Obj> DragItem_TargetOjects;
  cp::Obj CurrentDragItem_Pivot;
  std::vector<cp::Obj> Items_Indications;       // hints 0 and 1
  std::vector<cp::Obj> BakedCakeObjects;        // 1 the cake, 2 a layer above it
  cp::Obj ToppingCake;                          // the finished cake, faded in by "ColorOn_ToppingCake"
  std::vector<cp::Obj> CakeTopping_Animations;  // the spreading frames
  // Per shape: the cake by fruit, the creamed cake by cream colour, and frames by cream colour.
  std::vector<cp::SpriteId> RoundBakedCakeFull_Sprites, RoundToppingCake_Sprites;
  std::vector<cp::SpriteId> RoundCakeTopping_Color1Sprites, RoundCakeTopping_Color2Sprites,
      RoundCakeTopping_Color3Sprites, RoundCakeTopping_Color4Sprites;
  std::vector<cp::SpriteId> HeartBakedCakeFull_Sprites, HeartToppingCake_Sprites;
  std::vector<cp::SpriteId> HeartCakeTopping_Color1Sprites, HeartCakeTopping_Color2Sprites,
      HeartCakeTopping_Color3Sprites, HeartCakeTopping_Color4Sprites;
  std::vector<cp::SpriteId> StarBakedCakeFull_Sprites, StarToppingCake_Sprites;
  std::vector<cp::SpriteId> StarCakeTopping_Color1Sprites, StarCakeTopping_Color2Sprites,
      StarCakeTopping_Color3Sprites, StarCakeTopping_Color4Sprites;
  std::vector<cp::SpriteId> CreamPalletKnife_Sprites;  // by cream colour
  cp::Obj Cream_PalletKnife;                           // the knife's cream
  std::vector<cp::Obj> TaskParticles;                  // this step's own bursts, 0 and 1
  std::vector<cp::Obj> Tray_Objs;                      // 1 the tray
  std::vector<cp::SpriteId> TraySprites;
  cp::Obj NextButton, LoadingObj, CakeDecoration;
  std::vector<cp::Obj> Items;  // not used
  cp::Obj NextMode;            // not used

  void OnCreated() override { instance = this; }
  void OnFirstRun() override;  // places and paints cake, finished cake, frames, knife and tray

  void Item_1_Dragged();  // the knife landed on the cake
  void ColorOff_ToppingAnimations();
  void PlayFinalParticles();
  void NextButtonClicked();

  template <class B>
  static void Bind(B& b) {
    using T = ToppingMode_CakeMaking;
    b.field("DragItems", &T::DragItems);
    b.field("DragItems_Name", &T::DragItems_Name);
    b.field("DragItem_TargetOjects", &T::DragItem_TargetOjects);
    b.field("CurrentDragItem_Pivot", &T::CurrentDragItem_Pivot);
    b.field("Items_Indications", &T::Items_Indications);
    b.field("BakedCakeObjects", &T::BakedCakeObjects);
    b.field("ToppingCake", &T::ToppingCake);
    b.field("CakeTopping_Animations", &T::CakeTopping_Animations);
    b.field("RoundBakedCakeFull_Sprites", &T::RoundBakedCakeFull_Sprites);
    b.field("RoundToppingCake_Sprites", &T::RoundToppingCake_Sprites);
    b.field("RoundCakeTopping_Color1Sprites", &T::RoundCakeTopping_Color1Sprites);
    b.field("RoundCakeTopping_Color2Sprites", &T::RoundCakeTopping_Color2Sprites);
    b.field("RoundCakeTopping_Color3Sprites", &T::RoundCakeTopping_Color3Sprites);
    b.field("RoundCakeTopping_Color4Sprites", &T::RoundCakeTopping_Color4Sprites);
    b.field("HeartBakedCakeFull_Sprites", &T::HeartBakedCakeFull_Sprites);
    b.field("HeartToppingCake_Sprites", &T::HeartToppingCake_Sprites);
    b.field("HeartCakeTopping_Color1Sprites", &T::HeartCakeTopping_Color1Sprites);
    b.field("HeartCakeTopping_Color2Sprites", &T::HeartCakeTopping_Color2Sprites);
    b.field("HeartCakeTopping_Color3Sprites", &T::HeartCakeTopping_Color3Sprites);
    b.field("HeartCakeTopping_Color4Sprites", &T::HeartCakeTopping_Color4Sprites);
    b.field("StarBakedCakeFull_Sprites", &T::StarBakedCakeFull_Sprites);
    b.field("StarToppingCake_Sprites", &T::StarToppingCake_Sprites);
    b.field("StarCakeTopping_Color1Sprites", &T::StarCakeTopping_Color1Sprites);
    b.field("StarCakeTopping_Color2Sprites", &T::StarCakeTopping_Color2Sprites);
    b.field("StarCakeTopping_Color3Sprites", &T::StarCakeTopping_Color3Sprites);
    b.field("StarCakeTopping_Color4Sprites", &T::StarCakeTopping_Color4Sprites);
    b.field("CreamPalletKnife_Sprites", &T::CreamPalletKnife_Sprites);
    b.field("Cream_PalletKnife", &T::Cream_PalletKnife);
    b.field("TaskParticles", &T::TaskParticles);
    b.field("Tray_Objs", &T::Tray_Objs);
    b.field("TraySprites", &T::TraySprites);
    b.field("NextButton", &T::NextButton);
    b.field("LoadingObj", &T::LoadingObj);
    b.field("CakeDecoration", &T::CakeDecoration);
    b.field("Items", &T::Items);
    b.field("NextMode", &T::NextMode);
    b.op("Item_1_Dragged", &T::Item_1_Dragged);
    b.op("ColorOff_ToppingAnimations", &T::ColorOff_ToppingAnimations);
    b.op("PlayFinalParticles", &T::PlayFinalParticles);
    b.op("NextButtonClicked", &T::NextButtonClicked);
  }
};
