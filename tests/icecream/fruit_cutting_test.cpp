/*
 * Plays the fruit cutting screen of the real kitchen scene, loaded through the shared fixture with
 * or without ads. Choosing a fruit and cutting it are mostly driven by sending the scene's own
 * messages, and the results are read from started tweens, particle bursts, sounds and active
 * flags. One test goes the whole way by input instead, dragging the knife to the board and letting
 * its clip call the cuts.
 */
#include "kitchens/icecream/fruit_cutting.h"

#include <algorithm>
#include <string>
#include <vector>

#include "icecream/kitchen_fixture.h"

namespace {

using icecream_test::Kitchen;
using icecream_test::KitchenTestAds;

const char* kRoot = "FruitCuttingMode";
// Fruits are numbered from 1, so fruit n is kFruits[n - 1]: 1 is strawberry and 6 is apple. The
// names are part of the object paths, so the order must match the numbers the kitchen uses.
const std::vector<std::string> kFruits = {"strawberry", "mango", "banana", "orange", "watermelon", "apple"};

std::string Whole(int fruit) {
  return std::string(kRoot) + "/CutFruits/Whole_" + kFruits[fruit - 1];
}

class FruitCutting : public Kitchen {
 protected:
  // Fruits 1 to 3 hang on the left rack and 4 to 6 on the right. The message goes straight to the
  // button, so it arrives even when the button's touch area is off.
  void Choose(int fruit) {
    std::string side = fruit <= 3 ? "LeftRack" : "RightRack";
    Call(std::string(kRoot) + "/" + side + "/Fruit_" + kFruits[fruit - 1],
         "RewarVideoAdButtonClicked_FruitSelection");
  }
};

// The fifteen cuts: which tweens each restarts on which piece, and which burst it plays.
struct CutCase {
  // The message sent to the knife, which must match the method name exactly.
  const char* op;
  int fruit;
  std::vector<std::string> full;      // pieces that get all three tweens
  std::vector<std::string> moveOnly;  // pieces that turn and move without "PlayAnim"
  std::vector<std::string> animOnly;  // pieces that only play "PlayAnim"
  int burst;                          // -1: none
};

TEST_F(FruitCutting, each_cut_moves_its_pieces_and_plays_its_burst) {
  // In the AnimateFruit5_Piece1 row, Piece3 turns, moves and plays its animation, Piece2 only
  // plays its animation, and Juice0 bursts. A piece that is not listed must stay still.
  const std::vector<CutCase> cases = {
      {"AnimateFruit_Piece1", 1, {}, {"Piece0"}, {}, 0},
      {"AnimateFruit_Piece2", 1, {"Piece1", "Piece2"}, {}, {}, 1},
      {"AnimateFruit2_Piece1", 2, {"Piece0"}, {}, {}, 0},
      {"AnimateFruit2_Piece2", 2, {"Piece1"}, {}, {}, 1},
      {"AnimateFruit2_Piece3", 2, {"Piece2", "Piece3"}, {}, {}, 2},
      {"AnimateFruit3_Piece1", 3, {"Piece0"}, {}, {}, 0},
      {"AnimateFruit3_Piece2", 3, {"Piece1", "Piece2"}, {}, {}, 1},
      {"AnimateFruit4_Piece1", 4, {"Piece0"}, {}, {}, 0},
      {"AnimateFruit4_Piece2", 4, {"Piece1"}, {}, {}, 1},
      {"AnimateFruit4_Piece3", 4, {"Piece2", "Piece3"}, {}, {}, 2},
      {"AnimateFruit5_Piece1", 5, {"Piece3"}, {}, {"Piece2"}, 0},
      {"AnimateFruit5_Piece2", 5, {"Piece2"}, {}, {"Piece3"}, 1},
      {"AnimateFruit5_Piece3", 5, {"Piece0"}, {}, {"Piece1"}, -1},
      {"AnimateFruit6_Piece1", 6, {"Piece2"}, {}, {"Piece1"}, 0},
      {"AnimateFruit6_Piece2", 6, {"Piece0"}, {}, {"Piece1"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.op);
    // Reloading for every cut gives pieces with no tween started and burst counters at zero, so
    // one cut cannot be credited with the effects of another.
    Open(false);
    Choose(c.fruit);
    std::string fruit = Whole(c.fruit);
    // Taken after the fruit is chosen, so only a chop caused by the cut itself makes the
    // difference of one.
    size_t chops = Played(std::string(kRoot) + "/Sounds/Chop").size();
    // The knife's clip calls the cuts through the relay on the knife.
    Call(std::string(kRoot) + "/KnifeHolder/Knife", c.op);
    EXPECT_EQ(Played(std::string(kRoot) + "/Sounds/Chop").size(), chops + 1);
    auto& script = At(fruit)->NeedScript<FruitCuttingScript_IceCreamMaking>();
    // Walks all the fruit's pieces, not just the listed ones, so a tween started on the wrong
    // piece fails as well.
    for (const auto& piece : script.FruitPieces) {
      std::string name = piece->Name(), path = fruit + "/" + name;
      bool full = std::count(c.full.begin(), c.full.end(), name) > 0;
      bool moves = full || std::count(c.moveOnly.begin(), c.moveOnly.end(), name) > 0;
      bool anim = full || std::count(c.animOnly.begin(), c.animOnly.end(), name) > 0;
      EXPECT_EQ(Started(path, "Rotate_Piece"), moves) << name;
      EXPECT_EQ(Started(path, "Move_Piece"), moves) << name;
      EXPECT_EQ(Started(path, "PlayAnim"), anim) << name;
    }
    // A burst of -1 matches no b, so all three emitters must then have stayed silent.
    for (int b = 0; b < 3; ++b)
      EXPECT_EQ(Bursts(fruit + "/Juice" + std::to_string(b)), b == c.burst ? 1 : 0) << b;
  }
}

TEST_F(FruitCutting, choosing_a_fruit_brings_it_and_the_knife_and_says_its_name_after_a_pause) {
  Open(true);
  w.Run(1.0);  // the buttons' entrance and the start of play
  Choose(2);
  EXPECT_EQ(FruitsCutting_IceCreamMaking::FruitCutting_IceCreamMakng, 2);
  EXPECT_TRUE(Active(Whole(2)));
  EXPECT_FALSE(Active(Whole(1)));
  EXPECT_TRUE(Active(std::string(kRoot) + "/KnifeHolder"));
  EXPECT_TRUE(Started(std::string(kRoot) + "/LeftRack", "MoveOut_LeftSideRack"));
  // Once a fruit is chosen, all six buttons on both racks stop taking touches, the chosen one
  // included.
  for (int f = 1; f <= 6; ++f)
    EXPECT_FALSE(
        Touchable(std::string(kRoot) + (f <= 3 ? "/LeftRack" : "/RightRack") + "/Fruit_" + kFruits[f - 1]));
  double chosenAt = w->Time();
  // The name is due 1.5 seconds after the choice: silent at 1.4, spoken by 1.6. The tolerance of
  // 0.02 allows for time advancing in whole frames.
  w.Run(1.4);
  EXPECT_TRUE(Played(std::string(kRoot) + "/Sounds/Say_mango").empty());
  w.Run(0.2);
  auto said = Played(std::string(kRoot) + "/Sounds/Say_mango");
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NEAR(said[0] - chosenAt, 1.5, 0.02);
  EXPECT_EQ(KitchenTestAds::interstitials, 0);  // only fruit 3 asks for one
}

TEST_F(FruitCutting, the_third_fruit_asks_for_an_interstitial_each_time) {
  Open(true);
  Choose(3);
  // The second choice works although the first one switched the buttons' touch off, because Choose
  // sends the message directly.
  Choose(3);
  EXPECT_EQ(KitchenTestAds::interstitials, 2);
}

TEST_F(FruitCutting, the_knife_lands_once_per_drag_script_and_its_cut_ends_at_the_next_button) {
  Open(false);
  w.Run(1.0);
  Choose(1);
  w.Run(1.0);  // the knife holder arrives and gives the knife a drag script
  cp::Obj knife = At(std::string(kRoot) + "/KnifeHolder/Knife");
  ASSERT_NE(knife->FindScript("FruitCuttingDrag_IceCreamMaking"), nullptr);
  // Press, move and release each get a frame, so the drag script sees the knife picked up, carried
  // and dropped over the board.
  w->input().Press(w->ScreenPositionOf(*knife));
  w.Frame();
  cp::Vec2 board = w->ScreenPositionOf(*At(std::string(kRoot) + "/CuttingBoard"));
  w->input().MoveTo(board);
  w.Frame();
  w->input().Release(board);
  w.Frame();
  // Landing removes the drag script and hands the knife to its animator, in the state named after
  // the chosen fruit.
  EXPECT_EQ(knife->FindScript("FruitCuttingDrag_IceCreamMaking"), nullptr);
  EXPECT_TRUE(knife->Need<cp::Animator>().enabled);
  EXPECT_EQ(knife->Need<cp::Animator>().CurrentState(), "Cut_strawberry");
  EXPECT_TRUE(knife->Find<cp::TouchArea>() != nullptr);  // touchable, but no longer dragged
  // Long enough for the clip to run out. Piece0 moves in strawberry's first cut and Piece2
  // animates only in its second, so the two checks together show that both cuts were called.
  w.Run(4.0);
  EXPECT_TRUE(Started(Whole(1) + "/Piece0", "Move_Piece"));
  EXPECT_TRUE(Started(Whole(1) + "/Piece2", "PlayAnim"));
  EXPECT_TRUE(Active(std::string(kRoot) + "/NextButton"));
  EXPECT_FALSE(Active(std::string(kRoot) + "/SkipButton"));
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

}  // namespace
