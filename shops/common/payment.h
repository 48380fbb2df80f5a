// The checkout of the shop chains. The goods lie in the trolley showing their weights; one at a
// time a good is dragged over the scanner, whose trigger takes it: the scanner light flashes, the
// good's price goes on the bill ("Total :" amount "$"), the good slides into the basket where its
// copy takes its place, and the next good comes up. After the last good the payment-options popup
// comes up; every option opens the cash count screen, where eight pieces of money are dragged each
// onto its own place in the cash rack; when all eight are in the rack closes. Next (or a rewarded
// Skip) ends the shop: the member's row says how.
//
// One body for every shop, with `payment::Member` rows for the screen and the per-good scripts;
// the popup, the cash count screen and the cash drawer are shared as they are.
#pragma once

#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/script.h"
#include "shops/common/shop_drag.h"
#include "shops/common/shop_manager.h"

namespace payment {

// How a scanned good slides into the basket: to `to` at `scale` (1: no scale tween), except the
// goods whose per-good object is named in `special`, which go to `specialTo` at `specialScale`.
struct Slide {
  cp::Vec2 to;
  float scale;
  std::vector<std::string> special;
  cp::Vec2 specialTo;
  float specialScale;
};

struct Member {
  cp::Vec3 scannedAt;  // local position given to a scanned good
  Slide slide;
  const char* skipEvent;
  const char* nextEvent;
  ShopManager* (*shop)();
  // Ends the shop (`ShowNextMode2`) after the payment screen has been hidden.
  void (*finish)(cp::Script& screen, ShopManager& shop);
};

}  // namespace payment

class PaymentScreen : public cp::Script {
 public:
  cp::Obj CurrentDragItem_Pivot;
  std::vector<cp::Obj> DragItems;  // the goods, paired by index with the shop's weights
  int CurrentItemDrag_SoringOrder = 0, CurrentItemDragChild_SoringOrder = 0;
  cp::Obj ScannerLight, HandIncations_Scanner, CharacterObj, TrollyCollider_Obj;
  std::vector<cp::Obj> TaskParticles, NewParticles;
  cp::Obj CashMachine, Belt, HandIncations_Shoping, ChangeText, NextButton, PayementOptions_PopupObj;

  virtual const payment::Member& Row() const = 0;

  void OnFirstRun() override;  // a new bill, then the weights written onto the goods
  void Set_ItemsPrices();
  void SetItemToBePurchased(cp::Obj good);
  void ShowNextMode();
  void ShowNextMode2();
  void NextButtonClicked() {}  // does nothing
  void PopupFancySound();
  void BasketEffect();
  void PlaySoundsRandomly();
  void PlayCharcterAnimation_2();

  template <class B>
  static void Bind(B& b) {
    using T = PaymentScreen;
    b.field("CurrentDragItem_Pivot", &T::CurrentDragItem_Pivot).field("DragItems", &T::DragItems);
    b.field("CurrentItemDrag_SoringOrder", &T::CurrentItemDrag_SoringOrder);
    b.field("CurrentItemDragChild_SoringOrder", &T::CurrentItemDragChild_SoringOrder);
    b.field("ScannerLight", &T::ScannerLight).field("HandIncations_Scanner", &T::HandIncations_Scanner);
    b.field("CharacterObj", &T::CharacterObj).field("TrollyCollider_Obj", &T::TrollyCollider_Obj);
    b.field("TaskParticles", &T::TaskParticles).field("NewParticles", &T::NewParticles);
    b.field("CashMachine", &T::CashMachine).field("Belt", &T::Belt);
    b.field("HandIncations_Shoping", &T::HandIncations_Shoping).field("ChangeText", &T::ChangeText);
    b.field("NextButton", &T::NextButton).field("PayementOptions_PopupObj", &T::PayementOptions_PopupObj);
    b.op("SetItemToBePurchased", &T::SetItemToBePurchased);
    b.op("ShowNextMode", &T::ShowNextMode).op("ShowNextMode2", &T::ShowNextMode2);
    b.op("NextButtonClicked", &T::NextButtonClicked);
    b.op("PopupFancySound", &T::PopupFancySound).op("BasketEffect", &T::BasketEffect);
    b.op("PlaySoundsRandomly", &T::PlaySoundsRandomly);
    b.op("PlayCharcterAnimation_2", &T::PlayCharcterAnimation_2);
  }

 protected:
  void SkipButtonClicked();
  void NextButtonClicked_Member();
};

template <class T>
class PaymentMember : public PaymentScreen {
 public:
  static inline cp::ClassWide<cp::Ref<T>> instance;
  void OnCreated() override { instance = static_cast<T*>(this); }
};

// The per-good script of the checkout: the good's price, its read-outs and the good after it.
class ItemShop : public cp::Script {
 public:
  cp::Obj CurrentItem, CurrentItem_HandIndication;
  int CurrentItemPrice = 0;
  cp::Obj CurrentItem_WeightText;
  float CurrentItem_PositionInBasket_Xaxis = 0, CurrentItem_PositionInBasket_Yaxis = 0;
  cp::Obj Current_ItemInTrolly, NextItem, Basket;
  int AsignValue = 0;
  cp::Obj PriceText, TotalText, CashPaidText;

  void CashManager();  // puts this good's price on the bill
  void SetItemsPrice(int price);
  void SetCashPaid();
  void MoveCurrentItemInToBasket();
  void AnimateCurrentItemIntoBasket();
  void MoveNextItemOnScreen();
  void PlayParticlesRandomly();

  template <class B>
  static void Bind(B& b) {
    using T = ItemShop;
    b.field("CurrentItem", &T::CurrentItem)
        .field("CurrentItem_HandIndication", &T::CurrentItem_HandIndication);
    b.field("CurrentItemPrice", &T::CurrentItemPrice)
        .field("CurrentItem_WeightText", &T::CurrentItem_WeightText);
    b.field("CurrentItem_PositionInBasket_Xaxis", &T::CurrentItem_PositionInBasket_Xaxis);
    b.field("CurrentItem_PositionInBasket_Yaxis", &T::CurrentItem_PositionInBasket_Yaxis);
    b.field("Current_ItemInTrolly", &T::Current_ItemInTrolly).field("NextItem", &T::NextItem);
    b.field("Basket", &T::Basket).field("AsignValue", &T::AsignValue);
    b.field("PriceText", &T::PriceText)
        .field("TotalText", &T::TotalText)
        .field("CashPaidText", &T::CashPaidText);
    b.op("CashManager", &T::CashManager).op("SetItemsPrice", &T::SetItemsPrice);
    b.op("SetCashPaid", &T::SetCashPaid);
    b.op("MoveCurrentItemInToBasket", &T::MoveCurrentItemInToBasket);
    b.op("AnimateCurrentItemIntoBasket", &T::AnimateCurrentItemIntoBasket);
    b.op("MoveNextItemOnScreen", &T::MoveNextItemOnScreen);
    b.op("PlayParticlesRandomly", &T::PlayParticlesRandomly);
  }

 protected:
  virtual PaymentScreen* Screen() const = 0;
};

template <class Screen_, class Self_>
class ItemShopOf : public ItemShop {
 public:
  static inline cp::ClassWide<cp::Ref<Self_>> instance;
  void OnFirstRun() override { instance = static_cast<Self_*>(this); }

 protected:
  PaymentScreen* Screen() const override { return Screen_::instance.get().Get(); }
};

// A good's drag at the checkout: no drop test (the scanner's trigger takes it).
class PaymentDrag : public ShopDrag {
 protected:
  void Pressed() override;
  void Released() override;
  virtual PaymentScreen* Screen() const = 0;
};

// The scanner's trigger: a good entering it is scanned.
class ScannerTrigger : public cp::Script {
 public:
  void OnTriggerEntered(cp::Obj other) override;

 protected:
  virtual PaymentScreen* Screen() const = 0;
};

template <class Base, class Screen_>
class AtCheckout : public Base {
 protected:
  PaymentScreen* Screen() const override { return Screen_::instance.get().Get(); }
};

// `PayementOptions_Popup`: each option button opens the cash count screen with its number.
class PayementOptions_Popup : public cp::Script {
 public:
  cp::Obj CashCount_PopupObj, IceCream_PaymentMode;
  void CurrentButtonClciked(int itemNumber);
  template <class B>
  static void Bind(B& b) {
    b.field("CashCount_PopupObj", &PayementOptions_Popup::CashCount_PopupObj);
    b.field("IceCream_PaymentMode", &PayementOptions_Popup::IceCream_PaymentMode);
    b.op("CurrentButtonClciked", &PayementOptions_Popup::CurrentButtonClciked);
  }
};

// `IceCream_PayCash`: eight pieces of money, each dragged onto its own place in the cash rack.
class IceCream_PayCash : public cp::Script {
 public:
  static inline cp::ClassWide<cp::Ref<IceCream_PayCash>> instance;
  std::vector<cp::Obj> Items, DragItems;
  std::vector<std::string> DragItems_Name;
  std::vector<cp::Obj> DragItem_TargetOjects, NewCash, Particles;
  cp::Obj CurrentDragItem_Pivot;
  int CurrentItemDrag_SoringOrder = 0;
  cp::Obj HandIndication, NextButton, CashRack_Open, NextButton_CashCountPopup;

  void OnCreated() override { instance = this; }
  void OnFirstRun() override;
  // Piece `piece` (from 1) is in its place.
  void PiecePlaced(int piece);
  void Item_1_Dragged() { PiecePlaced(1); }
  void Item_2_Dragged() { PiecePlaced(2); }
  void Item_3_Dragged() { PiecePlaced(3); }
  void Item_4_Dragged() { PiecePlaced(4); }
  void Item_5_Dragged() { PiecePlaced(5); }
  void Item_6_Dragged() { PiecePlaced(6); }
  void Item_7_Dragged() { PiecePlaced(7); }
  void Item_8_Dragged() { PiecePlaced(8); }
  void AllCashPaid();
  void NextButtonClicked();
  void NextButtonClicked_CashCountPopup() {}  // does nothing
  void PlayCoinSound();
  void PlayCashSound();
  void CashRackSound();
  void GotIt_sound();

  template <class B>
  static void Bind(B& b) {
    using T = IceCream_PayCash;
    b.field("Items", &T::Items).field("DragItems", &T::DragItems).field("DragItems_Name", &T::DragItems_Name);
    b.field("DragItem_TargetOjects", &T::DragItem_TargetOjects).field("NewCash", &T::NewCash);
    b.field("Particles", &T::Particles).field("CurrentDragItem_Pivot", &T::CurrentDragItem_Pivot);
    b.field("CurrentItemDrag_SoringOrder", &T::CurrentItemDrag_SoringOrder);
    b.field("HandIndication", &T::HandIndication).field("NextButton", &T::NextButton);
    b.field("CashRack_Open", &T::CashRack_Open)
        .field("NextButton_CashCountPopup", &T::NextButton_CashCountPopup);
    b.op("Item_1_Dragged", &T::Item_1_Dragged).op("Item_2_Dragged", &T::Item_2_Dragged);
    b.op("Item_3_Dragged", &T::Item_3_Dragged).op("Item_4_Dragged", &T::Item_4_Dragged);
    b.op("Item_5_Dragged", &T::Item_5_Dragged).op("Item_6_Dragged", &T::Item_6_Dragged);
    b.op("Item_7_Dragged", &T::Item_7_Dragged).op("Item_8_Dragged", &T::Item_8_Dragged);
    b.op("AllCashPaid", &T::AllCashPaid).op("NextButtonClicked", &T::NextButtonClicked);
    b.op("NextButtonClicked_CashCountPopup", &T::NextButtonClicked_CashCountPopup);
    b.op("PlayCoinSound", &T::PlayCoinSound).op("PlayCashSound", &T::PlayCashSound);
    b.op("CashRackSound", &T::CashRackSound).op("GotIt_sound", &T::GotIt_sound);
  }
};

// `IceCream_PayCashDrag`: a piece of money; taken when it is strictly inside its own place.
class IceCream_PayCashDrag : public ShopDrag {
 protected:
  void Pressed() override;
  void Dragged(cp::Vec3 at) override;
  void Released() override;
};

// A piece of the cash drawer, scene-supplied: its name, the object of its kind and where it goes.
// The pancake shop's record is the same.
struct CashPiece_IceCreamPaymentMode {
  std::string CashName;
  cp::Obj CashType, CashObject_Pivot;
};
using CashPiece_PanCakePaymentMode = CashPiece_IceCreamPaymentMode;

namespace cp {
template <>
struct FieldCodec<CashPiece_IceCreamPaymentMode> {
  static std::string Type() { return "record"; }
  static void Load(CashPiece_IceCreamPaymentMode& v, const nlohmann::json& j, FieldContext& c);
  static std::string Show(const CashPiece_IceCreamPaymentMode& v);
};
}  // namespace cp

// `IceCream_CashManager`: the cash drawer. Its change check and denomination buttons have no
// effect; the cash paid by the customer never grows above 0.
class IceCream_CashManager : public cp::Script {
 public:
  cp::Obj CashObj, HandIndications_Customer, ChangeText;
  std::vector<cp::Obj> HandIndications_Cashier, CashButtons_Cashier, CashButtons;
  std::vector<CashPiece_IceCreamPaymentMode> CashPieces_Cashier, CashPieces;
  int Change = 0, Remainder = 0;

  void SetActiveCashObjects();
  void CheckCashGivenByCustomer();
  void GiveChangeToCustomer();
  void GiveChangeCurrency();
  void Check_ChangeCurrencyLeft() {}
  void Inert() {}

  template <class B>
  static void Bind(B& b);

 private:
  cp::Routine ChangeLater();
};
