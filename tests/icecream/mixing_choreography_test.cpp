// The mixing station as the scene plays it: each landing leads, through the scene's tweens and
// clips, to the next item becoming available, and the fruit ends in the bowl before the beater
// screen comes.
#include <cmath>
#include <string>

#include "icecream/kitchen_fixture.h"
#include "platform/settings.h"
#include "shell/state/blackboards.h"

namespace {

using icecream_test::Kitchen;

const std::string kMix = "MixingMode";

class MixingChoreography : public Kitchen {};

TEST_F(MixingChoreography, milk_eggs_and_fruit_each_open_the_way_to_the_next_item) {
  w->settings().SetInt("UnlockItems", 1);
  Open(false);
  At("FruitCuttingMode")->SetActive(false);
  At(kMix)->SetActive(true);
  w.Frame();
  const std::string jug = kMix + "/Slot_Milk/MilkJug";
  ASSERT_TRUE(Active(kMix + "/Hint_Milk"));
  EXPECT_FALSE(Touchable(kMix + "/Slot_Egg1/Egg1"));
  EXPECT_FALSE(Active(kMix + "/FruitBasket"));  // the fruit cannot be picked before the eggs are in

  // Milk: tipped to 80 degrees, poured while the milk rises, tipped back, carried away.
  Call(kMix, "Item_1_Dragged");
  w.Run(1.05);
  EXPECT_NEAR(At(jug)->LocalEuler().z, 80, 1);
  EXPECT_TRUE(At(kMix + "/MilkStream")->Need<cp::Particles>().playing);
  EXPECT_TRUE(Started(kMix + "/MainBowl/Ingredients/Milk", "Scale_Milk_InMainBowl"));
  w.Run(1.9);  // the milk has risen: the stream stops and the jug waits a second before tipping back
  EXPECT_FALSE(At(kMix + "/MilkStream")->Need<cp::Particles>().playing);
  w.Run(2.1);
  EXPECT_NEAR(At(jug)->LocalEuler().z, 0, 1);
  EXPECT_TRUE(Started(kMix + "/Slot_Milk", "MoveOutside_Item1"));
  w.Run(1.1);
  EXPECT_TRUE(Touchable(kMix + "/Slot_Egg1/Egg1"));
  EXPECT_TRUE(Active(kMix + "/Hint_Egg1"));
  EXPECT_FALSE(Active(kMix + "/Slot_Egg2"));

  // First egg: cracked on the rim, its yolk falls in, the second egg appears. Its landing hides
  // the first faded hint (the milk's), not its own.
  At(kMix + "/Hint_Milk")->SetActive(true);
  Call(kMix, "Item_2_Dragged");
  EXPECT_FALSE(Active(kMix + "/Hint_Milk"));
  EXPECT_TRUE(Active(kMix + "/Hint_Egg1"));
  w.Run(1.2);
  EXPECT_FALSE(Active(kMix + "/Slot_Egg1/Egg1"));
  EXPECT_TRUE(Active(kMix + "/BrokenEgg1/ShellLeft"));
  EXPECT_FALSE(At(kMix + "/BrokenEgg1")->Need<cp::SpriteRenderer>().enabled);
  EXPECT_TRUE(Active(kMix + "/Slot_Egg2/Egg2"));
  EXPECT_FALSE(Active(kMix + "/MainBowl/Ingredients/Yolk1"));
  w.Run(0.4);
  EXPECT_TRUE(Active(kMix + "/MainBowl/Ingredients/Yolk1"));

  // Second egg: it hides no faded hint; then the basket comes and its hint shows the fruit.
  At(kMix + "/Hint_Milk")->SetActive(true);
  Call(kMix, "Item_3_Dragged");
  EXPECT_TRUE(Active(kMix + "/Hint_Milk"));
  EXPECT_TRUE(Active(kMix + "/Hint_Egg2"));
  At(kMix + "/Hint_Milk")->SetActive(false);
  w.Run(1.6);
  EXPECT_TRUE(Active(kMix + "/MainBowl/Ingredients/Yolk2"));
  EXPECT_TRUE(Active(kMix + "/FruitBasket"));
  EXPECT_TRUE(Active(kMix + "/FruitBasket/Hint"));

  // Fruit: picked in the popup, the dish appears when it closes, tipped out into the bowl.
  Call(kMix, "FruitBowl_ButtonClicked");
  w.Run(0.6);
  Call(kMix + "/FruitPicker/Panel/IceCreamFruit_watermelon", "RewarVideoAdButtonClicked_FruitSelection");
  Call(kMix + "/FruitPicker", "CrossButton_FruitPopupClicked");
  w.Run(0.5);
  ASSERT_TRUE(Active(kMix + "/Slot_Fruit/FruitDish"));
  cp::Obj fruit = At(kMix + "/Slot_Fruit/FruitDish/Single_watermelon");
  EXPECT_TRUE(fruit->IsActiveInScene());
  Call(kMix, "Item_4_Dragged");
  w.Run(2.5);  // tipped over, the fruit falls and the slices pour
  EXPECT_EQ(fruit->Parent(), At(kMix + "/MainBowl"));
  EXPECT_FALSE(Active(kMix + "/Slot_Fruit/FruitDish/FruitSlices"));
  EXPECT_FALSE(Active("Canvas/BeaterSelection"));
  w.Run(1.5);  // the empty dish flies back to its place and the beater screen opens
  EXPECT_TRUE(Active("Canvas/BeaterSelection"));
  EXPECT_NEAR(At(kMix + "/Slot_Fruit/FruitDish")->LocalEuler().z, 0, 1);
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

}  // namespace
