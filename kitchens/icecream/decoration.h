// The ice cream kitchen's last screen: the filled cone with the chosen cone and cream, four
// category buttons opening four topping popups (chocolate, sprinkles, fruit, candies), and, once
// one topping of each kind is on, a Next button. The first Next moves the menus away and brings
// the cone forward for eating: each tap bites a piece out of it; after a set number of bites an
// eat-again offer clears them. The second Next ends the kitchen with the level-complete popup.
// The four popups are one body (`ToppingPopup`) and the four topping buttons another
// (`ToppingButton`), each member a thin named class; `kToppings` is the table of the buttons'
// differences.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "kitchens/common/decoration_screen.h"
#include "platform/script.h"

class IceCream_MakingMode;

class Decoration_IceCreamMaking : public DecorationScreen<Decoration_IceCreamMaking, IceCream_MakingMode> {
 public:
  static inline cp::ClassWide<cp::Ref<Decoration_IceCreamMaking>> instance;  // the live screen

  cp::Obj Cone_Obj;  // with its move-away tween, as the two menus have theirs
  // 0 cone, 1 cream, 2 chocolate, 3 sprinkles, 4 fruit, 5 candies (2 to 5 with "Animate").
  std::vector<cp::Obj> ConeObjects;
  std::vector<cp::SpriteId> Cone_Sprites;                                 // by cone number - 1
  std::vector<cp::SpriteId> Cream_Cone_Sprites, FruitCream_Cone_Sprites;  // by flavour, by fruit
  std::vector<cp::SpriteId> Chocolates_Cone_Sprites, Sprinkles_Cone_Sprites, Fruit_Cone_Sprites,
      Candies_Cone_Sprites;
  cp::Obj IceCreamMaking_F_Live_Obj;
  cp::SpriteId Selected_icon, NotSelected_icon;

  void OnCreated() override;
  void OnFirstRun() override;  // paints cone and cream, clears the four category flags

  void MainCategorySelection(int category);   // opens popup `category` (from 1)
  void SetButtonsTrue_MainCategory();         // every category button usable and unmarked again
  void ShowNextButton();                      // shows Next once all four categories are done
  void NextButtonClicked_DecorationMode();    // first Next: to eating
  void NextButtonClicked_2_DecorationMode();  // second Next: the kitchen is done

  template <class B>
  static void Bind(B& b) {
    using T = Decoration_IceCreamMaking;
    BindScreen(b);
    b.field("Cone_Obj", &T::Cone_Obj);
    b.field("ConeObjects", &T::ConeObjects).field("Cone_Sprites", &T::Cone_Sprites);
    b.field("Cream_Cone_Sprites", &T::Cream_Cone_Sprites);
    b.field("FruitCream_Cone_Sprites", &T::FruitCream_Cone_Sprites);
    b.field("Chocolates_Cone_Sprites", &T::Chocolates_Cone_Sprites);
    b.field("Sprinkles_Cone_Sprites", &T::Sprinkles_Cone_Sprites);
    b.field("Fruit_Cone_Sprites", &T::Fruit_Cone_Sprites)
        .field("Candies_Cone_Sprites", &T::Candies_Cone_Sprites);
    b.field("IceCreamMaking_F_Live_Obj", &T::IceCreamMaking_F_Live_Obj);
    b.field("Selected_icon", &T::Selected_icon).field("NotSelected_icon", &T::NotSelected_icon);
  }

 private:
  void SetCategoryButton(size_t i, bool usable, const cp::SpriteId& marker);
};

// --- topping popups -------------------------------------------------------------------------------

// One topping popup; each opening replays its entrance and makes its close button work again.
template <class T>
class ToppingPopup : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<T>> instance;

  cp::Obj ShopBG;       // "ScaleOn_SelectionPopup", "ScaleOff_SelectionPopup"
  cp::Obj CrossButton;  // close button, with a box collider
  cp::Obj Parent;       // its children are the popup's topping buttons

  void OnCreated() override { instance = static_cast<T*>(this); }
  void OnFirstRun() override { Open(); }
  void OnActivated() override { Open(); }
  void CrossButton_ConePopupClicked();      // closes: category buttons back, exit tween
  void SetNotSelectedSprite_SubCategory();  // every topping button unmarked

  template <class B>
  static void Bind(B& b) {
    b.field("ShopBG", &ToppingPopup::ShopBG).field("CrossButton", &ToppingPopup::CrossButton);
    b.field("Parent", &ToppingPopup::Parent);
    b.op("CrossButton_ConePopupClicked", &ToppingPopup::CrossButton_ConePopupClicked);
    b.op("SetNotSelectedSprite_SubCategory", &ToppingPopup::SetNotSelectedSprite_SubCategory);
  }

 private:
  void Open();
};

class ChocolateSelection_IceCreamDecoration : public ToppingPopup<ChocolateSelection_IceCreamDecoration> {};
class SprinklesSelection_IceCreamDecoration : public ToppingPopup<SprinklesSelection_IceCreamDecoration> {};
class FruitSelection_IceCreamDecoration : public ToppingPopup<FruitSelection_IceCreamDecoration> {};
class CandiesSelection_IceCreamDecoration : public ToppingPopup<CandiesSelection_IceCreamDecoration> {};

// --- topping buttons ------------------------------------------------------------------------------

enum class Topping { Chocolate, Sprinkles, Fruit, Candies };

// How the four topping buttons differ. The candies button is the plain case.
struct ToppingKind {
  int layer;                       // entry of `ConeObjects` that shows the topping
  const char* directOp;            // the operation an unlocked button's press message names
  bool itemSelectedHidesLock;      // chocolate: an unlocked ItemSelected only runs the direct operation
  bool directWritesKey;            // sprinkles: the direct operation leaves the key alone
  bool directCountsInterstitials;  // chocolate: every 2nd direct choice asks for an interstitial
  bool animateOnlyDirect;          // fruit: ItemSelected and the reward put the topping on unanimated
  bool rewardResetsLooks;          // chocolate: the reward also unmarks the popup's buttons
};
inline constexpr std::array<ToppingKind, 4> kToppings = {{
    {2, "WithoutAdsItemSelected", false, true, true, false, true},    // chocolate
    {3, "WithoutAdsItemSelected", true, false, false, false, false},  // sprinkles
    {4, "WithoutAd", true, true, false, true, false},                 // fruit
    {5, "WithoutAd", true, true, false, false, false},                // candies
}};

// One topping button of popup `Popup`: locked until a rewarded ad pays out unless unlocked in
// stored settings (its object name is its key). Its touch button's press message names the
// operation it calls.
template <Topping K, class Popup>
class ToppingButton : public cp::Script {
 public:
  static constexpr const ToppingKind& kKind = kToppings[static_cast<size_t>(K)];

  int index = 1;  // topping number, from 1
  cp::SpriteId ButtonDownSprite, ButtonUPSprite;
  int adcounter = 0;  // direct choices so far (counted on the chocolate button)

  void OnFirstRun() override;  // an unlocked button loses its lock and presses straight through
  void ItemSelected();
  void RewarVideoAdButtonClicked_ItemSelected();
  void Direct() { PutOn(true, true); }  // `WithoutAd` / `WithoutAdsItemSelected`
  void ChangeButtonSprite_Down();
  void ChangeButtonSprite_Up();

  template <class B>
  static void Bind(B& b) {
    b.field("index", &ToppingButton::index);
    b.field("ButtonDownSprite", &ToppingButton::ButtonDownSprite);
    b.field("ButtonUPSprite", &ToppingButton::ButtonUPSprite);
    if constexpr (K == Topping::Chocolate) b.field("adcounter", &ToppingButton::adcounter);
    b.op("ItemSelected", &ToppingButton::ItemSelected);
    b.op("RewarVideoAdButtonClicked_ItemSelected", &ToppingButton::RewarVideoAdButtonClicked_ItemSelected);
    b.op(kKind.directOp, &ToppingButton::Direct);
    b.op("ChangeButtonSprite_Down", &ToppingButton::ChangeButtonSprite_Down);
    b.op("ChangeButtonSprite_Up", &ToppingButton::ChangeButtonSprite_Up);
  }

 private:
  // Puts the topping on the cone. `direct`: the steps of the direct operation (key unless
  // sprinkles, interstitial count, popup unmarked); otherwise those of the reward.
  void PutOn(bool direct, bool animate);
};

class ChocolateItemSelection_IceCreamDecoration
    : public ToppingButton<Topping::Chocolate, ChocolateSelection_IceCreamDecoration> {};
class SprinkleItemSelection_IceCreamDecoration
    : public ToppingButton<Topping::Sprinkles, SprinklesSelection_IceCreamDecoration> {};
class FruitItemSelection_IceCreamDecoration
    : public ToppingButton<Topping::Fruit, FruitSelection_IceCreamDecoration> {};
class CandiesItemSelection_IceCreamDecoration
    : public ToppingButton<Topping::Candies, CandiesSelection_IceCreamDecoration> {};

// --- eating ---------------------------------------------------------------------------------------

// Tap to eat: each press on the eating stage leaves a bite, a copy of `Mask` placed under the
// finger, and cuts that bite out of the cone's pictures. At the `index`-th bite of a series the
// eat-again offer shows, once; taking it clears every bite.
class TapToEatScript_IceCreamDecoration : public cp::Script {
 public:
  static inline cp::ClassWide<bool> ShowEatAgainOneTime{false};  // the offer has been shown

  cp::Obj Mask;                             // template of one bite mark
  cp::Obj MyCamera;                         // the camera the bites are placed through
  cp::Obj TapToEatText, EatAgainText;       // each with "ShowText"
  std::vector<cp::Obj> BiteMasks_TapToEat;  // the bites of this series
  int index = 3;                            // bites before the eat-again offer
  cp::Obj obj;                              // the bite being placed

  void OnFirstRun() override;
  void OnPointerDown() override;
  void EatAginButtonClciked();

  template <class B>
  static void Bind(B& b) {
    using T = TapToEatScript_IceCreamDecoration;
    b.classField("ShowEatAgainOneTime", &ShowEatAgainOneTime);
    b.field("Mask", &T::Mask).field("MyCamera", &T::MyCamera);
    b.field("TapToEatText", &T::TapToEatText).field("EatAgainText", &T::EatAgainText);
    b.field("BiteMasks_TapToEat", &T::BiteMasks_TapToEat).field("index", &T::index);
    b.field("obj", &T::obj);
    b.op("EatAginButtonClciked", &T::EatAginButtonClciked);
  }

 private:
  std::vector<cp::Obj> Surfaces() const;  // the cone's sprites, which the stage's masks do not reach
};
