// The decoration step of the cake kitchen and the eating that ends it. The creamed cake of the
// chosen shape and colour stands on the chosen tray; two category buttons open the panels of
// cream toppings (piped by a topping machine) and candies. Each item is a touch button, locked
// by its own stored key until a rewarded ad has been shown for it. Once a cream topping and a
// candy are on, Next shows the tap-to-eat screen: each tap bites a piece out of the cake, and
// after a set number of bites an offer to eat again restores it. A second Next ends the kitchen
// with the level-complete popup. The two item classes are one body (`CakeDecorationItem`); what
// tells them apart is the row `kKind` each class carries.
#pragma once

#include <string>
#include <vector>

#include "kitchens/common/decoration_screen.h"
#include "platform/script.h"

class CakeMaking;

class CakeDecoration : public DecorationScreen<CakeDecoration, CakeMaking> {
 public:
  static inline cp::ClassWide<cp::Ref<CakeDecoration>> instance;   // the live step
  static inline cp::ClassWide<int> CurrentCakeToppingSelected{1};  // not used
  static inline cp::ClassWide<int> CurrentTraySelected{1};         // only written into a debug line

  std::vector<cp::Obj> BakedCakeObjects;  // 1 creamed cake, 2 and 3 the cream topping, 4 the candies
  std::vector<cp::SpriteId> RoundToppingCake_Sprites, HeartToppingCake_Sprites, StarToppingCake_Sprites;
  std::vector<cp::SpriteId> CreamTopping_Sprites, CreamTopping_Sprites2;  // by cream topping item
  std::vector<cp::SpriteId> Candies_Sprites;                              // by candy
  std::vector<cp::Obj> ToppingMachine;  // 0 the machine with "Move_ToppingMachine", "Scale_ToppingMachine"
  std::vector<cp::Obj> Tray_Objs;       // 1 the tray
  std::vector<cp::SpriteId> TraySprites;
  std::vector<cp::Obj> DecoreParticles;         // the reward bursts, 0 to 5
  cp::Obj LoadingObj;                           // not used
  std::vector<cp::SpriteId> BakedCake_Sprites;  // not used

  void OnCreated() override { instance = this; }
  void OnFirstRun() override;  // clears the flags, paints cake and tray

  void MainCategorySelection(int index);      // opens panel `index` (from 1); only its button stays usable
  void SetButtonsTrue_MainCategory();         // every category button usable again
  void ShowNextButton();                      // once a cream topping and a candy are on
  void PlaySoundRadomly();                    // the reward effect with this step's bursts
  void NextButtonClicked_DecorationMode();    // first Next: to eating
  void NextButtonClicked_2_DecorationMode();  // second Next: the kitchen is done

  template <class B>
  static void Bind(B& b) {
    using T = CakeDecoration;
    BindScreen(b);
    b.classField("CurrentCakeToppingSelected", &CurrentCakeToppingSelected);
    b.classField("CurrentTraySelected", &CurrentTraySelected);
    b.field("BakedCakeObjects", &T::BakedCakeObjects);
    b.field("RoundToppingCake_Sprites", &T::RoundToppingCake_Sprites);
    b.field("HeartToppingCake_Sprites", &T::HeartToppingCake_Sprites);
    b.field("StarToppingCake_Sprites", &T::StarToppingCake_Sprites);
    b.field("CreamTopping_Sprites", &T::CreamTopping_Sprites);
    b.field("CreamTopping_Sprites2", &T::CreamTopping_Sprites2);
    b.field("Candies_Sprites", &T::Candies_Sprites);
    b.field("ToppingMachine", &T::ToppingMachine);
    b.field("Tray_Objs", &T::Tray_Objs);
    b.field("TraySprites", &T::TraySprites);
    b.field("DecoreParticles", &T::DecoreParticles);
    b.field("LoadingObj", &T::LoadingObj);
    b.field("BakedCake_Sprites", &T::BakedCake_Sprites);
    b.op("PlaySoundRadomly", &T::PlaySoundRadomly);
  }

 private:
  void SetCategoryButton(const cp::Obj& button, bool usable);
};

// How the two item classes differ; each class carries its row as `kKind`. Candies are the plain
// case.
struct DecorationItemKind {
  bool creamTopping;  // paints the two topping layers and pipes with the machine; else a candy
  // A press on an item unlocked since the screen started: the direct choice (counter included)
  // for cream toppings, the steps of the reward for candies.
  bool unlockedPressIsDirect;
};

// One decoration item button. Its first child is its lock; its object name is its stored key.
// The scene's press message `ItemSelected` becomes "WithoutAdsItemSelected" for an item that is
// unlocked when it first runs. Every 4th direct choice of the class asks for an interstitial.
template <class T>
class CakeDecorationItem : public cp::Script {
 public:
  static inline cp::ClassWide<int> adscounter{0};  // direct choices of this class so far

  int index = 1;  // the item's number, from 1
  cp::SpriteId ButtonDownSprite, ButtonUPSprite;

  void OnFirstRun() override;
  void WithoutAdsItemSelected();
  void ItemSelected();
  void RewarVideoAdButtonClicked_ItemSelected();  // the reward callback
  void ChangeButtonSprite_Down();
  void ChangeButtonSprite_Up();

  template <class B>
  static void Bind(B& b) {
    b.classField("adscounter", &adscounter);
    b.field("index", &CakeDecorationItem::index);
    b.field("ButtonDownSprite", &CakeDecorationItem::ButtonDownSprite);
    b.field("ButtonUPSprite", &CakeDecorationItem::ButtonUPSprite);
    b.op("WithoutAdsItemSelected", &CakeDecorationItem::WithoutAdsItemSelected);
    b.op("ItemSelected", &CakeDecorationItem::ItemSelected);
    b.op("RewarVideoAdButtonClicked_ItemSelected",
         &CakeDecorationItem::RewarVideoAdButtonClicked_ItemSelected);
    b.op("ChangeButtonSprite_Down", &CakeDecorationItem::ChangeButtonSprite_Down);
    b.op("ChangeButtonSprite_Up", &CakeDecorationItem::ChangeButtonSprite_Up);
  }

 private:
  const DecorationItemKind& Kind() const;
  void Apply(CakeDecoration& screen);  // the item's choice, flag and picture on the cake
  void HideLock();
  void StoreKey();
};

class CandiesSelection_CakeDecoration : public CakeDecorationItem<CandiesSelection_CakeDecoration> {
 public:
  static constexpr DecorationItemKind kKind{false, false};
};
class CreamSelection_CakeDecoration : public CakeDecorationItem<CreamSelection_CakeDecoration> {
 public:
  static constexpr DecorationItemKind kKind{true, true};
};

// Tap to eat, on the cake's touch area: each press leaves a bite, a copy of `Mask` placed under
// the finger. At the `index`-th bite the eat-again offer shows, once; taking it clears the bites.
class TapToEatScript_CakeMaking : public cp::Script {
 public:
  static inline cp::ClassWide<bool> ShowEatAgainOneTime{false};  // the offer has been shown

  cp::Obj Mask;                              // template of one bite
  cp::Obj MyCamera;                          // the camera the bites are placed through
  cp::Obj TapToEatText, EatAgainText;        // each with "ShowText"
  std::vector<cp::Obj> MaskCopies_TapToEat;  // the bites made
  int index = 3;                             // bites before the eat-again offer
  cp::Obj obj;                               // the bite being placed
  cp::Obj Character;                         // not used

  void OnFirstRun() override;
  void OnPointerDown() override;
  void EatAginButtonClciked();

  template <class B>
  static void Bind(B& b) {
    using T = TapToEatScript_CakeMaking;
    b.classField("ShowEatAgainOneTime", &ShowEatAgainOneTime);
    b.field("Mask", &T::Mask);
    b.field("MyCamera", &T::MyCamera);
    b.field("TapToEatText", &T::TapToEatText);
    b.field("EatAgainText", &T::EatAgainText);
    b.field("MaskCopies_TapToEat", &T::MaskCopies_TapToEat);
    b.field("index", &T::index);
    b.field("obj", &T::obj);
    b.field("Character", &T::Character);
    b.op("EatAginButtonClciked", &T::EatAginButtonClciked);
  }
};
