/*
 * Fills in the settings rows through which the shared trolley, weighing and payment screens act as
 * the ice cream shop. The shared code asks a screen for its Row(). Each row is a function-local
 * static, built on the first call and shared by all instances of its class, so it must not hold
 * anything that belongs to one screen object.
 */
#include "shops/icecream/icecream_shop.h"

#include "platform/object.h"
#include "shops/common/shop_kit.h"
#include "shops/icecream/icecream_shopping_manager.h"

namespace {

// Rows store this function rather than its result, so the manager is looked up at the time of the
// call and not fixed when the row is built. The result is null if no manager is registered.
ShopManager* IceCreamShop() {
  return IceCreamShoppingManager::instance.get().Get();
}

// The end of the ice cream shop: the loading screen loads the scene the controller names.
void LoadNextScene(cp::Script&, ShopManager& shop) {
  // The scene name is read at this moment, so a change made to it during the shop still counts.
  shop.StartLoadingScene(shop.NextScene_Name);
}

// The ice cream shopping list's pages, shared by both of its trolley screens.
const std::vector<trolley::Page> kIceCreamPages{
    {{1, 6, 8, 11}, 0, 3}, {{0, 4, 9, 12}, 4, 7}, {{2, 3, 5, 7, 10}, 8, -1}};

}  // namespace

const trolley::Member& CharacterShopping::Row() const {
  static const trolley::Member row{
      kIceCreamPages,
      /*pageDoneVoices=*/{11, 4},
      /*firstPageSpeaks=*/true,
      /*lastPageRefusalAnimates=*/true,
      /*lastPageFinalParticles=*/false,
      /*lastPageCues=*/{{false, SoundList::VoiceSounds, 19}, {true, SoundList::GameSounds, 10}},
      "IceCream_CharacterShopping_NextButtonClicked",
      /*nextMode=*/2,
      IceCreamShop};
  return row;
}

const trolley::Member& CharacterShopping2::Row() const {
  // Page 1 stays silent here because OnFirstRun already speaks its line; setting firstPageSpeaks
  // to true would play it twice. The shop entry is a real function that returns null, so it can be
  // called but its result needs a check.
  static const trolley::Member row{kIceCreamPages,
                                   /*pageDoneVoices=*/{11, 4},
                                   /*firstPageSpeaks=*/false,
                                   /*lastPageRefusalAnimates=*/true,
                                   /*lastPageFinalParticles=*/false,
                                   /*lastPageCues=*/
                                   {{false, SoundList::VoiceSounds, 19}, {true, SoundList::GameSounds, 10}},
                                   /*nextEvent=*/nullptr,
                                   /*nextMode=*/2,
                                   /*shop=*/[]() -> ShopManager* { return nullptr; }};
  return row;
}

void CharacterShopping2::OnFirstRun() {
  shop::ShopSound(1);
  shop::Caption(1);
}

void CharacterShopping2::NextButtonClicked_CharacterShopping() {
  // Unlike CharacterShopping, this does not pass on to the family's NextButtonClicked. The button
  // goes first, so it cannot be pressed again while the character moves.
  shop::Hide(NextButton_CharacterShopping);
  CharacterObj->RestartTween("ShowMode_NextMode");
}

const weighing::Member& IceCream_WeightMode::Row() const {
  // The 13 goods match the entries in kIceCreamPages: 4 + 4 + 5, with the numbers 0 to 12 once
  // each. Keep the two in step when the list changes.
  static const weighing::Member row{/*goods=*/13,
                                    /*recordsWeights=*/false,
                                    /*finalPlaysTaskSound=*/false,
                                    "IceCream_WeightMode_1_SkipButtonClicked",
                                    "IceCream_WeightMode_1_NextButtonClicked",
                                    /*nextMode=*/4,
                                    IceCreamShop};
  return row;
}

// Attaches the carry script bound to this screen class, which is why the choice is left to the
// member.
void IceCream_WeightMode::AddCarryDrag(cp::Object& good) {
  good.AddScript<IceCream_WeightModeDrag2>();
}

const payment::Member& IceCream_PaymentMode::Row() const {
  // The last entry is a function instead of a next mode: the checkout ends the shop by leaving the
  // scene. LoadNextScene takes the shop by reference, so it needs an existing manager.
  static const payment::Member row{{-5.5f, 0.9f, 0},
                                   {{-1, 5}, 1, {}, {0, 0}, 1},
                                   "IceCream_PaymentMode_1_SkipButtonClicked",
                                   "IceCream_PaymentMode_1_NextButtonClicked",
                                   IceCreamShop,
                                   LoadNextScene};
  return row;
}

CP_SCRIPT(CharacterShopping);
CP_SCRIPT(CharacterShopping_CollisionScript);
CP_SCRIPT(CharacterShoppingDrag);
CP_SCRIPT(CharacterShopping2);
CP_SCRIPT(CharacterShopping2_CollisionScript);
CP_SCRIPT(CharacterShopping2_Drag);
CP_SCRIPT(IceCream_WeightMode);
CP_SCRIPT(IceCream_WeightModeDrag);
CP_SCRIPT(IceCream_WeightModeDrag2);
CP_SCRIPT(IceCreamWeight_CollisionScript);
CP_SCRIPT(ScoreScript);
CP_SCRIPT(IceCream_PaymentMode);
CP_SCRIPT(ItemShop_IceCreamPaymentMode);
CP_SCRIPT(IceCreamPayment_Drag);
CP_SCRIPT(IceCreamPayment_ScannerCollisionScript);
