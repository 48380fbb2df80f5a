/*
 * Supplies the data and hooks that make the shared trolley, weighing and payment screens into the
 * pancake shop. Each screen's `Row` returns one constant record with its settings, its event names
 * and the function that finds the controller. The trolley's row leads to mode 1 and the weighing
 * row to mode 2; the payment row has `ShowLevelComplete` instead of a next mode.
 */
#include "shops/pancake/pancake_shop.h"

#include "platform/object.h"
#include "platform/settings.h"
#include "shell/state/keys.h"
#include "shops/pancake_shopping_manager.h"

namespace {

// Looked up on every call, so the long-lived static rows hold a function and not a pointer to one
// scene's controller.
ShopManager* PanCakeShop() {
  return PanCakeShoppingManager::instance.get().Get();
}

// The end of the pancake shop: the level-complete popup, and the two keys stored.
void ShowLevelComplete(cp::Script& screen, ShopManager& shop) {
  // The cast is unchecked; it holds because the one row that uses this function gets its shop from
  // `PanCakeShop`.
  static_cast<PanCakeShoppingManager&>(shop).levelcompletepop->SetActive(true);
  screen.settings().SetInt(keys::UnlockPanCakeMode, 1);
  screen.settings().SetInt(keys::CakeMakingButton, 2);
}

}  // namespace

const trolley::Member& CharacterShopping_PanCake::Row() const {
  // Built on the first call and shared by all instances, so the returned reference stays valid.
  // The pages cover entries 0 to 10; the fourth has only 9 and 10, and -1 where the others give
  // their last entry.
  static const trolley::Member row{
      {{{0, 1, 2}, 0, 2}, {{3, 4, 5}, 3, 5}, {{6, 7, 8}, 6, 8}, {{9, 10}, 9, -1}},
      /*pageDoneVoices=*/{11, 4, 19},
      /*firstPageSpeaks=*/false,
      /*lastPageRefusalAnimates=*/false,
      /*lastPageFinalParticles=*/true,
      /*lastPageCues=*/{{true, SoundList::GameSounds, 4}},
      "IceCream_CharacterShopping_2_NextButtonClicked",
      /*nextMode=*/1,
      PanCakeShop};
  return row;
}

const weighing::Member& PanCake_WeightMode::Row() const {
  static const weighing::Member row{/*goods=*/12,
                                    /*recordsWeights=*/true,
                                    /*finalPlaysTaskSound=*/true,
                                    "IceCream_WeightMode_2_SkipButtonClicked",
                                    "IceCream_WeightMode_2_NextButtonClicked ",
                                    /*nextMode=*/2,
                                    PanCakeShop};
  return row;
}

void PanCake_WeightMode::AddCarryDrag(cp::Object& good) {
  good.AddScript<PanCake_WeightModeDrag2>();
}

const payment::Member& PanCake_PaymentMode::Row() const {
  static const payment::Member row{{-5.5f, 0.5f, 0},
                                   {{-3, 4}, 1, {"DragItem_8", "DragItem_10"}, {-5, 6}, 0.7f},
                                   "IceCream_PaymentMode_2_SkipButtonClicked",
                                   "IceCream_PaymentMode_2_NextButtonClicked",
                                   PanCakeShop,
                                   ShowLevelComplete};
  return row;
}

CP_SCRIPT(CharacterShopping_PanCake);
CP_SCRIPT(CharacterShoppingPanCake_CollisionScript);
CP_SCRIPT(CharacterShoppingDrag_PanCake);
CP_SCRIPT(PanCake_WeightMode);
CP_SCRIPT(PanCake_WeightModeDrag);
CP_SCRIPT(PanCake_WeightModeDrag2);
CP_SCRIPT(PanCakeWeight_CollisionScript);
CP_SCRIPT(PanCake_ScoreScript);
CP_SCRIPT(PanCake_PaymentMode);
CP_SCRIPT(ItemShop_PanCakePaymentMode);
CP_SCRIPT(PanCakePayment_Drag);
CP_SCRIPT(PanCakePayment_ScannerCollisionScript);
