/*
 * Takes a shop's checkout from the scan of a good to the last piece of money in the cash rack. A
 * scan enters through the scanner's trigger, goes to the payment screen and on to the good's own
 * script, whose slide tween calls back to swap in the basket copy and bring up the next good. The
 * bill and the placed-piece flags live in class-wide state, so both are reset when their screens
 * first run. Drag scripts park the sorting order and home position in the screen, which has room
 * for one drag at a time. Several steps are started by method name, so a rename must also reach
 * the bound names.
 */
#include "shops/common/payment.h"

#include <algorithm>

#include "platform/object.h"
#include "platform/tween.h"
#include "platform/world.h"
#include "shell/state/blackboards.h"
#include "shops/common/shop_kit.h"
#include "shops/common/shop_sounds.h"
#include "shops/common/trolley.h"

using shop::At;

// --- the checkout screen ------------------------------------------------------------------------

void PaymentScreen::OnFirstRun() {
  // These totals belong to the class, not to this screen, so a sum left by an earlier checkout
  // would otherwise carry into the new bill.
  GameManager::TotalIngreidentsPrice = 0;
  GameManager::CashPaidByCustomer = 0;
  Set_ItemsPrices();
}

void PaymentScreen::Set_ItemsPrices() {
  ShopManager* manager = Row().shop();
  if (!manager) throw cp::ScriptFault(ClassName() + ": the shop has no controller");
  // A good the weighing screen did not weigh (Skip, or Next before the last good) keeps the
  // read-out its scene gave it.
  size_t n = std::min(DragItems.size(), manager->Items_TotalWeight.size());
  // Goods and weights pair by index: with 5 goods and 3 weights only goods 0 to 2 are written.
  for (size_t i = 0; i < n; ++i) {
    const std::string weight = std::to_string(manager->Items_TotalWeight[i]);
    ItemShop& good = DragItems[i]->NeedScript<ItemShop>();
    shop::SetText(good.CurrentItem_WeightText, weight);
    // The trolley copy's PriceText receives the weight here; money goes to the good's own
    // PriceText in SetItemsPrice.
    shop::SetText(good.Current_ItemInTrolly->NeedScript<ItemsData_Trolly>().PriceText, weight);
  }
}

// Losing its drag script and touch area keeps a bought good from being picked up and carried over
// the scanner again, which matters because CashManager adds to the bill at every call.
void PaymentScreen::SetItemToBePurchased(cp::Obj good) {
  ItemShop& item = good->NeedScript<ItemShop>();
  if (auto* drag = good->FindScript<PaymentDrag>()) good->RemoveScript(drag);
  good->Remove<cp::TouchArea>();
  good->SetLocalPosition(Row().scannedAt);
  shop::Vibrate(*this);
  shop::Hide(item.CurrentItem_HandIndication);
  item.CashManager();
  item.MoveCurrentItemInToBasket();
  shop::PlayParticles(At(NewParticles, 1, "NewParticles"));
}

// Reached from MoveNextItemOnScreen when the good just bought has no NextItem.
void PaymentScreen::ShowNextMode() {
  object().RestartTween("Show_CashCountPopup");
  shop::PlayParticles(At(NewParticles, 2, "NewParticles"));
  shop::Bank(SoundList::ParticlesSounds, 0);
}

// Both Skip and Next end here. The controller is looked up before anything is hidden, so a fault
// leaves the screen showing.
void PaymentScreen::ShowNextMode2() {
  ShopManager* manager = Row().shop();
  if (!manager) throw cp::ScriptFault(ClassName() + ": the shop has no controller");
  shop::Hide(Self());
  Row().finish(*this, *manager);
}

void PaymentScreen::SkipButtonClicked() {
  shop::SkipGate(*this, Row().skipEvent, "ShowNextMode2");
}

void PaymentScreen::NextButtonClicked_Member() {
  shop::NextGate(*this, Row().nextEvent);
  ShowNextMode2();
}

void PaymentScreen::PopupFancySound() {
  shop::Bank(SoundList::OtherzSounds, 28);
}
// NewParticles is read by fixed slot: 0 here, 1 at a scan, 2 after the last good. The scene's list
// must keep that order.
void PaymentScreen::BasketEffect() {
  shop::ShakeZ(TrollyCollider_Obj, 15, 0.3f, 0);
  shop::Vibrate(*this);
  PlaySoundsRandomly();
  shop::PlayParticles(At(NewParticles, 0, "NewParticles"));
}
void PaymentScreen::PlaySoundsRandomly() {
  // The helper hands its draw to this callback: 5 still animates the character, 6 does not.
  shop::PlaySoundsRandomly(*this, [this](int draw) {
    if (draw <= 5) PlayCharcterAnimation_2();
  });
}
void PaymentScreen::PlayCharcterAnimation_2() {
  shop::PlayCharacterState(CharacterObj, "CaharcterAnimation2");
}

// --- one good at the checkout ---------------------------------------------------------------------

void ItemShop::CashManager() {
  // Must come first, because it sets the AsignValue added on the next line. Goods priced 4 and
  // then 7 take the total to 4 and then 11, shown as "Total :11$".
  SetItemsPrice(CurrentItemPrice);
  GameManager::TotalIngreidentsPrice += AsignValue;
  const int total = GameManager::TotalIngreidentsPrice;
  Log("GameManager.TotalIngreidentsPrice :" + std::to_string(total));
  shop::SetText(TotalText, std::to_string(total) + "$");
  shop::SetText(TotalText, "Total :" + std::to_string(total) + "$");
}

void ItemShop::SetItemsPrice(int price) {
  shop::SetText(PriceText, std::to_string(price) + "$");
  AsignValue = price;
  Log("AsignValue :" + std::to_string(AsignValue));
}

void ItemShop::SetCashPaid() {
  // The int cast keeps decimals out of the text, so a payment of 0 reads "Cash :0$".
  shop::SetText(CashPaidText,
                "Cash :" + std::to_string(static_cast<int>(GameManager::CashPaidByCustomer)) + "$");
}

// Both tweens wait 0.2 s. The move then takes 0.2 s, so its callback swaps in the basket copy
// about 0.4 s after the scan; the scale tween has no callback and nothing waits for it.
void ItemShop::MoveCurrentItemInToBasket() {
  PaymentScreen* screen = Screen();
  if (!screen) return;
  const payment::Slide& s = screen->Row().slide;
  const auto& special = s.special;
  // The match is exact and uses the name of the object carrying this script, not that of
  // CurrentItem. Renaming that object in the scene sends the good to the ordinary spot.
  bool other = std::find(special.begin(), special.end(), object().Name()) != special.end();
  cp::Vec2 to = other ? s.specialTo : s.to;
  float scale = other ? s.specialScale : s.scale;
  auto& tweens = world().tweens();
  // The good's own z is kept, so the slide does not change its depth.
  cp::TweenSpec move = cp::TweenSpec::MoveLocalTo({to.x, to.y, CurrentItem->LocalPosition().z}, 0.2f);
  move.Delay(0.2f).Easing(cp::Ease::Linear).Then(Self(), "AnimateCurrentItemIntoBasket");
  tweens.Start(CurrentItem, std::move(move));
  // The test is on the list, not on the scale: once a shop names one special good, its ordinary
  // goods get a scale tween too, to `scale`.
  if (!s.special.empty()) {
    cp::TweenSpec grow = cp::TweenSpec::ScaleTo({scale, scale, CurrentItem->LocalScale().z}, 0.3f);
    grow.Delay(0.2f).Easing(cp::Ease::Linear);
    tweens.Start(CurrentItem, std::move(grow));
  }
}

void ItemShop::AnimateCurrentItemIntoBasket() {
  shop::Show(Current_ItemInTrolly);
  shop::Hide(CurrentItem);
  MoveNextItemOnScreen();
}

void ItemShop::MoveNextItemOnScreen() {
  if (SoundController* bank = SoundController::Instance()) bank->PlaySoundRadomly();
  // The goods form a chain through NextItem, independent of the order in DragItems; a null link
  // marks the last one and opens the payment options.
  if (!NextItem) {
    if (PaymentScreen* screen = Screen()) screen->ShowNextMode();
  } else {
    shop::Show(NextItem);
  }
}

void ItemShop::PlayParticlesRandomly() {
  PaymentScreen* screen = Screen();
  if (!screen) return;
  int draw = world().RandomInt(1, 5);
  // Draws 1 and 2 both give entry 1, 3 gives 2, 4 gives 3 and 5 gives 4. Entry 1 thus has two
  // draws to the others' one, and entry 0 is not picked here.
  int entry = draw <= 2 ? 1 : draw - 1;
  shop::PlayParticles(At(screen->TaskParticles, entry, "TaskParticles"));
}

// --- drag and scanner ------------------------------------------------------------------------------

void PaymentDrag::Pressed() {
  PaymentScreen* s = Screen();
  if (!s) return;
  cp::Obj self = Self();
  // The old order has to be read before 602 is set, or Released would put 602 back. The same goes
  // for the child's order below.
  s->CurrentItemDrag_SoringOrder = shop::Order(self);
  shop::SetOrder(self, 602);
  // The pivot stands in as a bookmark of the home position; Released reads it back.
  s->CurrentDragItem_Pivot->SetLocalPosition(object().LocalPosition());
  s->CurrentItemDragChild_SoringOrder = shop::ChildOrder(self, 0);
  shop::SetChildOrder(self, 0, 600);
  shop::Bank(SoundList::Buttons, 0);
  shop::Show(s->HandIncations_Scanner);
  if (ItemShop* good = object().FindScript<ItemShop>()) shop::Hide(good->CurrentItem_HandIndication);
}

// Undoes Pressed from the values parked in the screen. A good let go short of the scanner
// therefore returns to where it was picked up.
void PaymentDrag::Released() {
  PaymentScreen* s = Screen();
  if (!s) return;
  cp::Obj self = Self();
  object().SetLocalPosition(s->CurrentDragItem_Pivot->LocalPosition());
  shop::SetOrder(self, s->CurrentItemDrag_SoringOrder);
  shop::SetChildOrder(self, 0, s->CurrentItemDragChild_SoringOrder);
  shop::Bank(SoundList::OtherzSounds, 38);
  shop::Hide(s->HandIncations_Scanner);
  if (ItemShop* good = object().FindScript<ItemShop>()) shop::Show(good->CurrentItem_HandIndication);
}

void ScannerTrigger::OnTriggerEntered(cp::Obj other) {
  PaymentScreen* s = Screen();
  // Only a good of the checkout is scanned; anything else passing the scanner is no purchase.
  if (!s || !other || !other->FindScript<ItemShop>()) return;
  shop::Show(s->ScannerLight);
  shop::PlayState(s->ScannerLight, "ScannerLight");
  s->SetItemToBePurchased(other);
  shop::Bank(SoundList::GameSounds, 32);
  // Released normally hides this hint, but the purchase above has removed the good's drag script,
  // so it is hidden here.
  shop::Hide(s->HandIncations_Scanner);
}

// --- the payment options and the cash count ------------------------------------------------------------

void PayementOptions_Popup::CurrentButtonClciked(int itemNumber) {
  // The number does not affect which screen opens. It is kept in ShopManager, so it outlasts this
  // popup.
  ShopManager::CurrentPayementOption_Selected = itemNumber;
  Log("CurrentPayementOption_Selected : " + std::to_string(itemNumber));
  shop::Show(CashCount_PopupObj);
  shop::Hide(IceCream_PaymentMode);
  shop::Hide(Self());
}

void IceCream_PayCash::OnFirstRun() {
  // A flag left set from an earlier round would make Dragged refuse that piece and AllCashPaid
  // count it as already placed.
  GameManager::ClearItemsDragged(8);
  shop::ShopSound(20);
  shop::Caption(5);
}

namespace {

// The sounds of each piece placed in the rack (piece n at entry n - 1), in order.
struct PieceSounds {
  trolley::Cue cues[3];
  // Rows with two sounds leave the third cue unfilled, so the playing loop must stop at this count
  // and not at the array size.
  int count;
};
// The list is only a filler here: a shop cue is played by its index alone.
constexpr trolley::Cue Shop(int i) {
  return {true, SoundList::GameSounds, i};
}
constexpr trolley::Cue Bank(SoundList l, int i) {
  return {false, l, i};
}
// Piece 2 reads row 1: shop sound 19, then OtherzSounds 25, then shop sound 4. Pieces 1 to 4 open
// with the sound of PlayCoinSound, 5 to 8 with that of PlayCashSound.
const PieceSounds kPieceSounds[8] = {
    {{Shop(19), Bank(SoundList::OtherzSounds, 24)}, 2},
    {{Shop(19), Bank(SoundList::OtherzSounds, 25), Shop(4)}, 3},
    {{Shop(19), Bank(SoundList::ParticlesSounds, 3)}, 2},
    {{Shop(19), Bank(SoundList::ParticlesSounds, 4), Shop(6)}, 3},
    {{Shop(16), Bank(SoundList::TaskSounds, 6), Shop(17)}, 3},
    {{Shop(16), Bank(SoundList::TaskSounds, 7)}, 2},
    {{Shop(16), Bank(SoundList::OtherzSounds, 25), Shop(22)}, 3},
    {{Shop(16), Bank(SoundList::OtherzSounds, 25), Shop(4)}, 3},
};

}  // namespace

// `piece` must be 1 to 8, as it indexes the sound table directly. The dragged object is hidden and
// its counterpart in the rack shown in its stead.
void IceCream_PayCash::PiecePlaced(int piece) {
  shop::Hide(At(DragItems, piece - 1, "DragItems"));
  shop::Show(At(NewCash, piece - 1, "NewCash"));
  shop::Show(At(Particles, piece - 1, "Particles"));
  // Runs before the piece's own cues, so on the last piece the closing sound is requested ahead of
  // them.
  AllCashPaid();
  const PieceSounds& s = kPieceSounds[piece - 1];
  for (int i = 0; i < s.count; ++i) {
    if (s.cues[i].shop)
      shop::ShopSound(s.cues[i].index);
    else
      shop::Bank(s.cues[i].list, s.cues[i].index);
  }
}

void IceCream_PayCash::AllCashPaid() {
  for (int n = 1; n <= 8; ++n)
    if (!GameManager::ItemDragged(n)) return;
  // Entries 0 to 7 belong to the single pieces; the ninth is the finale, so the scene must supply
  // nine.
  shop::PlayParticles(At(Particles, 8, "Particles"));
  shop::Bank(SoundList::ParticlesSounds, 0);
  CashRack_Open->RestartTween("CashRackClosed");
}

void IceCream_PayCash::NextButtonClicked() {
  // Disabled before the exit tweens start, so a second tap cannot restart them.
  shop::SetButtonEnabled(NextButton, false);
  NextButton->PauseTween("Pulse");
  NextButton->RestartTween("MoveNextButtonOut");
  object().RestartTween("ShowFadeImage");
}

void IceCream_PayCash::PlayCoinSound() {
  shop::ShopSound(19);
}
void IceCream_PayCash::PlayCashSound() {
  shop::ShopSound(16);
}
void IceCream_PayCash::CashRackSound() {
  shop::Bank(SoundList::OtherzSounds, 14);
}
void IceCream_PayCash::GotIt_sound() {
  shop::ShopSound(23);
}

void IceCream_PayCashDrag::Pressed() {
  IceCream_PayCash* cash = IceCream_PayCash::instance.get().Get();
  if (!cash) return;
  cp::Obj self = Self();
  cash->CurrentItemDrag_SoringOrder = shop::Order(self);
  shop::SetOrder(self, 1000);
  cash->CurrentDragItem_Pivot->SetLocalPosition(object().LocalPosition());
  shop::Bank(SoundList::Buttons, 0);
  shop::Hide(cash->HandIndication);
}

// A piece is taken during the drag, as soon as the position falls inside its place, without
// waiting for release. Name, target and flag pair by index k, so the scene's lists must stay
// aligned. The loop carries on past a filled or missed place, so a name listed twice is tested
// against both.
void IceCream_PayCashDrag::Dragged(cp::Vec3 at) {
  IceCream_PayCash* cash = IceCream_PayCash::instance.get().Get();
  if (!cash) return;
  for (int k = 0; k < 8; ++k) {
    if (object().Name() != At(cash->DragItems_Name, k, "DragItems_Name") || GameManager::ItemDragged(k + 1))
      continue;
    if (!shop::StrictlyInside(At(cash->DragItem_TargetOjects, k, "DragItem_TargetOjects"), at)) continue;
    // Set before PiecePlaced, whose AllCashPaid reads the flags; otherwise the eighth piece would
    // find itself missing and the rack would stay open.
    GameManager::ItemDragged(k + 1) = true;
    MarkTaken();
    shop::RemoveDragAndTouch(*this);
    cash->PiecePlaced(k + 1);
    return;
  }
}

void IceCream_PayCashDrag::Released() {
  IceCream_PayCash* cash = IceCream_PayCash::instance.get().Get();
  if (!cash) return;
  object().SetLocalPosition(cash->CurrentDragItem_Pivot->LocalPosition());
  shop::SetOrder(Self(), cash->CurrentItemDrag_SoringOrder);
  shop::Bank(SoundList::OtherzSounds, 38);
}

// --- the cash drawer -------------------------------------------------------------------------------

void IceCream_CashManager::SetActiveCashObjects() {
  shop::Show(CashObj);
}

void IceCream_CashManager::CheckCashGivenByCustomer() {
  // An exact payment counts as enough: 11 against a bill of 11 gives change of 0, while 10 against
  // 11 does nothing.
  if (GameManager::CashPaidByCustomer >= GameManager::TotalIngreidentsPrice) GiveChangeToCustomer();
}

void IceCream_CashManager::GiveChangeToCustomer() {
  GameManager::CashChangeToCustomer = GameManager::CashPaidByCustomer - GameManager::TotalIngreidentsPrice;
  Check_ChangeCurrencyLeft();
}

void IceCream_CashManager::GiveChangeCurrency() {
  StartRoutine(ChangeLater());
}

cp::Routine IceCream_CashManager::ChangeLater() {
  co_await cp::WaitSeconds{0.5f};
  Check_ChangeCurrencyLeft();
}

void cp::FieldCodec<CashPiece_IceCreamPaymentMode>::Load(CashPiece_IceCreamPaymentMode& v,
                                                         const nlohmann::json& j, FieldContext& c) {
  if (!j.is_object()) throw FieldError("expected a cash piece record");
  // Cleared first, so a key absent from the record ends at its default instead of keeping an older
  // value.
  v = {};
  for (auto& [key, value] : j.items()) {
    try {
      if (key == "CashName")
        FieldCodec<std::string>::Load(v.CashName, value, c);
      else if (key == "CashType")
        FieldCodec<Obj>::Load(v.CashType, value, c);
      else if (key == "CashObject_Pivot")
        FieldCodec<Obj>::Load(v.CashObject_Pivot, value, c);
      else
        throw FieldError("unknown field (CashName, CashType, CashObject_Pivot)");
    } catch (const FieldError& e) {
      // Prefixes the key so the message tells which entry failed: a key "Colour" gives "Colour:
      // unknown field (CashName, CashType, CashObject_Pivot)".
      throw FieldError(key + ": " + e.what());
    }
  }
}

// Uses the same keys that Load accepts; a new field needs adding in both, and in Load's error
// text.
std::string cp::FieldCodec<CashPiece_IceCreamPaymentMode>::Show(const CashPiece_IceCreamPaymentMode& v) {
  return nlohmann::json{{"CashName", v.CashName},
                        {"CashType", FieldCodec<Obj>::Show(v.CashType)},
                        {"CashObject_Pivot", FieldCodec<Obj>::Show(v.CashObject_Pivot)}}
      .dump();
}

// The template's body is in this source file, so the registration that uses it at the end must
// stay in this file too.
template <class B>
void IceCream_CashManager::Bind(B& b) {
  using T = IceCream_CashManager;
  b.field("CashObj", &T::CashObj).field("HandIndications_Customer", &T::HandIndications_Customer);
  b.field("ChangeText", &T::ChangeText).field("HandIndications_Cashier", &T::HandIndications_Cashier);
  b.field("CashButtons_Cashier", &T::CashButtons_Cashier).field("CashButtons", &T::CashButtons);
  b.field("Change", &T::Change).field("Remainder", &T::Remainder);
  b.field("CashPieces_Cashier", &T::CashPieces_Cashier).field("CashPieces", &T::CashPieces);
  b.op("SetActiveCashObjects", &T::SetActiveCashObjects);
  b.op("CheckCashGivenByCustomer", &T::CheckCashGivenByCustomer);
  b.op("GiveChangeToCustomer", &T::GiveChangeToCustomer);
  b.op("GiveChangeCurrency", &T::GiveChangeCurrency)
      .op("TwoCoinButtonClicked_Cashier", &T::GiveChangeCurrency);
  b.op("Check_ChangeCurrencyLeft", &T::Check_ChangeCurrencyLeft);
  // These names share one empty method, so a button wired to any of them finds an operation to
  // call and nothing happens.
  for (const char* inert :
       {"OneCoinButtonClicked", "TwoCoinsButtonClicked", "FiveRsButtonClicked", "TenRsButtonClicked",
        "OneCoinButtonClicked_Cashier", "FiveRupeesButtonClicked_Cashier", "TenRupeesButtonClicked_Cashier",
        "SetActiveFalse_CashButtons", "SetActiveFalse_CashButtons_Cashier", "MoveCashButtonsOutside"})
    b.op(inert, &T::Inert);
}

// Only the shared concrete scripts are registered here. The screen, per-good, drag and scanner
// bases have pure virtual methods and need a shop's own class to complete them.
CP_SCRIPT(PayementOptions_Popup);
CP_SCRIPT(IceCream_PayCash);
CP_SCRIPT(IceCream_PayCashDrag);
CP_SCRIPT(IceCream_CashManager);
