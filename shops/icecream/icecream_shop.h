// The ice cream shop's members of the shop screen families: the trolley with its three-page list,
// the weighing station (whose weights the shop does not record: the checkout reads the weights
// that come with the scene), and the checkout that ends by loading the scene named by the shop's
// controller. Each class is thin; its row (in icecream_shop.cpp) says what differs from the other
// shop.
#pragma once

#include "shops/common/payment.h"
#include "shops/common/trolley.h"
#include "shops/common/weighing.h"

class CharacterShopping : public TrolleyMember<CharacterShopping> {
 public:
  cp::Obj NextButton_CharacterShopping;  // shown by the scene after the character leaves

  const trolley::Member& Row() const override;
  void NextButtonClicked_CharacterShopping() { NextButtonClicked(); }

  template <class B>
  static void Bind(B& b) {
    using T = CharacterShopping;
    TrolleyScreen::Bind(b);
    b.field("NextButton_CharacterShopping", &T::NextButton_CharacterShopping);
    b.op("NextButtonClicked_CharacterShopping", &T::NextButtonClicked_CharacterShopping);
  }
};
class CharacterShopping_CollisionScript : public TrolleyTriggerOf<CharacterShopping> {};
class CharacterShoppingDrag : public TrolleyDragOf<CharacterShopping> {};

// `CharacterShopping2`: the ice cream list's trolley screen tied to no shop controller. It speaks
// the list's first line when it first runs rather than when page 1 opens; its Next only hides the
// button and plays the character's "ShowMode_NextMode" (no event, no ad, no hand-over). Its
// trigger and drag scripts have no behaviour, so the scene alone drives it.
class CharacterShopping2 : public TrolleyMember<CharacterShopping2> {
 public:
  cp::Obj NextButton_CharacterShopping;

  const trolley::Member& Row() const override;
  void OnFirstRun() override;
  void NextButtonClicked_CharacterShopping();

  template <class B>
  static void Bind(B& b) {
    using T = CharacterShopping2;
    TrolleyScreen::Bind(b);
    b.field("NextButton_CharacterShopping", &T::NextButton_CharacterShopping);
    b.op("NextButtonClicked_CharacterShopping", &T::NextButtonClicked_CharacterShopping);
  }
};
class CharacterShopping2_CollisionScript : public cp::Script {};
class CharacterShopping2_Drag : public cp::Script {};

class IceCream_WeightMode : public WeighingMember<IceCream_WeightMode> {
 public:
  cp::Obj NextButton_WeightMode, SkipButton_WeightMode;  // shown by the scene

  const weighing::Member& Row() const override;
  void SkipButtonClicked_WeightMode() { SkipButtonClicked(); }
  void NextButtonClicked_WeightMode() { NextButtonClicked(); }

  template <class B>
  static void Bind(B& b) {
    using T = IceCream_WeightMode;
    WeighingScreen::Bind(b);
    b.field("NextButton_WeightMode", &T::NextButton_WeightMode);
    b.field("SkipButton_WeightMode", &T::SkipButton_WeightMode);
    b.op("SkipButtonClicked_WeightMode", &T::SkipButtonClicked_WeightMode);
    b.op("NextButtonClicked_WeightMode", &T::NextButtonClicked_WeightMode);
  }

 protected:
  void AddCarryDrag(cp::Object& good) override;
};
class IceCream_WeightModeDrag : public OnWeighing<WeighDrag, IceCream_WeightMode> {};
class IceCream_WeightModeDrag2 : public OnWeighing<CarryDrag, IceCream_WeightMode> {};
class IceCreamWeight_CollisionScript : public OnWeighing<WeighTrolleyTrigger, IceCream_WeightMode> {};
class ScoreScript : public ScoreCounterOf<IceCream_WeightMode, ScoreScript> {};

class IceCream_PaymentMode : public PaymentMember<IceCream_PaymentMode> {
 public:
  cp::Obj NextButton_PaymentMode, SkipButton_WeightMode;  // shown by the scene

  const payment::Member& Row() const override;
  void SkipButtonClicked_WeightMode() { SkipButtonClicked(); }
  void NextButtonClicked_PaymentMode() { NextButtonClicked_Member(); }

  template <class B>
  static void Bind(B& b) {
    using T = IceCream_PaymentMode;
    PaymentScreen::Bind(b);
    b.field("NextButton_PaymentMode", &T::NextButton_PaymentMode);
    b.field("SkipButton_WeightMode", &T::SkipButton_WeightMode);
    b.op("SkipButtonClicked_WeightMode", &T::SkipButtonClicked_WeightMode);
    b.op("NextButtonClicked_PaymentMode", &T::NextButtonClicked_PaymentMode);
  }
};
class ItemShop_IceCreamPaymentMode : public ItemShopOf<IceCream_PaymentMode, ItemShop_IceCreamPaymentMode> {};
class IceCreamPayment_Drag : public AtCheckout<PaymentDrag, IceCream_PaymentMode> {};
class IceCreamPayment_ScannerCollisionScript : public AtCheckout<ScannerTrigger, IceCream_PaymentMode> {};
