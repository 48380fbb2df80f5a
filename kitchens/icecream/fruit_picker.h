// The fruit picker of the mixing bowl, a popup of the mixing station in both kitchens. It sets the
// fruit that flavours the batter (`FruitSelected_IceCreamMakng` of the kitchen's blackboard). A
// fruit button is free when it has no lock (a child named "Lock"), or when "UnlockItems" or
// "unlockEverything" is 1 or the key named after the button's object holds 1; a free button's
// touch button presses the selection directly and its lock is hidden. A scene gives some buttons
// no lock so that a child with no ad to watch (offline, or no fill) can still choose a fruit.
// The ice cream popup unlocks a locked fruit behind an interstitial and closes with a cross
// button; the cake popup asks for a rewarded ad and closes with its own Next button.
#pragma once

#include <vector>

#include "platform/script.h"

// What every fruit button of both pickers shares: its fruit, its bursts, and the lock check.
class FruitPickerButton : public cp::Script {
 public:
  int index = 1;  // fruit number
  cp::Obj Particle1, Particle2;

  void OnFirstRun() override;  // free buttons press the selection and hide their lock

  template <class B>
  static void Bind(B& b) {
    b.field("index", &FruitPickerButton::index);
    b.field("Particle1", &FruitPickerButton::Particle1).field("Particle2", &FruitPickerButton::Particle2);
  }

 protected:
  bool Unlocked();
  void HideLock();
  // Hides the popup's reward badge of this fruit (`rewardIcons`[index-1]); a free fruit's entry
  // may be empty.
  void HideRewardIcon(const std::vector<cp::Obj>& rewardIcons);
  void PlayParticles();
};

// --- ice cream ---------------------------------------------------------------------------------

class FruitsSelection_IceCreamMaking : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<FruitsSelection_IceCreamMaking>> instance;

  cp::Obj ShopBG;  // tweens "ScaleOn_SelectionPopup", "ScaleOff_SelectionPopup"
  cp::Obj CrossButton;
  std::vector<cp::Obj> Items;  // the fruit buttons
  std::vector<cp::Obj> FruitItems_OkButons;
  cp::SpriteId Selected_icon, NotSelected_icon;
  std::vector<cp::Obj> rewardIcons;

  void OnCreated() override { instance = this; }
  void OnFirstRun() override { Open(); }
  void OnActivated() override { Open(); }

  void CrossButton_FruitPopupClicked();
  void SetEnabledFalse_FruitItemsAnimation();
  void SetEnabledTrue_FruitItemsAnimation();
  void SetEnabledFalse_FruitItems_OkButtons();

  template <class B>
  static void Bind(B& b) {
    using T = FruitsSelection_IceCreamMaking;
    b.field("ShopBG", &T::ShopBG).field("CrossButton", &T::CrossButton).field("Items", &T::Items);
    b.field("FruitItems_OkButons", &T::FruitItems_OkButons).field("Selected_icon", &T::Selected_icon);
    b.field("NotSelected_icon", &T::NotSelected_icon).field("rewardIcons", &T::rewardIcons);
    b.op("CrossButton_FruitPopupClicked", &T::CrossButton_FruitPopupClicked);
    b.op("SetEnabledFalse_FruitItemsAnimation", &T::SetEnabledFalse_FruitItemsAnimation);
    b.op("SetEnabledTrue_FruitItemsAnimation", &T::SetEnabledTrue_FruitItemsAnimation);
    b.op("SetEnabledFalse_FruitItems_OkButtons", &T::SetEnabledFalse_FruitItems_OkButtons);
  }

 private:
  void Open();
};

class FruitsItemSelection_IceCreamMaking : public FruitPickerButton {
 public:
  void ItemSelected();                              // press of a locked button
  void RewarVideoAdButtonClicked_FruitSelection();  // press of a free button: the selection

  template <class B>
  static void Bind(B& b) {
    FruitPickerButton::Bind(b);
    b.op("ItemSelected", &FruitsItemSelection_IceCreamMaking::ItemSelected);
    b.op("RewarVideoAdButtonClicked_FruitSelection",
         &FruitsItemSelection_IceCreamMaking::RewarVideoAdButtonClicked_FruitSelection);
  }
};
