/*
 * Runs the cone decoration screen, from choosing a category to eating the result. A category opens
 * its popup, whose topping buttons paint a layer of the cone and record the choice and a flag on
 * the `GM` blackboard; once all four flags are set the Next button shows and leads to the eating
 * step. The screen, popups and buttons find one another through class-wide `instance` pointers, so
 * the screen must exist before a topping is put on. In the eating step each tap adds a bite mask
 * and cuts the same bite into every cone picture it reaches.
 */
#include "kitchens/icecream/decoration.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "kitchens/common/kitchen.h"
#include "kitchens/icecream/icecream_making_mode.h"
#include "kitchens/icecream/screen_helpers.h"
#include "platform/content.h"
#include "platform/draw.h"
#include "platform/object.h"
#include "platform/settings.h"
#include "platform/world.h"
#include "shell/state/blackboards.h"
#include "shell/state/keys.h"

using GM = GameManager_IceCreamMaking;
using kitchen::At;
using kitchen::Hide;
using kitchen::Show;

// --- the screen -----------------------------------------------------------------------------------

void Decoration_IceCreamMaking::OnCreated() {
  // Popups, topping buttons and the eating script all reach the screen through this pointer.
  instance = this;
}

void Decoration_IceCreamMaking::OnFirstRun() {
  Hide(IceCreamMaking_F_Live_Obj);
  // Choices on the blackboard count from 1 and lists from 0, so cone 1 takes entry 0. Layer 0 of
  // `ConeObjects` is the cone and layer 1 the cream; toppings use the layer given by their kind.
  kitchen::SetSprite(At(ConeObjects, 0, "ConeObjects"),
                     At(Cone_Sprites, GM::CurrentConeSelected - 1, "Cone_Sprites"));
  // A flavour picked at any time in this run wins over the fruit's cream.
  const cp::SpriteId& cream =
      GM::Flavour_CreamSelected
          ? At(Cream_Cone_Sprites, GM::FlavourCreamSelected - 1, "Cream_Cone_Sprites")
          : At(FruitCream_Cone_Sprites, GM::FruitSelected_IceCreamMakng - 1, "FruitCream_Cone_Sprites");
  kitchen::SetSprite(At(ConeObjects, 1, "ConeObjects"), cream);
  // Cleared so that Next waits for a pick from all four categories in this run.
  GM::ChocolateIconClicked = false;
  GM::SprinklesIconClicked = false;
  GM::CandyIconClicked = false;
  GM::FruitIconClicked = false;
}

void Decoration_IceCreamMaking::SetCategoryButton(size_t i, bool usable, const cp::SpriteId& marker) {
  cp::Object& button = *At(MainCategoryButtons, static_cast<int>(i), "MainCategoryButtons");
  kitchen::SetCategoryUsable(world(), button, usable);
  kitchen::SetSprite(
      At(FadeImages_MainCategoryButtons, static_cast<int>(i), "FadeImages_MainCategoryButtons"), marker);
}

void Decoration_IceCreamMaking::MainCategorySelection(int category) {
  // Every button is disabled first, the chosen one included, so the call that enables and marks it
  // has to come last. Category 3 ends with only entry 2 usable.
  for (size_t i = 0; i < MainCategoryButtons.size(); ++i) SetCategoryButton(i, false, NotSelected_icon);
  // A popup still playing its closing animation is active until that ends and then hides itself;
  // taking it down and showing it again opens it afresh and cuts the closing short.
  cp::Obj popup = At(SubCategoryPopups, category - 1, "SubCategoryPopups");
  if (popup->IsActiveInScene()) Hide(popup);
  Show(popup);
  SetCategoryButton(static_cast<size_t>(category - 1), true, Selected_icon);
}

void Decoration_IceCreamMaking::SetButtonsTrue_MainCategory() {
  for (size_t i = 0; i < MainCategoryButtons.size(); ++i) SetCategoryButton(i, true, NotSelected_icon);
}

void Decoration_IceCreamMaking::ShowNextButton() {
  // Called after each topping is put on; the order of the categories does not matter, and repeated
  // picks in one category do not count for another.
  if (GM::ChocolateIconClicked && GM::FruitIconClicked && GM::CandyIconClicked && GM::SprinklesIconClicked)
    Show(NextButton);
}

void Decoration_IceCreamMaking::NextButtonClicked_DecorationMode() {
  // The result is not used: the screen moves on to eating whether or not an ad handler was found.
  kitchen::AdsHandlerGate(world(), "IceCreamMaking_DecorationMode");
  MainCategory_Obj->RestartTween("MoveOutside_MainCategory");
  SubCategory_Obj->RestartTween("MoveOutside_SubCategoryCategory");
  Cone_Obj->RestartTween("MoveCone_ForTapToEat");
  Show(TapToEat);
  Hide(NextButton);
  Hide(IceCreamMaking_F_Live_Obj);
}

void Decoration_IceCreamMaking::NextButtonClicked_2_DecorationMode() {
  object().SetActive(false);
  // Without a live controller no completion popup shows, but the unlock setting below is still
  // written.
  if (IceCream_MakingMode* c = IceCream_MakingMode::instance.get().Get()) Show(c->LevelCompletepopup);
  settings().SetInt(keys::UnlockPanCakeMode, 1);
}

// --- topping popups -------------------------------------------------------------------------------

template <class T>
void ToppingPopup<T>::Open() {
  ShopBG->PauseTween("ScaleOff_SelectionPopup");  // a closing cut short must not hide the popup
  ShopBG->RestartTween("ScaleOn_SelectionPopup");
  // Closing the popup took the cross button's touch away, so each opening has to give it back.
  kitchen::SetTouch(CrossButton, true);
}

template <class T>
void ToppingPopup<T>::CrossButton_ConePopupClicked() {
  // Keeps a second tap from restarting the closing animation.
  kitchen::SetTouch(CrossButton, false);
  // The categories become usable at once, before the closing animation ends, which is why
  // `MainCategorySelection` has to cope with a popup that is still half closed.
  if (Decoration_IceCreamMaking* screen = Decoration_IceCreamMaking::instance.get().Get())
    screen->SetButtonsTrue_MainCategory();
  ShopBG->RestartTween("ScaleOff_SelectionPopup");
}

template <class T>
void ToppingPopup<T>::SetNotSelectedSprite_SubCategory() {
  // Needs a live screen, which holds the plain sprite. Every direct child of `Parent` is
  // repainted, so a caller that wants one button marked must paint it afterwards.
  const cp::SpriteId& plain = Decoration_IceCreamMaking::instance->NotSelected_icon;
  for (int i = 0; i < Parent->ChildCount(); ++i) kitchen::SetSprite(Parent->Child(i), plain);
}

// --- topping buttons ------------------------------------------------------------------------------

namespace {

// What each kind of topping writes on the blackboard and paints on the cone.
struct ToppingState {
  // These are references, so writing through the struct changes the blackboard itself. `sprites`
  // points into the screen and must not be kept longer than the screen lives.
  cp::ClassWide<bool>& flag;
  cp::ClassWide<int>& choice;
  const std::vector<cp::SpriteId>& sprites;
  const char* spritesName;
};

ToppingState StateOf(Topping k, const Decoration_IceCreamMaking& d) {
  switch (k) {
    case Topping::Chocolate:
      return {GM::ChocolateIconClicked, GM::CurrentChocolate_Decoration, d.Chocolates_Cone_Sprites,
              "Chocolates_Cone_Sprites"};
    case Topping::Sprinkles:
      return {GM::SprinklesIconClicked, GM::CurrentSprinkle_Decoration, d.Sprinkles_Cone_Sprites,
              "Sprinkles_Cone_Sprites"};
    case Topping::Fruit:
      return {GM::FruitIconClicked, GM::CurrentFruit_Decoration, d.Fruit_Cone_Sprites, "Fruit_Cone_Sprites"};
    // Candies leave the switch and use the return below it, which gives the function a result on
    // every path.
    case Topping::Candies:
      break;
  }
  return {GM::CandyIconClicked, GM::CurrentCandies_Decoration, d.Candies_Cone_Sprites,
          "Candies_Cone_Sprites"};
}

// The controller's random reward sound and sparkle.
void RewardSparkle() {
  if (IceCream_MakingMode* c = IceCream_MakingMode::instance.get().Get()) c->PlaySoundRadomly();
}

}  // namespace

template <Topping K, class Popup>
void ToppingButton<K, Popup>::OnFirstRun() {
  // A locked item keeps its lock and its current press message. An unlocked one is switched to the
  // kind's direct operation, so later presses go there.
  if (!icecream::ToppingUnlocked(*this)) return;
  if (cp::Obj lock = kitchen::LockChild(object())) Hide(lock);
  object().template Need<cp::TouchButton>().pressMessage = kKind.directOp;
}

template <Topping K, class Popup>
void ToppingButton<K, Popup>::ItemSelected() {
  // Tested again at the press, because the item may have been unlocked since the first run. If it
  // is still locked nothing is put on yet; the reward calls the operation named below.
  if (icecream::ToppingUnlocked(*this)) {
    if (kKind.itemSelectedHidesLock)
      if (cp::Obj lock = kitchen::LockChild(object())) Hide(lock);
    PutOn(true, !kKind.animateOnlyDirect);
  } else {
    kitchen::RewardedAd(*this, "RewarVideoAdButtonClicked_ItemSelected");
  }
}

template <Topping K, class Popup>
void ToppingButton<K, Popup>::RewarVideoAdButtonClicked_ItemSelected() {
  // The lock goes without another unlock test, since `PutOn` with `direct` false stores the item's
  // key itself.
  if (cp::Obj lock = kitchen::LockChild(object())) Hide(lock);
  PutOn(false, !kKind.animateOnlyDirect);
}

template <Topping K, class Popup>
void ToppingButton<K, Popup>::PutOn(bool direct, bool animate) {
  Decoration_IceCreamMaking& screen = *Decoration_IceCreamMaking::instance.get();
  ToppingState state = StateOf(K, screen);
  // `index` counts from 1: item 4 records choice 4 and paints sprite entry 3.
  state.choice = index;
  cp::Obj layer = At(screen.ConeObjects, kKind.layer, "ConeObjects");
  Show(layer);
  kitchen::SetSprite(layer, At(state.sprites, index - 1, state.spritesName));
  if (animate) layer->RestartTween("Animate");
  // A rewarded pick always stores the item's key, while a direct pick does so only for kinds that
  // ask for it.
  if (!direct || kKind.directWritesKey) settings().SetInt(keys::ItemUnlock(object().Name()), 1);
  if (direct && kKind.directCountsInterstitials) {
    ++adcounter;
    // Every second counted pick asks for an interstitial: a counter going from 0 to 1 asks for
    // nothing, and from 1 to 2 it does.
    if (adcounter % 2 == 0) kitchen::ShowInterstitial(world());
  }
  // Must be set before `ShowNextButton`, which reads it; otherwise the pick that completes the
  // four would not bring up Next.
  state.flag = true;
  screen.ShowNextButton();
  RewardSparkle();
  // Resetting the looks comes before painting this button as pressed, because the reset repaints
  // all the popup's items and would wipe the mark.
  if (direct || kKind.rewardResetsLooks)
    if (Popup* popup = Popup::instance.get().Get()) popup->SetNotSelectedSprite_SubCategory();
  ChangeButtonSprite_Down();
}

template <Topping K, class Popup>
void ToppingButton<K, Popup>::ChangeButtonSprite_Down() {
  kitchen::SetSprite(Self(), ButtonDownSprite);
}

template <Topping K, class Popup>
void ToppingButton<K, Popup>::ChangeButtonSprite_Up() {
  kitchen::SetSprite(Self(), ButtonUPSprite);
}

// The member templates are defined in this source file, so each popup and button type used
// elsewhere has to be instantiated here for the linker to find it.
template class ToppingPopup<ChocolateSelection_IceCreamDecoration>;
template class ToppingPopup<SprinklesSelection_IceCreamDecoration>;
template class ToppingPopup<FruitSelection_IceCreamDecoration>;
template class ToppingPopup<CandiesSelection_IceCreamDecoration>;
template class ToppingButton<Topping::Chocolate, ChocolateSelection_IceCreamDecoration>;
template class ToppingButton<Topping::Sprinkles, SprinklesSelection_IceCreamDecoration>;
template class ToppingButton<Topping::Fruit, FruitSelection_IceCreamDecoration>;
template class ToppingButton<Topping::Candies, CandiesSelection_IceCreamDecoration>;

// --- eating ---------------------------------------------------------------------------------------

void TapToEatScript_IceCreamDecoration::OnFirstRun() {
  ShowEatAgainOneTime = false;
  kitchen::ShowText(TapToEatText);
}

std::vector<cp::Obj> TapToEatScript_IceCreamDecoration::Surfaces() const {
  // The engine cuts a mask's bite out of every sprite under the mask's parent, this stage; the
  // decorated cone is drawn outside it, so its pictures get the bites here.
  std::vector<cp::Obj> out;
  const Decoration_IceCreamMaking* screen = Decoration_IceCreamMaking::instance.get().Get();
  if (!screen || !screen->Cone_Obj) return out;
  std::function<void(const cp::Object&)> walk = [&](const cp::Object& o) {
    // Leaves out this script's own object and everything below it, should it sit under the cone.
    if (o.Self() == Self()) return;
    // Inactive pictures are listed too. A new bite skips them, but clearing the bites reaches them
    // as well.
    if (o.Find<cp::SpriteRenderer>()) out.push_back(o.Self());
    for (int i = 0; i < o.ChildCount(); ++i) walk(*o.Child(i));
  };
  walk(*screen->Cone_Obj);
  return out;
}

void TapToEatScript_IceCreamDecoration::OnPointerDown() {
  Hide(TapToEatText);
  cp::Vec3 p = world().camera().ScreenToWorld(world().input().Position());
  obj = world().Copy(Mask, Self());
  obj->SetPosition({p.x, p.y, 0});
  BiteMasks_TapToEat.push_back(obj);
  // The bite has the mark's radius and is cut out of every picture of the cone it reaches, in
  // that picture's own pixels (x right, y up from its centre).
  cp::Vec3 ms = obj->LossyScale();
  const cp::SpriteMask* mask = obj->Find<cp::SpriteMask>();
  // The mask's radius times the mean of its x and y scale: 0.4 at scale (2, 2) gives 0.4 * 0.5 * 4
  // = 0.8 world units.
  float radius = (mask ? mask->radius : 0.4f) * 0.5f * (std::fabs(ms.x) + std::fabs(ms.y));
  // A topping the tooth marks reach is cut too, or its edge would stay over the bitten cream.
  float reach = radius * cp::kBiteReach;
  for (const cp::Obj& s : Surfaces()) {
    if (!s->IsActiveInScene()) continue;
    cp::Bounds b = s->SpriteBounds();
    // A cheap test against the picture's box widened by `reach`: with a right edge at 3 and a
    // reach of 1, a tap at 3.5 still counts and one at 4.5 does not.
    if (p.x < b.min.x - reach || p.x > b.max.x + reach || p.y < b.min.y - reach || p.y > b.max.y + reach)
      continue;
    cp::Vec3 centre = s->Position(), scale = s->LossyScale();
    // The offsets and the radius are divided by the scale below, so a flattened picture has to be
    // skipped.
    if (scale.x == 0 || scale.y == 0) continue;
    // The negative angle turns the tap back into the picture's own axes. For a picture turned by
    // 90 degrees, a tap 1 unit above its centre (0, 1) becomes (1, 0).
    float angle = -s->Euler().z * std::numbers::pi_v<float> / 180;
    float dx = p.x - centre.x, dy = p.y - centre.y;
    float lx = dx * std::cos(angle) - dy * std::sin(angle), ly = dx * std::sin(angle) + dy * std::cos(angle);
    float k = cp::Content::kPixelsPerUnit;
    // Uses the mean of the absolute scales, so a mirrored picture still gets a positive radius,
    // while the offsets below keep the sign and land on the mirrored side. A radius of 0.8 at
    // scale 2 becomes 0.4 units, then pixels.
    float r = radius * 2 / (std::fabs(scale.x) + std::fabs(scale.y)) * k;
    s->Need<cp::SpriteRenderer>().bites.push_back({lx / scale.x * k, ly / scale.y * k, r});
  }
  // Comes after the new mask is stored, so the current bite counts: with `index` 5 the offer
  // appears on the fifth tap.
  kitchen::OfferEatAgain(BiteMasks_TapToEat.size(), index, ShowEatAgainOneTime, EatAgainText);
}

void TapToEatScript_IceCreamDecoration::EatAginButtonClciked() {
  kitchen::EatAgain(BiteMasks_TapToEat, ShowEatAgainOneTime, EatAgainText);
  // Destroying the masks does not touch the bites stored in the cone's pictures, so they are
  // cleared separately to make the cone whole again.
  for (const cp::Obj& s : Surfaces()) s->Need<cp::SpriteRenderer>().bites.clear();
}

CP_SCRIPT(Decoration_IceCreamMaking);
CP_SCRIPT(ChocolateSelection_IceCreamDecoration);
CP_SCRIPT(SprinklesSelection_IceCreamDecoration);
CP_SCRIPT(FruitSelection_IceCreamDecoration);
CP_SCRIPT(CandiesSelection_IceCreamDecoration);
CP_SCRIPT(ChocolateItemSelection_IceCreamDecoration);
CP_SCRIPT(SprinkleItemSelection_IceCreamDecoration);
CP_SCRIPT(FruitItemSelection_IceCreamDecoration);
CP_SCRIPT(CandiesItemSelection_IceCreamDecoration);
CP_SCRIPT(TapToEatScript_IceCreamDecoration);
