// The cake kitchen's fruit picker (kitchens/icecream/fruit_picker.h): its locked fruit buttons ask
// for a rewarded ad to unlock a fruit, its free ones (no lock) choose at once, and the popup
// closes with its own Next button, which shows the chosen fruit on the mixing station.
#pragma once

#include <vector>

#include "kitchens/icecream/fruit_picker.h"
#include "platform/script.h"

class FruitBowlSelection : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<FruitBowlSelection>> instance;

  std::vector<cp::Obj> Items, FruitItems_OkButons, rewardIcons;
  cp::Obj NextButton;

  void OnCreated() override { instance = this; }
  void NextButton_FruitItemClicked();

  template <class B>
  static void Bind(B& b) {
    using T = FruitBowlSelection;
    b.field("Items", &T::Items).field("FruitItems_OkButons", &T::FruitItems_OkButons);
    b.field("NextButton", &T::NextButton).field("rewardIcons", &T::rewardIcons);
    b.op("NextButton_FruitItemClicked", &T::NextButton_FruitItemClicked);
  }
};

class FruitBowlSelection_CakeMaking : public FruitPickerButton {
 public:
  int adcounter = 0;

  void ItemSelected();
  void RewarVideoAdButtonClicked_FruitSelection();

  template <class B>
  static void Bind(B& b) {
    using T = FruitBowlSelection_CakeMaking;
    FruitPickerButton::Bind(b);
    b.field("adcounter", &T::adcounter);
    b.op("ItemSelected", &T::ItemSelected);
    b.op("RewarVideoAdButtonClicked_FruitSelection", &T::RewarVideoAdButtonClicked_FruitSelection);
  }

 private:
  void ShowChoice();
};
