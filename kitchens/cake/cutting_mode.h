// The cutting step of the cake kitchen: the baked sponge of the chosen shape and fruit on the
// chosen tray, and a knife. The player drags the knife onto the cake; the knife's animation for
// the shape slices it while its events lower and lift the cake and move the two pieces apart;
// when it ends Next shows, which hands over to the cream selection.
#pragma once

#include <string>
#include <vector>

#include "platform/script.h"

class CuttingMode_CakeMaking : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<CuttingMode_CakeMaking>> instance;  // the live step

  std::vector<cp::Obj> DragItems;  // 0 the knife
  std::vector<std::string> DragItems_Name;
  std::vector<cp::Obj> DragItem_TargetOjects;  // 0 the cake
  cp::Obj CurrentDragItem_Pivot;
  std::vector<cp::Obj> Items_Indications;  // hints 0 and 1
  std::vector<cp::Obj> Cake_Objs;          // 0 the group the tweens move, 1 whole cake, 2 and 3 the pieces
  std::vector<cp::SpriteId> RoundBakedCakeFull_Sprites, RoundBakedCake_1_Sprites, RoundBakedCake_2_Sprites;
  std::vector<cp::SpriteId> HeartBakedCakeFull_Sprites, HeartBakedCake_1_Sprites, HeartBakedCake_2_Sprites;
  std::vector<cp::SpriteId> StarBakedCakeFull_Sprites, StarBakedCake_1_Sprites, StarBakedCake_2_Sprites;
  std::vector<cp::Obj> Tray_Objs;  // 1 the tray
  std::vector<cp::SpriteId> TraySprites;
  std::vector<cp::Obj> Knife_Objs;  // 0 the knife with the cutting animations
  cp::Obj NextButton, NextMode;
  std::vector<cp::Obj> Items;  // not used
  cp::Obj LoadingObj;          // not used

  void OnCreated() override { instance = this; }
  void OnFirstRun() override;  // places and paints the cake for the stored shape, paints the tray

  void Item_1_Dragged();  // the knife landed on the cake
  void AnimateBakedCake_Down();
  void AnimateBakedCake_UP();
  void Animate_BakedCake_1();
  void Animate_BakedCake_2();
  void KnifeAnimationCompleted();
  void NextButtonClicked();

  template <class B>
  static void Bind(B& b) {
    using T = CuttingMode_CakeMaking;
    b.field("DragItems", &T::DragItems);
    b.field("DragItems_Name", &T::DragItems_Name);
    b.field("DragItem_TargetOjects", &T::DragItem_TargetOjects);
    b.field("CurrentDragItem_Pivot", &T::CurrentDragItem_Pivot);
    b.field("Items_Indications", &T::Items_Indications);
    b.field("Cake_Objs", &T::Cake_Objs);
    b.field("RoundBakedCakeFull_Sprites", &T::RoundBakedCakeFull_Sprites);
    b.field("RoundBakedCake_1_Sprites", &T::RoundBakedCake_1_Sprites);
    b.field("RoundBakedCake_2_Sprites", &T::RoundBakedCake_2_Sprites);
    b.field("HeartBakedCakeFull_Sprites", &T::HeartBakedCakeFull_Sprites);
    b.field("HeartBakedCake_1_Sprites", &T::HeartBakedCake_1_Sprites);
    b.field("HeartBakedCake_2_Sprites", &T::HeartBakedCake_2_Sprites);
    b.field("StarBakedCakeFull_Sprites", &T::StarBakedCakeFull_Sprites);
    b.field("StarBakedCake_1_Sprites", &T::StarBakedCake_1_Sprites);
    b.field("StarBakedCake_2_Sprites", &T::StarBakedCake_2_Sprites);
    b.field("Tray_Objs", &T::Tray_Objs);
    b.field("TraySprites", &T::TraySprites);
    b.field("Knife_Objs", &T::Knife_Objs);
    b.field("NextButton", &T::NextButton);
    b.field("NextMode", &T::NextMode);
    b.field("Items", &T::Items);
    b.field("LoadingObj", &T::LoadingObj);
    b.op("Item_1_Dragged", &T::Item_1_Dragged);
    b.op("AnimateBakedCake_Down", &T::AnimateBakedCake_Down);
    b.op("AnimateBakedCake_UP", &T::AnimateBakedCake_UP);
    b.op("Animate_BakedCake_1", &T::Animate_BakedCake_1);
    b.op("Animate_BakedCake_2", &T::Animate_BakedCake_2);
    b.op("KnifeAnimationCompleted", &T::KnifeAnimationCompleted);
    b.op("NextButtonClicked", &T::NextButtonClicked);
  }
};
