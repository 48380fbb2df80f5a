/*
 * Carries the cake from its stored shape, cream and tray to a decorated and eaten one. The step
 * clears the blackboard's choice flags and paints the stored cake before any item is pressed. An
 * item press then writes its number and flag to the blackboard, paints layers on the live
 * `CakeDecoration`, and has that screen test for Next and free the category buttons. Items reach
 * the screen through `CakeDecoration::instance`, so it must exist before the first press. Eating
 * works on its own list of bites, whose length decides when the offer to eat again is made.
 */
#include "kitchens/cake/decoration.h"

#include "ads/facade/show_ad.h"
#include "kitchens/cake/cake_kit.h"
#include "kitchens/cake/cake_making.h"
#include "kitchens/common/kitchen.h"
#include "kitchens/common/reward_draws.h"
#include "kitchens/icecream/screen_helpers.h"
#include "platform/object.h"
#include "platform/settings.h"
#include "platform/world.h"
#include "shell/state/blackboards.h"
#include "shell/state/keys.h"

using GM = GameManager_CakeMaking;
using kitchen::At;
using kitchen::Hide;
using kitchen::Show;

namespace {

constexpr cp::Color kFullColour{1, 1, 1, 1};
// White at half alpha: an unusable button turns translucent and keeps its own colours.
constexpr cp::Color kGreyedOut{1, 1, 1, 0.5f};

// Where the creamed cake stands on the tray for each shape.
constexpr cp::Vec3 kCakePlaces[] = {{0.07f, 0.36f, 0}, {0, -0.09f, 0}, {0.07f, 0.4f, 0}};

// An `Image` takes precedence over a `SpriteRenderer`; an object with neither is left as it is.
void TintPicture(const cp::Obj& o, cp::Color c) {
  if (auto* i = o->Find<cp::Image>())
    i->color = c;
  else if (auto* s = o->Find<cp::SpriteRenderer>())
    s->color = c;
}

}  // namespace

// --- the step -------------------------------------------------------------------------------------

void CakeDecoration::OnFirstRun() {
  // These flags are class-wide and outlive the step, so a flag left from an earlier cake could
  // bring Next up too soon.
  GM::ChocolateIconClicked = false;
  GM::SprinklesIconClicked = false;
  GM::CandyIconClicked = false;
  GM::FruitIconClicked = false;
  int shape = cake::StoredShape(*this);
  // The stored shape indexes `kCakePlaces` directly, from 0 to 2, and only inside this branch:
  // when `ByShape` gives no sprite list, the cake keeps its place and picture. The stored cream is
  // also used as an index without subtracting 1, unlike the item numbers further down.
  if (const auto* cakes =
          cake::ByShape(shape, RoundToppingCake_Sprites, HeartToppingCake_Sprites, StarToppingCake_Sprites)) {
    const cp::Obj& creamed = At(BakedCakeObjects, 1, "BakedCakeObjects");
    creamed->SetLocalPosition(kCakePlaces[shape]);
    kitchen::SetSprite(creamed, At(*cakes, cake::StoredCream(*this), "ToppingCake_Sprites"));
  }
  cake::PaintTray(*this, Tray_Objs, TraySprites);
  Log("CurrentTraySelected : " + std::to_string(CurrentTraySelected));
  LogEvent("CakeDecorationModeStarted");
}

// Sets both whether the button reacts and how it looks, so the two can't drift apart. The first
// child is tinted too, since a tint on the parent's picture doesn't reach a child's picture.
void CakeDecoration::SetCategoryButton(const cp::Obj& button, bool usable) {
  kitchen::SetCategoryUsable(world(), *button, usable);
  cp::Color c = usable ? kFullColour : kGreyedOut;
  TintPicture(button, c);
  if (button->ChildCount() > 0) TintPicture(button->Child(0), c);
}

// Everything is switched off first and the chosen entry switched on after, so the previously open
// panel needn't be remembered. `index` counts from 1 while the lists count from 0: 2 opens
// `SubCategoryPopups[1]` and leaves only `MainCategoryButtons[1]` usable. The other buttons stay
// disabled until an item choice calls `SetButtonsTrue_MainCategory`.
void CakeDecoration::MainCategorySelection(int index) {
  for (const cp::Obj& button : MainCategoryButtons) SetCategoryButton(button, false);
  for (const cp::Obj& panel : SubCategoryPopups) Hide(panel);
  Show(At(SubCategoryPopups, index - 1, "SubCategoryPopups"));
  Hide(At(FadeImages_MainCategoryButtons, index - 1, "FadeImages_MainCategoryButtons"));
  SetCategoryButton(At(MainCategoryButtons, index - 1, "MainCategoryButtons"), true);
}

void CakeDecoration::SetButtonsTrue_MainCategory() {
  for (const cp::Obj& button : MainCategoryButtons) SetCategoryButton(button, true);
}

void CakeDecoration::ShowNextButton() {
  // `ChocolateIconClicked` stands for a cream topping and `SprinklesIconClicked` for a candy, as
  // `Apply` sets them. Items must therefore call this after `Apply`; whichever kind is chosen
  // second brings Next up.
  if (GM::ChocolateIconClicked && GM::SprinklesIconClicked) Show(NextButton);
}

void CakeDecoration::PlaySoundRadomly() {
  kitchen::PlayRewardDraw<SoundController>(world().RandomInt(1, 13), DecoreParticles);
}

void CakeDecoration::NextButtonClicked_DecorationMode() {
  showAD::CallInterstitial(world(), "CakeDecorationEnded");
  Show(TapToEat);
  Hide(NextButton);
}

// The ad and the popup are each skipped if their instance is gone, but the progress is stored
// either way.
void CakeDecoration::NextButtonClicked_2_DecorationMode() {
  if (showAD* ad = showAD::Instance.get().Get()) ad->showInt();
  if (CakeMaking* c = CakeMaking::instance.get().Get()) Show(c->Levelcompletepop);
  object().SetActive(false);
  settings().SetInt(keys::UnlockPanCakeMode, 1);
  settings().SetInt(keys::CakeMakingButton, 2);
  LogEvent("CakeMakingSceneEnd");
}

// --- items ----------------------------------------------------------------------------------------

template <class T>
const DecorationItemKind& CakeDecorationItem<T>::Kind() const {
  return T::kKind;
}

template <class T>
void CakeDecorationItem<T>::HideLock() {
  if (cp::Obj lock = kitchen::LockChild(object())) Hide(lock);
}

// The key is built from the object's name, so renaming the button in the scene loses the unlock a
// player has already stored.
template <class T>
void CakeDecorationItem<T>::StoreKey() {
  settings().SetInt(keys::ItemUnlock(object().Name()), 1);
}

template <class T>
void CakeDecorationItem<T>::OnFirstRun() {
  if (!icecream::ToppingUnlocked(*this)) return;
  HideLock();
  // From here on a press skips `ItemSelected` and its lock test. An item unlocked later, while the
  // screen is open, keeps the old message and so still goes through `ItemSelected`.
  object().template Need<cp::TouchButton>().pressMessage = "WithoutAdsItemSelected";
}

// Puts the choice on the cake without touching locks, ads or sounds, so the direct and the
// rewarded path can share it. The blackboard keeps the number from 1, while the sprite lists are
// read at `index - 1`: item 3 paints element 2. A cream topping needs two layers, each from its
// own list, so both lists must have an entry for every cream item.
template <class T>
void CakeDecorationItem<T>::Apply(CakeDecoration& screen) {
  if (Kind().creamTopping) {
    GM::ChocolateIconClicked = true;
    GM::CurrentChocolate_Decoration = index;
    const cp::Obj& lower = At(screen.BakedCakeObjects, 2, "BakedCakeObjects");
    const cp::Obj& upper = At(screen.BakedCakeObjects, 3, "BakedCakeObjects");
    Show(lower);
    Show(upper);
    kitchen::SetSprite(lower, At(screen.CreamTopping_Sprites2, index - 1, "CreamTopping_Sprites2"));
    kitchen::SetSprite(upper, At(screen.CreamTopping_Sprites, index - 1, "CreamTopping_Sprites"));
    lower->RestartTween("Animate");
    upper->RestartTween("Animate");
  } else {
    GM::CurrentSprinkle_Decoration = index;
    GM::SprinklesIconClicked = true;
    const cp::Obj& candies = At(screen.BakedCakeObjects, 4, "BakedCakeObjects");
    Show(candies);
    kitchen::SetSprite(candies, At(screen.Candies_Sprites, index - 1, "Candies_Sprites"));
    candies->RestartTween("Animate");
    candies->RestartTween("PlayAnim");
  }
}

template <class T>
void CakeDecorationItem<T>::WithoutAdsItemSelected() {
  CakeDecoration& screen = *CakeDecoration::instance.get();
  const DecorationItemKind& kind = Kind();
  int before = adscounter;
  adscounter += 1;
  // Tests the count before this choice: 3 earlier choices give 3 % 4 == 3, so the 4th asks for the
  // ad, then the 8th. Each item class has its own counter, so creams and candies don't add up.
  if (before % 4 == 3) kitchen::ShowInterstitial(world());
  Apply(screen);
  if (kind.creamTopping) {
    const cp::Obj& machine = At(screen.ToppingMachine, 0, "ToppingMachine");
    machine->RestartTween("Move_ToppingMachine");
    machine->RestartTween("Scale_ToppingMachine");
    StoreKey();
    screen.ShowNextButton();
    screen.PlaySoundRadomly();
    screen.SetButtonsTrue_MainCategory();
    ChangeButtonSprite_Down();
  } else {
    screen.ShowNextButton();
    cake::PlaySound(SoundList::OtherzSounds, 28);
    ChangeButtonSprite_Down();
    screen.SetButtonsTrue_MainCategory();
  }
}

// Handles items that were locked when they first ran. A locked one only requests the ad here; the
// choice is made when the named callback arrives. Once unlocked, a cream goes the direct way and
// is counted in `adscounter`, while a candy repeats the reward steps and isn't.
template <class T>
void CakeDecorationItem<T>::ItemSelected() {
  if (!icecream::ToppingUnlocked(*this)) {
    kitchen::RewardedAd(*this, "RewarVideoAdButtonClicked_ItemSelected");
    return;
  }
  if (Kind().unlockedPressIsDirect)
    WithoutAdsItemSelected();
  else
    RewarVideoAdButtonClicked_ItemSelected();
}

template <class T>
void CakeDecorationItem<T>::RewarVideoAdButtonClicked_ItemSelected() {
  CakeDecoration& screen = *CakeDecoration::instance.get();
  HideLock();
  Apply(screen);
  StoreKey();
  screen.ShowNextButton();
  screen.PlaySoundRadomly();
  ChangeButtonSprite_Down();
  // Opening a panel disabled every other category button, and only the item scripts turn them
  // back on: without this, a child whose first choice in a panel is paid for by an ad could never
  // reach the other panel, so Next would never come.
  screen.SetButtonsTrue_MainCategory();
}

template <class T>
void CakeDecorationItem<T>::ChangeButtonSprite_Down() {
  cake::SetPicture(Self(), ButtonDownSprite);
}

template <class T>
void CakeDecorationItem<T>::ChangeButtonSprite_Up() {
  cake::SetPicture(Self(), ButtonUPSprite);
}

// The member bodies are in this file, so both classes are instantiated here, after the last body;
// a member defined below these lines wouldn't be included.
template class CakeDecorationItem<CandiesSelection_CakeDecoration>;
template class CakeDecorationItem<CreamSelection_CakeDecoration>;

// --- eating ---------------------------------------------------------------------------------------

void TapToEatScript_CakeMaking::OnFirstRun() {
  ShowEatAgainOneTime = false;
  kitchen::ShowText(TapToEatText);
}

void TapToEatScript_CakeMaking::OnPointerDown() {
  Hide(TapToEatText);
  cp::Vec3 p = world().camera().ScreenToWorld(world().input().Position());
  obj = world().Copy(Mask, Self());
  // The template waits hidden in the scene and its copy comes out hidden too; the bite cuts the
  // cake only while it is active.
  obj->SetActive(true);
  obj->SetPosition({p.x, p.y, 0});
  MaskCopies_TapToEat.push_back(obj);
  // The new bite is already in the list, so the size passed includes it: with `index` 3, the third
  // press passes 3.
  kitchen::OfferEatAgain(MaskCopies_TapToEat.size(), index, ShowEatAgainOneTime, EatAgainText);
}

void TapToEatScript_CakeMaking::EatAginButtonClciked() {
  kitchen::EatAgain(MaskCopies_TapToEat, ShowEatAgainOneTime, EatAgainText);
}

CP_SCRIPT(CakeDecoration);
CP_SCRIPT(CandiesSelection_CakeDecoration);
CP_SCRIPT(CreamSelection_CakeDecoration);
CP_SCRIPT(TapToEatScript_CakeMaking);
