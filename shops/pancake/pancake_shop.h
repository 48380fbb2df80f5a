// The pancake shop's members of the shop screen families: the trolley with its four-page list,
// the weighing station that records every weight for the checkout, and the checkout that ends
// with the level-complete popup. Each class is thin; its row (in pancake_shop.cpp) says what
// differs from the other shop.
#pragma once

#include "shops/common/payment.h"
#include "shops/common/trolley.h"
#include "shops/common/weighing.h"

// The trolley screen. It passes itself to `TrolleyMember` as a template argument and gives the
// shared code its data through `Row`.
class CharacterShopping_PanCake : public TrolleyMember<CharacterShopping_PanCake> {
 public:
  cp::Obj NextButton_CharacterShoppingPanCake;  // shown by the scene after the character leaves

  const trolley::Member& Row() const override;
  // Only the name belongs to this shop; the work is done by the inherited `NextButtonClicked`.
  void NextButtonClicked_CharacterShoppingPanCake() { NextButtonClicked(); }

  template <class B>
  static void Bind(B& b) {
    using T = CharacterShopping_PanCake;
    TrolleyScreen::Bind(b);
    // The fourth page has a bind call of its own, needed here because this shop's row lists four
    // pages.
    TrolleyScreen::BindFourthPage(b);
    b.field("NextButton_CharacterShoppingPanCake", &T::NextButton_CharacterShoppingPanCake);
    b.op("NextButtonClicked_CharacterShoppingPanCake", &T::NextButtonClicked_CharacterShoppingPanCake);
  }
};
// The trigger and the drag below add no code: the template argument ties the shared behaviour to
// this shop's screen class.
class CharacterShoppingPanCake_CollisionScript : public TrolleyTriggerOf<CharacterShopping_PanCake> {};
class CharacterShoppingDrag_PanCake : public TrolleyDragOf<CharacterShopping_PanCake> {};

// The weighing screen. Besides its row it overrides `AddCarryDrag`, since the script to attach is
// a class of this shop.
class PanCake_WeightMode : public WeighingMember<PanCake_WeightMode> {
 public:
  cp::Obj NextButton_WeightModePanCake, SkipButton_WeightModePanCake;  // shown by the scene

  const weighing::Member& Row() const override;
  void SkipButtonClicked_WeightModePanCake() { SkipButtonClicked(); }
  void NextButtonClicked_WeightModePanCake() { NextButtonClicked(); }

  template <class B>
  static void Bind(B& b) {
    using T = PanCake_WeightMode;
    WeighingScreen::Bind(b);
    b.field("NextButton_WeightModePanCake", &T::NextButton_WeightModePanCake);
    b.field("SkipButton_WeightModePanCake", &T::SkipButton_WeightModePanCake);
    b.op("SkipButtonClicked_WeightModePanCake", &T::SkipButtonClicked_WeightModePanCake);
    b.op("NextButtonClicked_WeightModePanCake", &T::NextButtonClicked_WeightModePanCake);
    // `PlayTagSound_PanCake` is not declared in this class, so it must be inherited; the other
    // names bound here are declared above.
    b.op("PlayTagSound_PanCake", &T::PlayTagSound_PanCake);
  }

 protected:
  // Attaches `PanCake_WeightModeDrag2`, the carrying drag below, to the given good.
  void AddCarryDrag(cp::Object& good) override;
};
// Two drags serve this station: this one is built on `WeighDrag`, the next on `CarryDrag`, which
// `AddCarryDrag` puts on a good at run time.
class PanCake_WeightModeDrag : public OnWeighing<WeighDrag, PanCake_WeightMode> {};
class PanCake_WeightModeDrag2 : public OnWeighing<CarryDrag, PanCake_WeightMode> {};
class PanCakeWeight_CollisionScript : public OnWeighing<WeighTrolleyTrigger, PanCake_WeightMode> {};
// Takes its own class as well as the screen's, unlike the drags and the trigger above.
class PanCake_ScoreScript : public ScoreCounterOf<PanCake_WeightMode, PanCake_ScoreScript> {};

// The checkout. Its row ends the shop with a closing function, so no next mode is given.
class PanCake_PaymentMode : public PaymentMember<PanCake_PaymentMode> {
 public:
  cp::Obj NextButton_PaymentModePanCake, SkipButton_PaymentModePanCake;  // shown by the scene

  const payment::Member& Row() const override;
  void SkipButtonClicked_PaymentModePanCake() { SkipButtonClicked(); }
  // Forwards to `NextButtonClicked_Member`, whereas the trolley and weighing screens forward to
  // `NextButtonClicked`.
  void NextButtonClicked_PaymentModePanCake() { NextButtonClicked_Member(); }

  template <class B>
  static void Bind(B& b) {
    using T = PanCake_PaymentMode;
    PaymentScreen::Bind(b);
    b.field("NextButton_PaymentModePanCake", &T::NextButton_PaymentModePanCake);
    b.field("SkipButton_PaymentModePanCake", &T::SkipButton_PaymentModePanCake);
    b.op("SkipButtonClicked_PaymentModePanCake", &T::SkipButtonClicked_PaymentModePanCake);
    b.op("NextButtonClicked_PaymentModePanCake", &T::NextButtonClicked_PaymentModePanCake);
  }
};
// Like the score counter, this passes its own class next to the screen's; the drag and the scanner
// trigger pass only the screen's.
class ItemShop_PanCakePaymentMode : public ItemShopOf<PanCake_PaymentMode, ItemShop_PanCakePaymentMode> {};
class PanCakePayment_Drag : public AtCheckout<PaymentDrag, PanCake_PaymentMode> {};
class PanCakePayment_ScannerCollisionScript : public AtCheckout<ScannerTrigger, PanCake_PaymentMode> {};
