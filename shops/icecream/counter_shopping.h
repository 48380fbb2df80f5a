// The fruit counter, the first screen of the ice cream shop. First the rotten fruits are thrown
// into the dustbin: each one dragged in is dropped inside the bin with a dust cloud, and the bin
// leaves once the last one is in. Next brings the fruit basket, and the fourteen fresh fruits are
// dragged each onto its own outline in the basket (fruits 11 and 12 are the same fruit and fit
// either of the two outlines "Fruit11_Image7" and "Fruit11_Image8"). A fruit let go anywhere else
// returns to where it was picked up. When all fourteen are in, the basket leaves and Next hands
// over to the trolley.
//
// Only a rotten fruit counts at the dustbin: a fresh fruit dragged over the bin is not thrown away
// (it would be lost to the basket, which could then never be filled), and returns when let go.
#pragma once

#include <string>
#include <vector>

#include "platform/script.h"
#include "shops/common/shop_drag.h"

class IceCreamShopping : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<IceCreamShopping>> instance;  // the running screen
  static inline cp::ClassWide<int> RottemItems_Count{0};            // rotten fruits thrown so far

  cp::Obj HandIndication, HandIndication2;     // hints: at the dustbin, at the fresh fruits
  std::vector<cp::Obj> Items;                  // not used
  std::vector<cp::Obj> DragItems;              // the fourteen fresh fruits, in flag order
  std::vector<std::string> DragItems_Name;     // their names, same order
  std::vector<cp::Obj> DragItem_TargetOjects;  // their outlines in the basket, same order
  cp::Obj CurrentDrag_Pivot;                   // its local position keeps where the held fruit started
  int CurrentItemDrag_SoringOrder = 0, CurrentItemDragChild_SoringOrder = 0;
  cp::Obj DustbinObj, FruitBasket_Obj;
  std::vector<cp::Obj> FreshFruits;                    // shown when the fresh part begins
  std::vector<cp::Obj> CircleIndication_FreshFruits;   // a ring per outline
  std::vector<cp::Obj> CircleIndication_RottenFruits;  // a ring per rotten fruit: their number
  cp::Obj RottenItemParticles;                         // not used
  cp::Obj RottenItem_ParticlesAnim;                    // the dust cloud ("DustParticlesAnim")
  std::vector<cp::Obj> NextButtons;                    // 0: Next after the rotten fruits

  void OnCreated() override { instance = this; }
  void OnFirstRun() override;  // the count, the fruit flags and the rotten rings start over

  void SetActiveTrue_CircleIndications();
  void SetActiveFalse_CircleIndications();
  // A rotten fruit has come into the dustbin: it drops inside with a dust cloud and is counted.
  void RottenItems_InDustbin(cp::Obj fruit);
  void AllItemsSelected();  // counts a rotten fruit; the dustbin leaves after the last
  void NextButtonClicked_RottenFruits();
  void ActiveTrue_FreshFruits();
  // Fresh fruit `k` (from 1; not 11 or 12) is on its outline.
  void FreshFruitPlaced(int k);
  // Fruit 11 or 12 is on `outline`, one of the pair's two outlines.
  void Item_11And12_Dragged(cp::Obj fruit, cp::Obj outline);
  void CheckAll_FreshFruits_Dragged();
  void NextButtonClicked_IceCreamShopping();
  void PlayMoveSound();
  void StopParticles();
  void MoveSound();
  void Nothing() {}  // the egg operations

  template <class B>
  static void Bind(B& b) {
    using T = IceCreamShopping;
    b.classField("RottemItems_Count", &T::RottemItems_Count);
    b.field("HandIndication", &T::HandIndication).field("HandIndication2", &T::HandIndication2);
    b.field("Items", &T::Items).field("DragItems", &T::DragItems).field("DragItems_Name", &T::DragItems_Name);
    b.field("DragItem_TargetOjects", &T::DragItem_TargetOjects)
        .field("CurrentDrag_Pivot", &T::CurrentDrag_Pivot);
    b.field("CurrentItemDrag_SoringOrder", &T::CurrentItemDrag_SoringOrder);
    b.field("CurrentItemDragChild_SoringOrder", &T::CurrentItemDragChild_SoringOrder);
    b.field("DustbinObj", &T::DustbinObj).field("FruitBasket_Obj", &T::FruitBasket_Obj);
    b.field("FreshFruits", &T::FreshFruits);
    b.field("CircleIndication_FreshFruits", &T::CircleIndication_FreshFruits);
    b.field("CircleIndication_RottenFruits", &T::CircleIndication_RottenFruits);
    b.field("RottenItemParticles", &T::RottenItemParticles);
    b.field("RottenItem_ParticlesAnim", &T::RottenItem_ParticlesAnim).field("NextButtons", &T::NextButtons);
    b.op("SetActiveTrue_CircleIndications", &T::SetActiveTrue_CircleIndications);
    b.op("SetActiveFalse_CircleIndications", &T::SetActiveFalse_CircleIndications);
    b.op("RottenItems_InDustbin", &T::RottenItems_InDustbin);
    b.op("AllItemsSelected", &T::AllItemsSelected);
    b.op("NextButtonClicked_RottenFruits", &T::NextButtonClicked_RottenFruits);
    b.op("ActiveTrue_FreshFruits", &T::ActiveTrue_FreshFruits);
    b.op("CheckAll_FreshFruits_Dragged", &T::CheckAll_FreshFruits_Dragged);
    b.op("NextButtonClicked_IceCreamShopping", &T::NextButtonClicked_IceCreamShopping);
    b.op("PlayMoveSound", &T::PlayMoveSound).op("StopParticles", &T::StopParticles);
    b.op("MoveSound", &T::MoveSound);
    b.op("ActiveTrue_FreshEggs", &T::Nothing).op("Item_6_7_8_Dragged", &T::Nothing);
    b.op("CheckAll_FreshEggs_Dragged", &T::Nothing);
  }

 private:
  void OutlineFilled(const cp::Obj& outline);  // the fruit shows in the basket
  cp::Routine MoveSoundLater();
  cp::Routine DustClears();
};

// `IceCreamShoppingDrag`, on each rotten fruit: no drop test (the dustbin's trigger takes it);
// while held its ring is hidden and it is drawn on top; let go, it returns.
class IceCreamShoppingDrag : public ShopDrag {
 public:
  cp::Obj CircleIndication;  // the fruit's own ring, or none

  void Thrown() { MarkTaken(); }  // the dustbin has taken it: no return on release

  template <class B>
  static void Bind(B& b) {
    ShopDrag::Bind(b);
    b.field("CircleIndication", &IceCreamShoppingDrag::CircleIndication);
  }

 protected:
  void Pressed() override;
  void Released() override;
};

// `IceCreamShoppingDrag_2`, on each fresh fruit: taken when strictly inside its own outline (or,
// for fruits 11 and 12, inside a free outline of the pair).
class IceCreamShoppingDrag_2 : public ShopDrag {
 public:
  void Placed() { MarkTaken(); }

 protected:
  void Pressed() override;
  void Dragged(cp::Vec3 at) override;
  void Released() override;

 private:
  bool TryOwnOutline(IceCreamShopping& screen, cp::Vec3 at);
  bool TryPairOutline(IceCreamShopping& screen, cp::Vec3 at);
};

// `IceCreamShopping_CollisionScript`, on the dustbin's trigger zone.
class IceCreamShopping_CollisionScript : public cp::Script {
 public:
  void OnTriggerEntered(cp::Obj other) override;
};
