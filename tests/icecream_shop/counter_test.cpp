// The ice cream shop loaded from the real scene: the fruit counter's rotten and fresh fruits (the
// dustbin, the outlines and the interchangeable pair "Fruit11_Image7" / "Fruit11_Image8"), the
// basket check, the counter starting over, and every screen of the chain handing over to the
// next through the loading screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "icecream/fake_ads.h"
#include "platform/animation.h"
#include "platform/object.h"
#include "platform/world.h"
#include "shell/flow/loading_bar.h"
#include "shell/state/blackboards.h"
#include "shops/icecream/counter_shopping.h"
#include "support/test_world.h"

namespace {

// Drives the ice cream shop's real scene with simulated finger drags and with operations called by
// name, then checks what is shown, where objects stand and which flags are set. The fixture loads
// the scene and waits for its intro, and the drag helpers turn scene positions into screen
// touches, one frame per step. The rotten count and the fruit flags are static and belong to no
// single scene object, so tests that need a fresh counter load the scene again. The last test
// skips the play itself and opens each screen directly to follow the chain.
const std::string kCounter = "IceCreamShopping";
const std::string kBin = kCounter + "/Dustbin/BinZone";

class IceCreamShop : public ::testing::Test {
 protected:
  cp::test::TestWorld w;

  void SetUp() override {
    // Some tests call SetUp again inside a loop to start over, so it must work repeatedly on the
    // same world.
    w.LoadScene("09_IceCreamShopping");
    w.Run(0.7);  // the intro shows the rotten fruits' rings
  }
  cp::Obj At(const std::string& path) {
    cp::Obj o = w->FindPath(path);
    // ADD_FAILURE does not stop the test, so a wrong path is named in the output before the caller
    // goes on with the empty handle.
    if (!o) ADD_FAILURE() << "no object " << path;
    return o;
  }
  bool Active(const std::string& path) { return At(path)->IsActiveInScene(); }
  cp::Vec2 Screen(cp::Vec3 p) { return w->camera().WorldToScreen(p); }
  // A finger pressing on `from` and moving in small steps through `via` to `to`, then letting go.
  void Drag(const std::string& from, const std::vector<cp::Vec3>& path) {
    cp::Vec3 at = At(from)->Position();
    w->input().Press(Screen(at));
    // The press gets a frame of its own, so the world sees the finger go down on the object before
    // it starts to move.
    w.Frame();
    for (cp::Vec3 next : path) {
      // Each leg takes twelve frames, and i / 12.0f ends at exactly 1, so the last step lands on
      // the waypoint itself. On a leg 6 units long the finger moves 0.5 units per frame, which
      // lets areas along the way notice it.
      for (int i = 1; i <= 12; ++i) {
        w->input().MoveTo(Screen(at + (next - at) * (i / 12.0f)));
        w.Frame();
      }
      // The next leg starts where this one ended, and after the last leg this is also the point of
      // release.
      at = next;
    }
    w->input().Release(Screen(at));
    w.Frame();
  }
  // Straight onto `to`.
  void Drop(const std::string& from, const std::string& to) { Drag(from, {At(to)->Position()}); }
  // Onto `to` from above it, crossing no other outline of its row on the way.
  void DropFromAbove(const std::string& from, const std::string& to) {
    cp::Vec3 p = At(to)->Position();
    // For an outline at (1, -2) the finger first goes to (1, 0.5) and then straight down.
    Drag(from, {{p.x, p.y + 2.5f, 0}, p});
  }
  IceCreamShopping& Counter() { return *w->FindScript<IceCreamShopping>(); }
  // The basket in place and the fresh fruits out on the counter.
  void BringBasket() {
    At(kCounter + "/NextRotten")->SetActive(true);
    At(kCounter)->Call("NextButtonClicked_RottenFruits");
    w.Run(0.8);
    // A failed ASSERT returns from this helper only, so the calling test still runs on.
    ASSERT_TRUE(Active(kCounter + "/FreshFruits"));
  }
};

TEST_F(IceCreamShop, rotten_fruits_are_thrown_only_into_the_bin_and_it_leaves_after_the_third) {
  struct Step {
    const char* fruit;
    std::string onto;
    bool thrown;
  };
  // The apple is refused first and thrown afterwards, which also shows that a refusal leaves it
  // draggable. The expected count runs 0, 1, 2, 3.
  const std::vector<Step> steps = {{"RottenApple", kCounter + "/BasketStand", false},
                                   {"RottenApple", kBin, true},
                                   {"RottenBanana", kBin, true},
                                   {"RottenTomato", kBin, true}};
  int count = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    SCOPED_TRACE(std::string(s.fruit) + " onto " + s.onto);
    const std::string fruit = kCounter + "/RottenFruits/" + s.fruit;
    // The handle is kept because a thrown fruit moves under the dustbin, where its old path no
    // longer finds it.
    cp::Obj o = At(fruit);
    cp::Vec3 home = o->Position();
    Drop(fruit, s.onto);
    count += s.thrown;
    EXPECT_EQ(IceCreamShopping::RottemItems_Count, count);
    if (s.thrown) {
      EXPECT_EQ(o->Parent(), At(kCounter + "/Dustbin"));
      EXPECT_EQ(o->Find<cp::TouchArea>(), nullptr) << "it cannot come into the bin a second time";
      EXPECT_EQ(o->FindScript<IceCreamShoppingDrag>(), nullptr);
      EXPECT_EQ(o->Need<cp::SpriteRenderer>().order, 90);
      EXPECT_FALSE(Active(kCounter + "/Hands/ToDustbin"));
      EXPECT_TRUE(Active(kCounter + "/Dustbin/Dust"));
      w.Run(0.4);
      EXPECT_FALSE(Active(kCounter + "/Dustbin/Dust"));
    } else {
      EXPECT_NEAR(o->Position().x, home.x, 1e-4);
      EXPECT_NEAR(o->Position().y, home.y, 1e-4);
      EXPECT_TRUE(Active(kCounter + "/RottenRings/Ring1")) << "its ring shows again";
    }
    // Only the fourth step, the third throw, is the last one. Until then the dustbin's animator
    // stays on and no leaving tween runs; at the end both are the other way round, and the tween
    // must still be running after the 0.4 s wait above.
    bool last = i + 1 == steps.size();
    EXPECT_EQ(At(kCounter + "/Dustbin")->Need<cp::Animator>().enabled, !last);
    EXPECT_EQ(At(kCounter + "/Dustbin")->IsTweenRunning("MoveOutside_Dustbin"), last);
  }
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

TEST_F(IceCreamShop, a_fresh_fruit_over_the_bin_is_not_thrown_away_and_goes_back) {
  // The fresh fruits are brought out directly instead of through BringBasket, so the test does not
  // depend on the rotten fruits being finished.
  At(kCounter)->Call("ActiveTrue_FreshFruits");
  w.Frame();
  const std::string fruit = kCounter + "/FreshFruits/FreshFruit1";
  cp::Vec3 home = At(fruit)->Position();
  Drop(fruit, kBin);
  EXPECT_EQ(IceCreamShopping::RottemItems_Count, 0);
  EXPECT_NEAR(At(fruit)->Position().x, home.x, 1e-4);
  // The drag script and the touch area must both survive, unlike on a thrown rotten fruit, or the
  // child could not pick the fruit up again.
  EXPECT_NE(At(fruit)->FindScript<IceCreamShoppingDrag_2>(), nullptr);
  EXPECT_NE(At(fruit)->Find<cp::TouchArea>(), nullptr);
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

TEST_F(IceCreamShop, a_fresh_fruit_fits_only_its_own_outline_and_the_pair_either_free_one) {
  struct Drop_ {
    int fruit;            // from 1
    const char* outline;  // in the basket
    int flag;             // the flag it sets, 0 when the fruit is not taken
    int hiddenRing;       // the ring it hides (entry), -1 for none
  };
  // Each sequence starts on a fresh counter.
  const std::vector<std::vector<Drop_>> sequences = {
      {{1, "Outline2", 0, -1}, {1, "Outline1", 1, 0}},
      // the second cherry on the second outline first; the first cherry then fits only the first
      {{11, "Fruit11_Image8", 12, 11}, {12, "Fruit11_Image8", 0, -1}, {12, "Fruit11_Image7", 11, 10}},
      // the first outline filled: a cherry over it is not taken there, nor by the second outline
      {{12, "Fruit11_Image7", 11, 10}, {11, "Fruit11_Image7", 0, -1}, {11, "Fruit11_Image8", 12, 11}},
  };
  for (const auto& sequence : sequences) {
    SetUp();
    BringBasket();
    for (const Drop_& d : sequence) {
      const std::string fruit = kCounter + "/FreshFruits/FreshFruit" + std::to_string(d.fruit);
      SCOPED_TRACE(fruit + " onto " + d.outline);
      const std::string outline = kCounter + "/Basket/Outlines/" + d.outline;
      cp::Vec3 home = At(fruit)->Position();
      // Flag 0 stands for a refused fruit and is not looked up. The value is copied into a plain
      // bool so that it still tells the state before the drop.
      bool before = d.flag ? static_cast<bool>(GameManager::ItemDragged(d.flag)) : false;
      cp::Color was = At(outline)->Need<cp::SpriteRenderer>().color;
      DropFromAbove(fruit, outline);
      if (d.flag) {
        EXPECT_FALSE(before);
        // For the pair, the flag and ring follow the outline and not the fruit: fruit 11 on
        // "Fruit11_Image8" sets flag 12 and hides entry 11, which is Ring12.
        EXPECT_TRUE(GameManager::ItemDragged(d.flag));
        EXPECT_FALSE(Active(fruit));
        EXPECT_EQ(At(outline)->Need<cp::SpriteRenderer>().color, (cp::Color{1, 1, 1, 1}));
        // Entries count from 0 and ring names from 1, hence the + 1.
        EXPECT_FALSE(Active(kCounter + "/Basket/Rings/Ring" + std::to_string(d.hiddenRing + 1)));
      } else {
        EXPECT_TRUE(Active(fruit));
        EXPECT_NEAR(At(fruit)->Position().x, home.x, 1e-4);
        EXPECT_NEAR(At(fruit)->Position().y, home.y, 1e-4);
        EXPECT_EQ(At(fruit)->Need<cp::SpriteRenderer>().order, 75);
        EXPECT_EQ(At(outline)->Need<cp::SpriteRenderer>().color, was) << "the outline is as it was";
      }
    }
    // No sequence puts in more than two fruits, so the flag for a full basket must still be down.
    EXPECT_FALSE(GameManager::Item_11And12_Dragged);
    EXPECT_EQ(w.Faults(), 0) << w.LastFault();
  }
}

TEST_F(IceCreamShop, the_basket_leaves_only_once_all_fourteen_fruits_are_in) {
  for (int missing = 1; missing <= 14; ++missing) {
    // All fourteen flags are rewritten on each pass, so exactly one is false whatever the pass
    // before left.
    for (int n = 1; n <= 14; ++n) GameManager::ItemDragged(n) = n != missing;
    Counter().CheckAll_FreshFruits_Dragged();
    EXPECT_FALSE(GameManager::Item_11And12_Dragged) << "fruit " << missing << " is missing";
  }
  // The loop ended with only fruit 14 missing, so this one flag completes the set.
  GameManager::ItemDragged(14) = true;
  Counter().CheckAll_FreshFruits_Dragged();
  EXPECT_TRUE(GameManager::Item_11And12_Dragged);
  // This test does not go through BringBasket, so it activates the basket itself before asking for
  // the leaving tween.
  At(kCounter + "/Basket")->SetActive(true);
  EXPECT_TRUE(At(kCounter + "/Basket")->IsTweenRunning("MoveOutside_FruitBasket"));
}

TEST_F(IceCreamShop, the_rotten_count_and_the_fruit_flags_start_over_with_the_counter) {
  Drop(kCounter + "/RottenFruits/RottenApple", kBin);
  // Without a count above zero here, the zero expected after the reload would prove nothing.
  ASSERT_EQ(IceCreamShopping::RottemItems_Count, 1);
  for (int n = 1; n <= 14; ++n) GameManager::ItemDragged(n) = true;
  GameManager::Item_11And12_Dragged = true;
  w.LoadScene("09_IceCreamShopping");
  // A single frame is enough for the reset but too short for the intro, which SetUp gives 0.7 s.
  w.Frame();
  EXPECT_EQ(IceCreamShopping::RottemItems_Count, 0);
  for (int n = 1; n <= 14; ++n) EXPECT_FALSE(GameManager::ItemDragged(n)) << n;
  EXPECT_FALSE(GameManager::Item_11And12_Dragged);
  EXPECT_FALSE(Active(kCounter + "/RottenRings/Ring1")) << "the scene shows the rings after its intro";
}

TEST_F(IceCreamShop, every_screen_hands_over_to_the_next_of_the_chain_and_the_last_to_the_kitchen) {
  struct Hand {
    const char* screen;
    const char* op;
    const char* event;
    const char* next;  // the screen shown next; nullptr: the scene loaded instead
  };
  const Hand chain[] = {
      {"IceCreamShopping", "NextButtonClicked_IceCreamShopping", "IceCreamFreshFruits_NextButtonClicked",
       "CharacterShopping"},
      {"CharacterShopping", "NextButtonClicked_CharacterShopping",
       "IceCream_CharacterShopping_NextButtonClicked", "WireConnection_WeightMode"},
      {"WireConnection_WeightMode", "NextButton_WireConnection", "IceCreamShopping_WeightMode_WireConnection",
       "IceCream_WeightMode"},
      {"IceCream_WeightMode", "NextButtonClicked_WeightMode", "IceCream_WeightMode_1_NextButtonClicked",
       "WireConnection_PaymentMode"},
      {"WireConnection_PaymentMode", "NextButton_WireConnection2",
       "IceCreamShopping_PaymentMode_WireConnection", "IceCream_PaymentMode"},
      {"IceCream_PaymentMode", "NextButtonClicked_PaymentMode", "IceCream_PaymentMode_1_NextButtonClicked",
       nullptr},
  };
  // The runs without ads come first, while no fake handler has yet been added to the world that
  // all the runs share.
  for (bool ads : {false, true}) {
    for (const Hand& h : chain) {
      SCOPED_TRACE(std::string(h.screen) + (ads ? " with ads" : " without ads"));
      SetUp();
      FakeAds_IceCreamTests* fake = ads ? &FakeAds_IceCreamTests::AddTo(*w) : nullptr;
      // Swapping the counter for the screen under test lets each hand-over be checked without
      // playing the screens before it.
      At(kCounter)->SetActive(false);
      At(h.screen)->SetActive(true);
      w.Frame();
      At(h.screen)->Call(h.op);
      w.Frame();
      EXPECT_FALSE(At(h.screen)->IsActive());
      ASSERT_TRUE(Active("Canvas/LoadingObj"));
      auto& bar = At("Canvas/LoadingObj")->NeedScript<LoadingScript>();
      // The loading screen gets either an object to show or a scene to load; the other target must
      // stay empty.
      if (h.next) {
        EXPECT_EQ(bar.Active_NextObject, At(h.next));
        EXPECT_EQ(bar.LoadNextScene, "");
      } else {
        EXPECT_FALSE(bar.Active_NextObject);
        EXPECT_EQ(bar.LoadNextScene, "03_IceCreamMaking");
      }
      // Each screen has an event name of its own, so one hand-over with ads gives a count of
      // exactly 1, and without a handler nothing is logged.
      EXPECT_EQ(w->trace().EventCount(h.event), ads ? 1 : 0);
      if (fake) {
        EXPECT_EQ(fake->interstitials, 1);
      }
      EXPECT_EQ(w.Faults(), 0) << w.LastFault();
    }
  }
}

}  // namespace
