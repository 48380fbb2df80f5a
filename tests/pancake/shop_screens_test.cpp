// The pancake shop's screens loaded from the real scene: the trolley's pages and refusals, the
// scale's display, the bill's arithmetic, the cash rack's eight places, and the voices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/object.h"
#include "platform/world.h"
#include "shell/state/blackboards.h"
#include "shops/icecream/icecream_shop.h"
#include "shops/pancake/pancake_shop.h"
#include "shops/pancake_shopping_manager.h"
#include "support/scene_test.h"

namespace {

// Plays the pancake shop's screens from the real scene with simulated drags and named calls, and
// checks what is shown, what is recorded and which sounds were played. A test either waits with
// StartTrolley until the first page is open or uses Open to put a later screen in the trolley's
// place, so no test has to play the whole shop. The total price, the item flags and the list of
// weights are reached through statics and a shared instance, so tests that repeat a step reset
// what they reuse. The final test stands apart from the fixture and loads tiny scenes of its own
// to check how the cash drawer's records are read.
const std::string kTrolley = "CharacterShopping_PanCake";
const std::string kZone = kTrolley + "/Trolly/TrollyBody/TrollyZone";
const std::string kWeigh = "PanCake_WeightMode";
const std::string kPay = "PanCake_PaymentMode";

class PancakeShop : public cp::test::SceneTest {
 protected:
  void SetUp() override {
    w.LoadScene("10_PanCakeShopping");
    w.Frame();
  }
  // Shows screen `root` in place of the trolley.
  void Open(const std::string& root) {
    // The trolley goes off before the other screen comes on, so the two are not active together.
    At(kTrolley)->SetActive(false);
    At(root)->SetActive(true);
    w.Run(0.2);
  }
  cp::Vec2 Screen(cp::Vec3 p) { return w->camera().WorldToScreen(p); }
  // A finger pressing on `from`, moving in small steps to `to` and, unless told otherwise, letting go.
  void Drag(const std::string& from, cp::Vec3 to, bool release = true) {
    cp::Vec3 start = At(from)->Position();
    w->input().Press(Screen(start));
    w.Frame();
    // Twelve frames carry the finger to the target, and the last step, 12 / 12, lands on it
    // exactly.
    for (int i = 1; i <= 12; ++i) {
      w->input().MoveTo(Screen(start + (to - start) * (i / 12.0f)));
      w.Frame();
    }
    // With the finger left down, a test can look at what shows only during a hold, such as the
    // wrong-selection sign. The caller must then release it before the next drag.
    if (!release) return;
    w->input().Release(Screen(to));
    w.Frame();
  }
  // The target's position is read once, before the press, so a target that moves during the drag
  // is not followed.
  void Drag(const std::string& from, const std::string& to) { Drag(from, At(to)->Position()); }
  std::string State(const std::string& path) {
    auto& a = At(path)->Need<cp::Animator>();
    // A negative index means that no state is current, and it must not reach the lookup in states.
    return a.current < 0 ? "" : a.states[static_cast<size_t>(a.current)].name;
  }
  void StartTrolley() { w.Run(1.5); }  // the customer walks in and opens page 1
};

// --- the trolley ---------------------------------------------------------------------------------

TEST_F(PancakeShop, a_good_is_taken_only_on_its_own_page_and_a_refused_one_goes_back_to_its_shelf) {
  StartTrolley();
  struct Case {
    const char* good;
    bool taken;
  };
  // Read before the refused drag, so that the check after the page change compares with the place
  // the sugar first had.
  const cp::Vec3 sugarHome = At(kTrolley + "/Shelves/Sugar")->Position();
  for (Case c :
       {Case{"Sugar", false}, Case{"Syrup", false}, Case{"Flour", true}, Case{"EggsBasket1", true}}) {
    SCOPED_TRACE(c.good);
    const std::string good = kTrolley + "/Shelves/" + c.good;
    cp::Vec3 home = At(good)->Position();
    // The finger stays down because the refusal is visible only while the good is held; the
    // release further on takes the sign away.
    Drag(good, At(kZone)->Position(), false);
    EXPECT_EQ(Active(kTrolley + "/Trolly/TrollyBody/InTrolly_" + c.good), c.taken);
    // A taken good leaves its shelf while the finger is still down, not at the release.
    EXPECT_EQ(Active(good), !c.taken);
    if (!c.taken) {
      EXPECT_TRUE(Active(kTrolley + "/WrongSelection"));
      EXPECT_EQ(State(kTrolley + "/Customer/Body"), "CaharcterAnimation3");
    }
    w->input().Release(Screen(At(kZone)->Position()));
    w.Frame();
    EXPECT_FALSE(Active(kTrolley + "/WrongSelection"));
    if (!c.taken) {
      EXPECT_NEAR(At(good)->Position().x, home.x, 1e-4);
    }
  }
  // the refused good is taken once its page is open
  Drag(kTrolley + "/Shelves/Milk", kZone);
  // Flour, the egg basket and now the milk complete the first page, which closes at once. The
  // second opens only after the page-change tween, hence the wait that follows.
  EXPECT_FALSE(w->FindScript<CharacterShopping_PanCake>()->FirstPanel);
  w.Run(1.5);
  ASSERT_TRUE(w->FindScript<CharacterShopping_PanCake>()->SecondPanel);
  EXPECT_NEAR(At(kTrolley + "/Shelves/Sugar")->Position().x, sugarHome.x, 1e-4);
  // The same sugar that was refused on the first page is now accepted, so a refusal must not use
  // the good up.
  Drag(kTrolley + "/Shelves/Sugar", kZone);
  EXPECT_TRUE(Active(kTrolley + "/Trolly/TrollyBody/InTrolly_Sugar"));
}

TEST_F(PancakeShop, between_two_pages_the_trolley_neither_takes_nor_refuses) {
  StartTrolley();
  // These three goods finish the first page. No time is run after them, so the next drag falls
  // inside the page change.
  for (const char* g : {"Flour", "Milk", "EggsBasket1"}) Drag(kTrolley + "/Shelves/" + g, kZone);
  // the page-change tween is playing: no page is open
  Drag(kTrolley + "/Shelves/Sugar", At(kZone)->Position(), false);
  EXPECT_FALSE(Active(kTrolley + "/WrongSelection"));
  EXPECT_TRUE(Active(kTrolley + "/Shelves/Sugar"));
  EXPECT_FALSE(Active(kTrolley + "/Trolly/TrollyBody/InTrolly_Sugar"));
  w->input().Release(Screen(At(kZone)->Position()));
  w.Frame();
}

TEST_F(PancakeShop, a_refusal_on_the_last_page_plays_no_character_animation) {
  StartTrolley();
  auto& screen = *w->FindScript<CharacterShopping_PanCake>();
  screen.FirstPanel = false;
  // The page flags are set by hand to reach the last page without playing those between.
  screen.FourthPanel = true;
  // Puts the body into a known state. A refusal on the first page switches it to
  // "CaharcterAnimation3", so finding it unchanged shows that this page leaves it alone.
  screen.PlayCharcterAnimation_1();
  Drag(kTrolley + "/Shelves/Flour", At(kZone)->Position(), false);
  EXPECT_TRUE(Active(kTrolley + "/WrongSelection"));
  EXPECT_EQ(State(kTrolley + "/Customer/Body"), "CaharcterAnimation");
  // The refusal is still heard, even though the customer does not move.
  EXPECT_FALSE(Played("SoundController/OtherzSounds/OtherzSounds_39").empty());
}

TEST_F(PancakeShop, a_good_whose_id_two_copies_share_shows_both) {
  StartTrolley();
  // Copies in the trolley are matched by Item_ID and not by object name. With two copies sharing
  // "flour", the search must go through them all and not stop at the first match.
  At(kTrolley + "/Trolly/TrollyBody/InTrolly_Chocolate")->NeedScript<SetItem_ID>().Item_ID = "flour";
  Drag(kTrolley + "/Shelves/Flour", kZone);
  EXPECT_TRUE(Active(kTrolley + "/Trolly/TrollyBody/InTrolly_Flour"));
  EXPECT_TRUE(Active(kTrolley + "/Trolly/TrollyBody/InTrolly_Chocolate"));
}

TEST_F(PancakeShop, the_egg_basket_is_drawn_over_everything_while_held_and_as_before_after) {
  StartTrolley();
  const std::string basket = kTrolley + "/Shelves/EggsBasket1";
  cp::Obj b = At(basket);
  int before = b->Need<cp::SpriteRenderer>().order;
  // The basket is pulled one unit down from its own place and held there, since the raised order
  // lasts only as long as the hold.
  Drag(basket, b->Position() + cp::Vec3{0, -1, 0}, false);
  // The basket's own picture is at 200, above its children at 190 and 191. The children keep their
  // order among themselves, just as 4 and 5 do at rest.
  EXPECT_EQ(b->Need<cp::SpriteRenderer>().order, 200);
  EXPECT_EQ(b->Child(0)->Need<cp::SpriteRenderer>().order, 190);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(b->Child(i)->Need<cp::SpriteRenderer>().order, 191);
  w->input().Release(Screen(b->Position()));
  w.Frame();
  EXPECT_EQ(b->Need<cp::SpriteRenderer>().order, before);
  EXPECT_EQ(b->Child(0)->Need<cp::SpriteRenderer>().order, 4);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(b->Child(i)->Need<cp::SpriteRenderer>().order, 5);
}

// The third member of the trolley family, tied to no shop: it speaks the list's first line when it
// first runs, and its Next neither logs nor hands over.
TEST_F(PancakeShop, the_unshopped_trolley_member_speaks_at_once_and_its_next_only_dismisses_the_button) {
  cp::Obj next = At(kTrolley + "/NextButton");
  next->SetActive(true);
  cp::Obj holder = w->Create("SecondTrolley");
  auto& screen = holder->AddScript<CharacterShopping2>();
  // The fields are filled in before the next frame, because the script first runs then and would
  // otherwise start without its objects.
  screen.CharacterObj = At(kTrolley + "/Customer");
  screen.NextButton_CharacterShopping = next;
  w.Frame();
  EXPECT_EQ(Played("ShoppingSoundManager/ShoppingSound_1").size(), 1u);
  EXPECT_TRUE(Active("Canvas/Captions/Caption_1"));
  size_t events = 0;
  // Each comparison adds 1 for an event line and 0 for others. Comparing the count before and
  // after the call leaves out events logged earlier.
  for (auto& l : w->trace().Lines()) events += l.value("type", "") == "event";
  holder->Call("NextButtonClicked_CharacterShopping");
  EXPECT_FALSE(next->IsActive());
  EXPECT_TRUE(At(kTrolley + "/Customer")->IsTweenRunning("ShowMode_NextMode"));
  EXPECT_TRUE(Active(kTrolley));  // no hand-over
  size_t after = 0;
  for (auto& l : w->trace().Lines()) after += l.value("type", "") == "event";
  EXPECT_EQ(after, events);
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

// --- every screen -----------------------------------------------------------------------------------

TEST_F(PancakeShop, a_good_dropped_beside_its_target_goes_back_where_it_came_from) {
  struct Case {
    const char* screen;  // shown in place of the trolley, or "" for the trolley itself
    std::string good, target;
    cp::Vec3 beside;
  };
  const Case cases[] = {
      {"", kTrolley + "/Shelves/Flour", kZone, {-2.6f, 2.4f, 0}},
      {"PanCake_WeightMode", kWeigh + "/Goods/WeighMilk", kWeigh + "/Scale/ScaleZone", {-2.2f, 2.0f, 0}},
      {"PanCake_PaymentMode", kPay + "/Goods/DragItem_1", kPay + "/Scanner/ScanZone", {2.5f, 2.5f, 0}},
      {"CashCount", "CashCount/Cash1", "CashCount/Rack/Place1", {0, 3.2f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.good);
    SetUp();  // the scene afresh
    // An empty name begins with the terminating zero, so the first character alone tells the
    // trolley case from the others.
    if (*c.screen) {
      Open(c.screen);
    } else {
      StartTrolley();
    }
    cp::Vec3 home = At(c.good)->Position();
    // The offset is added to the target's position, so the good is let go near its target but off
    // it.
    Drag(c.good, At(c.target)->Position() + c.beside);
    // Some time passes before the check, so a good that glides home has arrived.
    w.Run(1.0);
    EXPECT_TRUE(Active(c.good));
    EXPECT_NEAR(At(c.good)->Position().x, home.x, 1e-3);
    EXPECT_NEAR(At(c.good)->Position().y, home.y, 1e-3);
    // nothing was taken anywhere
    EXPECT_FALSE(Active(kTrolley + "/Trolly/TrollyBody/InTrolly_Flour"));
    // The records of all the screens are checked in every case, so a good counted by the wrong
    // screen is noticed too.
    EXPECT_TRUE(PanCakeShoppingManager::instance->Items_TotalWeight.empty());
    EXPECT_EQ(GameManager::TotalIngreidentsPrice, 0);
    EXPECT_FALSE(Active("CashCount/Rack/InRack1"));
    EXPECT_EQ(w.Faults(), 0) << w.LastFault();
  }
}

// --- the scale ------------------------------------------------------------------------------------

TEST_F(PancakeShop, the_display_counts_up_to_the_weight_and_stops_there) {
  Open(kWeigh);
  // Zero must stop without a step, 1 after a single step and 7 after several.
  for (int weight : {0, 1, 7}) {
    SCOPED_TRACE(weight);
    const std::string good = kWeigh + "/Goods/WeighMilk";
    auto* screen = w->FindScript<PanCake_WeightMode>();
    // The same milk is weighed three times, so the marks of the round before have to be cleared
    // first.
    GameManager::ClearItemsDragged(16);
    screen->CurrentDrag_Item = {};
    At(good)->SetActive(true);
    At(good)->NeedScript<RecieptButton_Script>().CurrentItem_Wieght = weight;
    screen->CurrentDrag_Item = At(good);
    auto& counter = At("Canvas/WeighLabels/Display")->NeedScript<PanCake_ScoreScript>();
    screen->Enable_ScoreScript();
    // The time allowed grows with the weight: 0.05 s for 0 and 0.47 s for 7. A display that counts
    // slower than about 0.06 s per unit fails here.
    w.Run(0.05 + 0.06 * weight);
    EXPECT_EQ(At("Canvas/WeighLabels/Display")->Need<cp::Text>().text, std::to_string(weight));
    EXPECT_EQ(GameManager::CurrentItemWeight, weight);
    EXPECT_FALSE(counter.IsEnabled());
    // Half a second would leave room for about eight more steps, so a counter that failed to stop
    // would show a higher number.
    w.Run(0.5);  // stopped: no further step
    EXPECT_EQ(At("Canvas/WeighLabels/Display")->Need<cp::Text>().text, std::to_string(weight));
    EXPECT_EQ(counter.i, 0);
    // Hands the weighed good over, which adds its weight to the list checked after the loop.
    screen->SetCurrentItem_inTrolly();
  }
  EXPECT_EQ(PanCakeShoppingManager::instance->Items_TotalWeight, (std::vector<int>{0, 1, 7}));
}

TEST_F(PancakeShop, goods_are_recorded_in_the_order_they_are_weighed_and_the_scale_takes_one_at_a_time) {
  Open(kWeigh);
  const std::string zone = kWeigh + "/Scale/ScaleZone";
  auto weigh = [&](const std::string& name, int key) {
    const std::string good = kWeigh + "/Goods/Weigh" + name;
    Drag(good, zone);
    w.Run(2.0);
    At(kWeigh)->Call("Item_ButtonIconClicked", key);
    w.Run(2.5);
    // An ASSERT in a lambda leaves only the lambda, so the test goes on with the next good.
    ASSERT_TRUE(GameManager::ItemsWeightCalculated);
    // a second good over the busy scale is not taken and waits beside it
    Drag(kWeigh + "/Goods/WeighHoney", zone);
    // The honey keeps its drag script, so it can still be weighed later.
    EXPECT_TRUE(At(kWeigh + "/Goods/WeighHoney")->FindScript<PanCake_WeightModeDrag>() != nullptr);
    EXPECT_NEAR(At(kWeigh + "/Goods/WeighHoney")->LocalPosition().x, -1.7f, 1e-4);
    Drag(good, kWeigh + "/Trolly/TrollyZone");
    EXPECT_TRUE(Active(kWeigh + "/Trolly/InTrolly_" + name));
    EXPECT_FALSE(Active(good));
    // The display must be back at 0 once the good has left the scale, ready for the next one.
    EXPECT_EQ(At("Canvas/WeighLabels/Display")->Need<cp::Text>().text, "0");
  };
  weigh("Chocolate", 11);
  weigh("Flour", 1);
  // Chocolate with key 11 weighs 4 and flour with key 1 weighs 12. The list is {4, 12}, in
  // weighing order; sorted by key it would be {12, 4}.
  EXPECT_EQ(PanCakeShoppingManager::instance->Items_TotalWeight, (std::vector<int>{4, 12}));
  EXPECT_EQ(At("Canvas/WeighLabels/Weight11")->Need<cp::Text>().text, "4");
}

TEST_F(PancakeShop, the_trolley_takes_nothing_before_a_good_is_weighed) {
  Open(kWeigh);
  Drag(kWeigh + "/Goods/WeighMilk", kWeigh + "/Scale/ScaleZone");
  w.Run(0.3);  // on the scale, still counting
  // Another good is brought to the trolley while the milk is on the scale, and it is the milk that
  // must stay where it is.
  Drag(kWeigh + "/Goods/WeighSugar", kWeigh + "/Trolly/TrollyZone");
  EXPECT_TRUE(Active(kWeigh + "/Goods/WeighMilk"));
  EXPECT_FALSE(Active(kWeigh + "/Trolly/InTrolly_Milk"));
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

TEST_F(PancakeShop, skip_without_an_ad_handler_does_nothing) {
  Open(kWeigh);
  // Skip depends on an ad handler, and this test adds none, so neither the screen nor the loading
  // object may change.
  At(kWeigh)->Call("SkipButtonClicked_WeightModePanCake");
  w.Run(0.5);
  EXPECT_TRUE(Active(kWeigh));
  EXPECT_FALSE(Active("Canvas/LoadingObj"));
  // Next without a handler logs nothing but still leads on
  At(kWeigh)->Call("NextButtonClicked_WeightModePanCake");
  EXPECT_FALSE(Active(kWeigh));
  EXPECT_TRUE(Active("Canvas/LoadingObj"));
}

// --- the checkout ----------------------------------------------------------------------------------

TEST_F(PancakeShop, the_bill_adds_each_scanned_price_once_in_any_order) {
  Open(kPay);
  auto& screen = *w->FindScript<PanCake_PaymentMode>();
  const int prices[] = {3, 4, 5};
  for (const std::vector<int>& order : {std::vector<int>{0, 1, 2}, std::vector<int>{2, 0, 1}}) {
    // The total is static and keeps adding, so without this reset the second order would end at 24
    // instead of 12.
    GameManager::TotalIngreidentsPrice = 0;
    for (int k : order) {
      cp::Obj good = screen.DragItems[static_cast<size_t>(k)];
      good->SetActive(true);
      // The prices are set by hand, so the sum 3 + 4 + 5 does not depend on the scene's own
      // values.
      good->NeedScript<ItemShop_PanCakePaymentMode>().CurrentItemPrice = prices[k];
      screen.SetItemToBePurchased(good);
    }
    EXPECT_EQ(GameManager::TotalIngreidentsPrice, 12);
    EXPECT_EQ(At("Canvas/Bill/Total")->Need<cp::Text>().text, "Total :12$");
    for (int k = 0; k < 3; ++k) screen.DragItems[static_cast<size_t>(k)]->SetActive(false);
    // A second passes before the next order, so that what the last purchase set going does not run
    // into it.
    w.Run(1.0);
  }
}

TEST_F(PancakeShop, goods_come_up_one_after_another_and_are_scanned_once) {
  Open(kPay);
  EXPECT_TRUE(Active(kPay + "/Goods/DragItem_1"));
  EXPECT_FALSE(Active(kPay + "/Goods/DragItem_2"));
  Drag(kPay + "/Goods/DragItem_1", kPay + "/Scanner/ScanZone");
  EXPECT_FALSE(Active(kPay + "/Goods/DragItem_2"));  // still sliding into the bag
  w.Run(1.0);
  EXPECT_TRUE(Active(kPay + "/Goods/DragItem_2"));
  EXPECT_TRUE(Active(kPay + "/Bag/InBag_Flour"));
  EXPECT_EQ(GameManager::TotalIngreidentsPrice, 4);
  // a good released beside the scanner goes back into the trolley
  cp::Vec3 home = At(kPay + "/Goods/DragItem_2")->Position();
  Drag(kPay + "/Goods/DragItem_2", home + cp::Vec3{-3, 2, 0});
  EXPECT_NEAR(At(kPay + "/Goods/DragItem_2")->Position().x, home.x, 1e-4);
  // The total stays at the first good's 4, so a good that misses the scanner adds nothing.
  EXPECT_EQ(GameManager::TotalIngreidentsPrice, 4);
}

TEST_F(PancakeShop, each_piece_fits_only_its_own_place_and_the_eighth_closes_the_rack) {
  At(kTrolley)->SetActive(false);
  At("CashCount")->SetActive(true);
  w.Run(0.2);
  // a piece held over another piece's place stays loose and goes back
  cp::Vec3 home = At("CashCount/Cash2")->Position();
  Drag("CashCount/Cash2", "CashCount/Rack/Place3");
  EXPECT_TRUE(Active("CashCount/Cash2"));
  EXPECT_FALSE(Active("CashCount/Rack/InRack3"));
  EXPECT_NEAR(At("CashCount/Cash2")->Position().x, home.x, 1e-4);
  // Seven pieces go in out of order, including the one refused above. Only piece 4 is left, so the
  // lid must still be open after them.
  for (int k : {8, 3, 1, 6, 2, 7, 5})
    Drag("CashCount/Cash" + std::to_string(k), "CashCount/Rack/Place" + std::to_string(k));
  EXPECT_FALSE(At("CashCount/Rack/RackLid")->IsTweenRunning("CashRackClosed"));
  Drag("CashCount/Cash4", "CashCount/Rack/Place4");
  EXPECT_TRUE(At("CashCount/Rack/RackLid")->IsTweenRunning("CashRackClosed"));
  for (int k = 1; k <= 8; ++k) EXPECT_TRUE(Active("CashCount/Rack/InRack" + std::to_string(k)));
}

TEST_F(PancakeShop, every_payment_option_opens_the_cash_count) {
  for (int option : {1, 2, 3}) {
    SCOPED_TRACE(option);
    // Each round puts the screens back to where the choice is made. Otherwise the second option
    // would pass on what the first had already opened.
    At("CashCount")->SetActive(false);
    At(kPay)->SetActive(true);
    At("Canvas/PaymentOptions")->SetActive(true);
    At("Canvas/PaymentOptions")->Call("CurrentButtonClciked", option);
    EXPECT_TRUE(Active("CashCount"));
    EXPECT_FALSE(Active(kPay));
    EXPECT_FALSE(Active("Canvas/PaymentOptions"));
  }
}

TEST_F(PancakeShop, the_end_of_the_shop_shows_the_popup_and_stores_both_keys) {
  Open(kPay);
  At(kPay)->Call("NextButtonClicked_PaymentModePanCake");
  EXPECT_TRUE(Active("Canvas/Level_completepop"));
  EXPECT_FALSE(Active(kPay));
  // The shop's end is also written to the settings, and the two keys get different values, 1 and
  // 2.
  EXPECT_EQ(w->settings().GetInt("UnlockPanCakeMode"), 1);
  EXPECT_EQ(w->settings().GetInt("CakeMakingButton"), 2);
}

// --- voices ----------------------------------------------------------------------------------------

TEST_F(PancakeShop, got_everything_twice_plays_twice_each_one_and_a_half_seconds_later) {
  cp::Obj manager = At("ShoppingSoundManager");
  double t0 = w->Time();
  manager->Call("PlayGotEverythingSound");
  // The second call comes while the first is still waiting. It must neither cancel nor postpone
  // it: the calls at 0 and 0.5 s are heard at 1.5 and 2.0 s.
  w.Run(0.5);
  manager->Call("PlayGotEverythingSound");
  w.Run(2.0);
  std::vector<double> played = Played("ShoppingSoundManager/ShoppingSound_13");
  // The size is asserted because the lines below index both entries.
  ASSERT_EQ(played.size(), 2u);
  EXPECT_NEAR(played[0] - t0, 1.5, 0.05);
  EXPECT_NEAR(played[1] - t0, 2.0, 0.05);
}

TEST_F(PancakeShop, a_voice_line_shows_its_caption_and_an_empty_event_does_nothing) {
  At("ShoppingSoundManager")->Call("Billing_Sound");
  EXPECT_TRUE(Active("Canvas/Captions/Caption_6"));
  w.Run(4.0);
  EXPECT_FALSE(Active("Canvas/Captions/Caption_6"));  // its own animation takes it away
  // These two events have nothing visible to check, so the only requirement is that calling them
  // reports no fault.
  At("Canvas/WeighLabels/WeightTag")->Call("FruitMixerAnimationCompleted");
  At("Canvas/WeighLabels/WeightTag")->Call("Active_Spoon3_For_Dragging_1");
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

}  // namespace

namespace {

// The cash drawer's pieces come from the scene as records; a mistake in one names it.
TEST(CashDrawerPieces, records_load_with_their_objects_and_a_wrong_one_is_refused_by_name) {
  // The record is pasted into the scene text as it stands, so a case can pass any JSON value, even
  // one that is not a record. The coin and the slot are there for records to refer to by name.
  auto scene = [](const std::string& piece) {
    return R"({"scene":"T","objects":[{"name":"Coin"},{"name":"Slot"},{"name":"Drawer","scripts":[)"
           R"({"type":"IceCream_CashManager","fields":{"CashPieces":[)" +
           piece + R"(]}}]}]})";
  };
  {
    cp::test::TestWorld w;
    w.Load(scene(R"({"CashName":"Coin1","CashType":"Coin","CashObject_Pivot":"Slot"})"));
    auto& drawer = w->FindPath("Drawer")->NeedScript<IceCream_CashManager>();
    ASSERT_EQ(drawer.CashPieces.size(), 1u);
    EXPECT_EQ(drawer.CashPieces[0].CashName, "Coin1");
    // "Coin" and "Slot" are given as names and must arrive as handles to those objects, while
    // CashName stays plain text.
    EXPECT_EQ(drawer.CashPieces[0].CashType, w->FindPath("Coin"));
    EXPECT_EQ(drawer.CashPieces[0].CashObject_Pivot, w->FindPath("Slot"));
  }
  struct Bad {
    const char* piece;
    const char* says;
  };
  // The three mistakes are an unknown field name, an object that the scene does not have, and a
  // string where a record belongs.
  for (Bad bad : {Bad{R"({"CashNmae":"Coin1"})", "CashNmae"}, Bad{R"({"CashType":"Nowhere"})", "Nowhere"},
                  Bad{R"("Coin1")", "record"}}) {
    SCOPED_TRACE(bad.piece);
    cp::test::TestWorld w;
    // The scene is loaded straight through the world because the refusal is its return value.
    EXPECT_FALSE(w->LoadSceneText(scene(bad.piece), "test-scene"));
    // The message has to contain the wrong name or the expected kind, so that whoever edits the
    // scene can find the mistake.
    EXPECT_NE(w.LastFault().find(bad.says), std::string::npos) << w.LastFault();
  }
}

}  // namespace
