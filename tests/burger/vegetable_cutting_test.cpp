/*
 * Exercises the cutting stage: a bowl's handler brings a vegetable to the board, the knife cuts it
 * tap by tap, its plate takes the slices, and the bowl offers the next one. DotedCount tells how
 * many vegetables have come to the board and PlateCount how many are plated; both are static, and
 * tests set them directly to start midway. A cut is played by hand as a tap, then the knife clip's
 * handler, then the vegetable clip's handler, in that order.
 */
#include "kitchens/common/vegetable_cutting.h"

#include <string>

#include "burger/burger_fixture.h"
#include "kitchens/burger/burger_make.h"
#include "kitchens/burger/burger_taps.h"

namespace {

using burger_test::Burger;
using burger_test::kVegetables;
using C = BurgerMake_BurgerMaking;

struct VegetableCase {
  // Index into kVegetables, and also into the knife flags and the cut counters, so all of these
  // must keep the same order.
  int board;
  const char* lands;     // the knife clip's cut-landing handler
  const char* finishes;  // the vegetable clip's cut-finished handler
  int cuts;
};

class VegetableCutting : public Burger {
 protected:
  AnimBurgKnifesPlay_BurgerMaking& Knife() {
    return At("Stage/Knife")->NeedScript<AnimBurgKnifesPlay_BurgerMaking>();
  }
  // Brings vegetable `v` to the board as if the earlier ones had been cut and plated.
  void BringToBoard(int v) {
    C::DotedCount = v;
    C::PlateCount = v;
    // One knife flag is up at a time, so the tomato's is lowered before that of the previous
    // vegetable is raised. For v = 2 this leaves only the flag of board[1] up. The order matters
    // for v = 1, where both lines concern the tomato.
    if (v > 0) {
      Knife().Tomato = false;
      Knife().Flag(C::ins->Row().board[v - 1]) = true;
    }
    Call("Stage/Bowl/Bowl" + kVegetables[v], "OnDoted");
    // Lets the moves end before a caller checks that the knife stands at x 844.
    w.Run(2);
  }
  // Reads through C::ins, so a scene has to be open. The reference is to the live counter, not a
  // copy.
  int& Counter(int v) { return *C::ins->Row().cut[v]; }
};

TEST_F(VegetableCutting, each_vegetable_takes_its_cuts_one_knife_tap_each_then_offers_its_plate) {
  const VegetableCase cases[] = {{0, "OnTomatoKnife", "KnifeON", 3},
                                 {1, "OnOnionKnife", "KnifeONOnion", 4},
                                 {2, "OnCocmuberKnife", "KnifeONCocumber", 3},
                                 {3, "OnCapsicumKnife", "KnifeONCapsicum", 3}};
  for (const auto& c : cases) {
    const std::string& name = kVegetables[c.board];
    SCOPED_TRACE(name);
    Open();
    BringToBoard(c.board);
    std::string vegetable = "Stage/Board/Board" + name;
    EXPECT_TRUE(Active(vegetable));
    EXPECT_TRUE(Active("Stage/Plate" + name));
    EXPECT_EQ(C::DotedCount, c.board + 1);
    EXPECT_TRUE(Knife().Flag(static_cast<vegetables::Kind>(c.board)));
    EXPECT_NEAR(At("Stage/Knife")->LocalPosition().x, 844, 0.01);
    for (int cut = 0; cut < c.cuts; ++cut) {
      SCOPED_TRACE(cut);
      // An assertion, because if the knife can't be touched the tap does nothing and the remaining
      // checks of the cut would only repeat that failure.
      ASSERT_TRUE(Touchable("Stage/Knife"));
      EXPECT_TRUE(Active("Stage/Knife/Tap"));
      Tap("Stage/Knife");
      // Animator states are numbered from 1 but the knives lying on the board from 0: the first
      // cut plays state Knife1 and shows board object Knife0.
      std::string knifeState = name + "Knife" + std::to_string(cut + 1);
      EXPECT_EQ(State("Stage/Knife"), knifeState);
      EXPECT_FALSE(Touchable("Stage/Knife")) << "one tap, one cut";
      EXPECT_FALSE(Active("Stage/Knife/Tap"));
      // A second tap while the cut plays reaches nothing.
      Tap("Stage/Knife");
      EXPECT_EQ(State("Stage/Knife"), knifeState);
      Call("Stage/Knife", c.lands);
      EXPECT_TRUE(Active("Stage/Board/" + name + "Knife" + std::to_string(cut)));
      // While the vegetable's clip plays, the board's own knife stands in for this one, whose
      // renderer alone is switched off. The finishing handler swaps them back.
      EXPECT_FALSE(At("Stage/Knife")->Need<cp::SpriteRenderer>().enabled);
      EXPECT_EQ(State("Stage/Knife"), "tomKnifeIdle");
      EXPECT_EQ(State(vegetable), name + "Cut" + std::to_string(cut + 1));
      Call(vegetable, c.finishes);
      EXPECT_FALSE(Active("Stage/Board/" + name + "Knife" + std::to_string(cut)));
      EXPECT_TRUE(At("Stage/Knife")->Need<cp::SpriteRenderer>().enabled);
      EXPECT_EQ(Counter(c.board), cut + 1);
    }
    EXPECT_FALSE(Touchable("Stage/Knife")) << "done: the knife takes no more taps";
    EXPECT_FALSE(At("Stage/Knife")->Need<cp::Animator>().enabled);
    w.Run(1);
    EXPECT_NEAR(At("Stage/Knife")->LocalPosition().x, 2000, 0.01);
    EXPECT_TRUE(Active("Stage/Hand"));
    // The hand starts at x 0 in the scene, 400 right of the first plate: it keeps that place
    // beside the plate it shows.
    EXPECT_NEAR(At("Stage/Hand")->LocalPosition().x, 250 * c.board, 0.01);
    EXPECT_TRUE(Touchable("Stage/Plate" + name));
    EXPECT_EQ(w.Faults(), 0) << w.LastFault();
  }
}

TEST_F(VegetableCutting, the_knife_flags_follow_the_board_order) {
  Open();
  for (int v = 0; v < 4; ++v) {
    // No time is run between the calls: the flags must change within OnDoted itself, not when the
    // moves end.
    Call("Stage/Bowl/Bowl" + kVegetables[v], "OnDoted");
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(Knife().Flag(static_cast<vegetables::Kind>(k)), k == v)
          << "after vegetable " << v << ", flag " << k;
  }
  EXPECT_EQ(C::DotedCount, 4);
  // A fifth call brings nothing more to the board but still moves the bowl out.
  Call("Stage/Bowl/BowlTomato", "OnDoted");
  EXPECT_EQ(C::DotedCount, 4);
  EXPECT_TRUE(Knife().Capsicum);
}

TEST_F(VegetableCutting, plating_takes_the_slices_and_the_bowl_offers_the_next_vegetable) {
  Open();
  for (int plate = 0; plate < 4; ++plate) {
    SCOPED_TRACE(plate);
    const std::string& name = kVegetables[plate];
    // Nothing was cut in this test, so the plate that cutting would have offered is shown by hand.
    At("Stage/Plate" + name)->SetActive(true);
    int cuts = Bursts("Fx/Cut");
    Call("Stage/Plate" + name, "ObjectOnPlate");
    EXPECT_EQ(Bursts("Fx/Cut"), cuts + 1);
    EXPECT_EQ(C::PlateCount, plate) << "the slices come 0.25 s later";
    w.Run(0.3);
    EXPECT_EQ(C::PlateCount, plate + 1);
    EXPECT_TRUE(Active("Stage/Plate" + name + "/Slices"));
    EXPECT_FLOAT_EQ(At("Stage/Board/Board" + name)->LocalScale().x, 0);
    // The fourth plate has no successor, and kVegetables[plate + 1] would run past the last name.
    // AllCut closes the stage instead.
    if (plate < 3) {
      Call("Controller", "AfterPlate");
      w.Run(1.2);
      EXPECT_NEAR(At("Stage/Board")->LocalPosition().x, 300, 0.01);
      EXPECT_NEAR(At("Stage/Bowl")->LocalPosition().x, -591, 0.01);
      EXPECT_TRUE(Touchable("Stage/Bowl/Bowl" + kVegetables[plate + 1]));
    }
  }
  EXPECT_FALSE(Active("Done"));
  Call("Controller", "AllCut");
  w.Run(1);
  EXPECT_FALSE(Active("Done")) << "the board leaves after 0.7 s and takes 0.5 s";
  // The board is gone at 0.7 + 0.5 = 1.2 s, so Done is checked at 1.0 s and again at 1.5 s.
  w.Run(0.5);
  EXPECT_NEAR(At("Stage/Board")->LocalPosition().x, 2309, 0.01);
  EXPECT_TRUE(Active("Done"));
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

TEST_F(VegetableCutting, cut_particles_follow_the_board_count) {
  struct Case {
    int doted;
    int afterBurger;  // DotedCount after PlayCutParticle
    int afterPizza;   // ... after PlayCutParticlePizza
    bool pizzaBursts;
  };
  // The burger handler leaves the count alone. The pizza one lowers it by one, even from 0 to -1,
  // except at 3 and 4, where it keeps the count and bursts instead.
  const Case cases[] = {{0, 0, -1, false}, {1, 1, 0, false}, {2, 2, 1, false},
                        {3, 3, 3, true},   {4, 4, 4, true},  {5, 5, 4, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.doted);
    Open();
    C::DotedCount = c.doted;
    int bursts = Bursts("Fx/Object");
    Call("Stage/Knife", "PlayCutParticle");
    EXPECT_EQ(C::DotedCount, c.afterBurger);
    EXPECT_EQ(Bursts("Fx/Object"), bursts) << "the burger's cut particle shows nothing";
    // Set again so that both handlers start from the same count.
    C::DotedCount = c.doted;
    Call("Stage/Knife", "PlayCutParticlePizza");
    EXPECT_EQ(C::DotedCount, c.afterPizza);
    EXPECT_EQ(Bursts("Fx/Object"), bursts + (c.pizzaBursts ? 1 : 0));
  }
}

}  // namespace
