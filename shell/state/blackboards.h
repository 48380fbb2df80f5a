// The blackboards: script classes whose state is entirely class-wide, one per family of scenes
// (`GameManager` for the shops, `GameManager_CakeMaking`, `GameManager_IceCreamMaking`). They live
// for the whole process, survive scene loads and are never stored. The three share one layout
// (`Blackboard<T>` gives each class its own copy of every field); the cake class adds two fields.
// Screens clear the flags they use when they start; nothing else resets them.
#pragma once

#include "platform/object.h"
#include "platform/script.h"
#include "platform/world.h"

template <class T>
class Blackboard : public cp::Script {
 public:
  // The object created on first use by `Instance`; no screen relies on it.
  static inline cp::ClassWide<cp::Ref<T>> instance;
  static inline cp::ClassWide<bool> isMute{false};       // set by muteSounds / unMuteSounds
  static inline cp::ClassWide<int> BackgroundNumber{1};  // not read

  // Per-item "dropped" / "done" flags of the screen that is running.
  static inline cp::ClassWide<bool> Item_1_Dragged{false};
  static inline cp::ClassWide<bool> Item_2_Dragged{false};
  static inline cp::ClassWide<bool> Item_3_Dragged{false};
  static inline cp::ClassWide<bool> Item_4_Dragged{false};
  static inline cp::ClassWide<bool> Item_5_Dragged{false};
  static inline cp::ClassWide<bool> Item_6_Dragged{false};
  static inline cp::ClassWide<bool> Item_7_Dragged{false};
  static inline cp::ClassWide<bool> Item_8_Dragged{false};
  static inline cp::ClassWide<bool> Item_9_Dragged{false};
  static inline cp::ClassWide<bool> Item_10_Dragged{false};
  static inline cp::ClassWide<bool> Item_11_Dragged{false};
  static inline cp::ClassWide<bool> Item_12_Dragged{false};
  static inline cp::ClassWide<bool> Item_13_Dragged{false};
  static inline cp::ClassWide<bool> Item_14_Dragged{false};
  static inline cp::ClassWide<bool> Item_15_Dragged{false};
  static inline cp::ClassWide<bool> Item_16_Dragged{false};
  static inline cp::ClassWide<bool> Item_11And12_Dragged{false};  // counter shopping: all fourteen in
  static inline cp::ClassWide<bool> Item_6_7_8_Dragged{false};    // cleared by counter shopping, not read

  // Choices, counted from 1.
  static inline cp::ClassWide<int> FruitSelected_IceCreamMakng{1};
  static inline cp::ClassWide<int> CurrentConeSelected{1};
  static inline cp::ClassWide<int> FlavourCreamSelected{1};
  static inline cp::ClassWide<bool> Flavour_CreamSelected{false};
  static inline cp::ClassWide<int> CurrentChocolate_Decoration{1};
  static inline cp::ClassWide<int> CurrentSprinkle_Decoration{1};
  static inline cp::ClassWide<int> CurrentCandies_Decoration{1};
  static inline cp::ClassWide<int> CurrentFruit_Decoration{1};
  static inline cp::ClassWide<bool> ChocolateIconClicked{false};
  static inline cp::ClassWide<bool> SprinklesIconClicked{false};
  static inline cp::ClassWide<bool> CandyIconClicked{false};
  static inline cp::ClassWide<bool> FruitIconClicked{false};

  // Shops: weighing and the bill, in whole currency units.
  static inline cp::ClassWide<bool> ItemsWeightCalculated{false};
  static inline cp::ClassWide<int> CurrentItemWeight{0};
  static inline cp::ClassWide<int> TotalIngreidentsPrice{0};
  static inline cp::ClassWide<int> CashPaidByCustomer{0};
  static inline cp::ClassWide<int> CashChangeToCustomer{0};

  // Flag `Item_<n>_Dragged` for n in 1..16; a fault for any other n.
  static cp::ClassWide<bool>& ItemDragged(int n) {
    cp::ClassWide<bool>* flags[] = {&Item_1_Dragged,  &Item_2_Dragged,  &Item_3_Dragged,  &Item_4_Dragged,
                                    &Item_5_Dragged,  &Item_6_Dragged,  &Item_7_Dragged,  &Item_8_Dragged,
                                    &Item_9_Dragged,  &Item_10_Dragged, &Item_11_Dragged, &Item_12_Dragged,
                                    &Item_13_Dragged, &Item_14_Dragged, &Item_15_Dragged, &Item_16_Dragged};
    if (n < 1 || n > 16) throw cp::ScriptFault("there is no flag Item_" + std::to_string(n) + "_Dragged");
    return *flags[n - 1];
  }

  // Clears `Item_1_Dragged` to `Item_<last>_Dragged`, as a screen or controller does when it starts.
  static void ClearItemsDragged(int last) {
    for (int n = 1; n <= last; ++n) ItemDragged(n) = false;
  }

  // `instance`, first creating a bare object of the class (kept across scenes) when there is none.
  static T& Instance(cp::World& world) {
    if (!instance.get()) {
      const cp::ScriptClass* cls = cp::ScriptRegistry::Get().FindByType(typeid(T));
      cp::Obj o = world.Create(cls ? cls->name : "Blackboard");
      o->KeepAcrossScenes();
      instance = &o->AddScript<T>();
    }
    return *instance.get();
  }
  void muteSounds() { isMute = true; }     // sets isMute
  void unMuteSounds() { isMute = false; }  // clears isMute

  template <class B>
  static void Bind(B& b) {
    b.classField("isMute", &isMute).classField("BackgroundNumber", &BackgroundNumber);
    b.classField("Item_1_Dragged", &Item_1_Dragged).classField("Item_2_Dragged", &Item_2_Dragged);
    b.classField("Item_3_Dragged", &Item_3_Dragged).classField("Item_4_Dragged", &Item_4_Dragged);
    b.classField("Item_5_Dragged", &Item_5_Dragged).classField("Item_6_Dragged", &Item_6_Dragged);
    b.classField("Item_7_Dragged", &Item_7_Dragged).classField("Item_8_Dragged", &Item_8_Dragged);
    b.classField("Item_9_Dragged", &Item_9_Dragged).classField("Item_10_Dragged", &Item_10_Dragged);
    b.classField("Item_11_Dragged", &Item_11_Dragged).classField("Item_12_Dragged", &Item_12_Dragged);
    b.classField("Item_13_Dragged", &Item_13_Dragged).classField("Item_14_Dragged", &Item_14_Dragged);
    b.classField("Item_15_Dragged", &Item_15_Dragged).classField("Item_16_Dragged", &Item_16_Dragged);
    b.classField("Item_11And12_Dragged", &Item_11And12_Dragged);
    b.classField("Item_6_7_8_Dragged", &Item_6_7_8_Dragged);
    b.classField("FruitSelected_IceCreamMakng", &FruitSelected_IceCreamMakng);
    b.classField("CurrentConeSelected", &CurrentConeSelected);
    b.classField("FlavourCreamSelected", &FlavourCreamSelected);
    b.classField("Flavour_CreamSelected", &Flavour_CreamSelected);
    b.classField("CurrentChocolate_Decoration", &CurrentChocolate_Decoration);
    b.classField("CurrentSprinkle_Decoration", &CurrentSprinkle_Decoration);
    b.classField("CurrentCandies_Decoration", &CurrentCandies_Decoration);
    b.classField("CurrentFruit_Decoration", &CurrentFruit_Decoration);
    b.classField("ChocolateIconClicked", &ChocolateIconClicked);
    b.classField("SprinklesIconClicked", &SprinklesIconClicked);
    b.classField("CandyIconClicked", &CandyIconClicked);
    b.classField("FruitIconClicked", &FruitIconClicked);
    b.classField("ItemsWeightCalculated", &ItemsWeightCalculated);
    b.classField("CurrentItemWeight", &CurrentItemWeight);
    b.classField("TotalIngreidentsPrice", &TotalIngreidentsPrice);
    b.classField("CashPaidByCustomer", &CashPaidByCustomer);
    b.classField("CashChangeToCustomer", &CashChangeToCustomer);
    b.op("muteSounds", &Blackboard::muteSounds).op("unMuteSounds", &Blackboard::unMuteSounds);
  }
};

// Blackboard of the shop scenes.
class GameManager : public Blackboard<GameManager> {};

// Blackboard of the cake kitchen.
class GameManager_CakeMaking : public Blackboard<GameManager_CakeMaking> {
 public:
  static inline cp::ClassWide<int> FruitCutting_IceCreamMakng{1};       // the fruit to cut, from 1
  static inline cp::ClassWide<bool> Knife_FruitCutting_Dragged{false};  // the knife drop was accepted

  template <class B>
  static void Bind(B& b) {
    Blackboard::Bind(b);
    b.classField("FruitCutting_IceCreamMakng", &FruitCutting_IceCreamMakng);
    b.classField("Knife_FruitCutting_Dragged", &Knife_FruitCutting_Dragged);
  }
};

// Blackboard of the ice cream kitchen.
class GameManager_IceCreamMaking : public Blackboard<GameManager_IceCreamMaking> {};
