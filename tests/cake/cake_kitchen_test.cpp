// The cake kitchen on its real scene: the hand-overs that the layout of `Modes` realises, the
// decoration step's Next gate, its interstitial counts and reward locks, and eating with its
// eat-again offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "ads/facade/big_banner_manager.h"
#include "icecream/kitchen_fixture.h"
#include "kitchens/cake/decoration.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/object.h"

namespace {

using icecream_test::KitchenTestAds;

constexpr const char* kSteps[] = {"FruitCuttingMode",     "MixingMode",
                                  "ShapesMode",           "BakingMode",
                                  "CuttingMode",          "CreamMode",
                                  "ToppingMode",          "DecorationMode",
                                  "Canvas/BowlSelection", "Canvas/ShapeSelection",
                                  "Canvas/TraySelection", "Canvas/CreamSelection"};

class CakeKitchen : public cp::test::SceneTest {
 protected:
  void SetUp() override {
    KitchenTestAds::interstitials = 0;
    KitchenTestAds::rewarded = 0;
    w.Load(R"({"scene":"First","objects":[
      {"name":"Ads","keep":true,"scripts":[{"type":"KitchenTestAds"}]},
      {"name":"showAD","scripts":[{"type":"showAD"}]}]})");
  }
  void Open() {
    w.LoadScene("04_CakeMakingMode");
    w.Frame();
  }
  // Shows step `root` alone, as the chain does.
  void ShowStep(const std::string& root) {
    for (const char* s : kSteps) At(s)->SetActive(false);
    At(root)->SetActive(true);
    w.Frame();
  }
  int Bites() {
    int n = 0;
    cp::Obj eater = At("DecorationMode/TapToEat/Eater");
    for (int i = 0; i < eater->ChildCount(); ++i) n += eater->Child(i)->Name() == "BiteMark";
    return n;
  }
  // Whether anything drawn for the object at `path` or under it reaches into the screen.
  bool DrawnOnScreen(const std::string& path) {
    for (const cp::DrawItem& d : cp::BuildDrawList(*w)) {
      if (!d.object) continue;
      const std::string p = d.object->Path();
      if (p != path && p.rfind(path + "/", 0) != 0) continue;
      const float reach = std::max(d.size.x, d.size.y) / 2;  // covers any turn of the picture
      if (d.centre.x + reach > 0 && d.centre.x - reach < cp::Camera::kScreenW && d.centre.y + reach > 0 &&
          d.centre.y - reach < cp::Camera::kScreenH)
        return true;
    }
    return false;
  }
  // The bites cut out of the creamed cake's picture as it is drawn.
  size_t BitesDrawn() {
    size_t n = 0;
    for (const cp::DrawItem& d : cp::BuildDrawList(*w))
      if (d.object && d.object->Path() == "DecorationMode/CakeSlot/Creamed") n += d.bites.size();
    return n;
  }
};

// Next on each step hides it at once (the baking step stays under the bar), the step bar covers
// the screen with the medium banner on while it fills, and only then shows the step that the
// chain's order puts next: each through the entry of `Modes` its handler names.
TEST_F(CakeKitchen, each_next_hands_over_through_the_step_bar_in_chain_order) {
  struct Case {
    const char* step;
    const char* handler;
    bool stepStays;
    const char* bar;
    const char* next;
  };
  const Case cases[] = {
      {"MixingMode", "NextButtonClicked", false, "Canvas/StepLoadingBar", "ShapesMode"},
      {"ShapesMode", "NextButtonClicked", false, "Canvas/StepLoadingBar", "BakingMode"},
      {"BakingMode", "NextButtonClicked", true, "Canvas/StepLoadingBar", "Canvas/TraySelection"},
      {"Canvas/TraySelection", "NextButtonClicked", false, "Canvas/StepLoadingBar", "CuttingMode"},
      {"Canvas/CreamSelection", "NextButtonClicked", false, "Canvas/StepLoadingBar", "CreamMode"},
      {"CreamMode", "NextButtonClicked", false, "Canvas/StepLoadingBar", "ToppingMode"},
      {"ToppingMode", "NextButtonClicked", false, "Canvas/StepLoadingBar", "DecorationMode"},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    ShowStep(c.step);
    Call(c.step, c.handler);
    EXPECT_EQ(At(c.step)->IsActive(), c.stepStays);
    EXPECT_TRUE(Active(c.bar));
    if (auto* banner = At(c.bar)->FindScript<BigBannerManager>()) {
      EXPECT_TRUE(banner->IsEnabled()) << "the medium banner while the bar fills";
    }
    EXPECT_FALSE(Active(c.next)) << "shown before the bar filled";
    w.Run(3);
    EXPECT_TRUE(Active(c.next));
    EXPECT_FALSE(Active(c.bar));
  }
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

// Each step paints the cake for the stored shape and cream colour: the star tin holds its batter
// lower and smaller, a heart or star cake is cut and creamed with its own animation, cream colour 3
// paints the fourth frame arrays and the bag, and the palette knife carries the stored colour on
// every shape.
TEST_F(CakeKitchen, the_steps_follow_the_stored_shape_and_cream_colour) {
  struct Case {
    int shape, cream;
    const char *cut, *creamState, *creamAnim;
  };
  const Case cases[] = {
      {1, 3, "KinfrCutingAnim_HeartBakedCake", "CreamAnimation_Heart", "CreamMode/CreamAnim/Heart"},
      {2, 2, "KinfrCutingAnim_StarBakedCake", "CreamAnimation_Star", "CreamMode/CreamAnim/Star"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    w->settings().SetInt("CurrentShapeSelected_IceCream", c.shape);
    w->settings().SetInt("CurrentSelected_CakeCream", c.cream);
    Open();
    if (c.shape == 2) {
      ShowStep("BakingMode");
      cp::Obj batter = At("BakingMode/TinSlot/Tin/Batter"),
              sponge = At("BakingMode/TinSlot/Tin/Rise/Base/Sponge");
      EXPECT_NEAR(batter->LocalPosition().x, -0.05f, 1e-4);
      EXPECT_NEAR(batter->LocalPosition().y, -2.65f, 1e-4);
      EXPECT_NEAR(batter->LocalScale().x, 0.98f, 1e-4);
      EXPECT_NEAR(sponge->LocalPosition().x, -0.02f, 1e-4);
      EXPECT_NEAR(sponge->LocalPosition().y, -1.39f, 1e-4);
    }
    ShowStep("CuttingMode");
    Call("CuttingMode", "Item_1_Dragged");
    EXPECT_EQ(At("CuttingMode/KnifeSlot/Knife")->Need<cp::Animator>().CurrentState(), c.cut);

    ShowStep("CreamMode");
    const std::string bag = "cake/bag_" + std::to_string(c.cream);
    EXPECT_EQ(At("CreamMode/BagSlot/Bag")->Need<cp::SpriteRenderer>().sprite, bag);
    Call("CreamMode", "Item_1_Dragged");
    w.Frame();
    EXPECT_EQ(At(c.creamAnim)->Need<cp::Animator>().CurrentState(), c.creamState);
    EXPECT_EQ(At(std::string(c.creamAnim) + "/Bag")->Need<cp::SpriteRenderer>().sprite, bag);
    EXPECT_EQ(At(std::string(c.creamAnim) + "/Frame0")->Need<cp::SpriteRenderer>().sprite,
              "cake/dollop_" + std::to_string(c.cream));

    ShowStep("ToppingMode");
    EXPECT_EQ(At("ToppingMode/PaletteSlot/PaletteKnife/Cream")->Need<cp::SpriteRenderer>().sprite,
              "cake/knife_cream_" + std::to_string(c.cream));
  }
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

// While it bakes the sponge rises: from a layer a tenth of its height on the tin's top face it
// grows on y, its base staying there, to the height the step gives it, and it fades in as it
// goes.
TEST_F(CakeKitchen, the_sponge_rises_from_a_flat_layer_while_it_bakes) {
  Open();
  ShowStep("BakingMode");
  Call("BakingMode", "OvenDoor_ButtonClicked");
  w.Run(0.6);
  Call("BakingMode", "Item_1_Dragged");
  w.Run(1.5);
  cp::Obj tin = At("BakingMode/TinSlot/Tin"), sponge = At("BakingMode/TinSlot/Tin/Rise/Base/Sponge");
  const float full = 0.9f * tin->LossyScale().y;  // the circular sponge's scale, in the tin
  // Its base: 210 natural pixels (2.1 units) under its middle.
  const auto base = [&] { return sponge->Position().y - 2.1f * sponge->LossyScale().y; };
  Call("BakingMode", "Oven_OnButtonClicked");
  w.Frame();
  const float base0 = base();
  float height = sponge->LossyScale().y, alpha = sponge->Need<cp::SpriteRenderer>().color.a;
  EXPECT_LT(height, 0.15f * full) << "a flat layer at first";
  for (int second = 1; second <= 9; ++second) {
    w.Run(1);
    SCOPED_TRACE(second);
    EXPECT_GT(sponge->LossyScale().y, height);
    EXPECT_GT(sponge->Need<cp::SpriteRenderer>().color.a, alpha);
    EXPECT_NEAR(base(), base0, 0.15f * tin->LossyScale().y);
    height = sponge->LossyScale().y;
    alpha = sponge->Need<cp::SpriteRenderer>().color.a;
  }
  EXPECT_NEAR(height, full, 1e-3f);
  EXPECT_NEAR(alpha, 1.f, 1e-3f);
  EXPECT_NEAR(sponge->LocalPosition().y, -1.3f, 1e-4f) << "where the step put it";
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

// The oven takes one thing at a time: On is touchable once the tin is inside and until it is
// pressed, Off only from a second after the ten-second countdown has gone. Between the two the
// device buzzes once a second, the first time on the frame after On, and Off stops it.
TEST_F(CakeKitchen, the_oven_buzzes_once_a_second_from_on_to_off_and_each_switch_waits_its_turn) {
  Open();
  ShowStep("BakingMode");
  const auto touchable = [&](const char* path) { return At(path)->Need<cp::TouchArea>().enabled; };
  EXPECT_FALSE(touchable("BakingMode/OnButton"));
  Call("BakingMode", "OvenDoor_ButtonClicked");
  w.Run(0.6);
  Call("BakingMode", "Item_1_Dragged");
  w.Run(1.5);  // the tin's move into the oven ends by enabling On
  EXPECT_TRUE(touchable("BakingMode/OnButton"));
  EXPECT_FALSE(touchable("BakingMode/OffButton"));
  int buzzes = 0;
  w->device().onVibrate = [&] { ++buzzes; };
  Call("BakingMode", "Oven_OnButtonClicked");
  EXPECT_FALSE(touchable("BakingMode/OnButton"));
  EXPECT_EQ(buzzes, 0);
  w.Frame();
  EXPECT_EQ(buzzes, 1) << "on the frame after On";
  w.Run(5.5);
  EXPECT_EQ(buzzes, 6) << "once a second";
  w.Run(5.0);  // 10.5 s after On: the countdown has gone, Off not yet
  EXPECT_FALSE(Active("Canvas/ClockTimer/Timer"));
  EXPECT_FALSE(touchable("BakingMode/OffButton"));
  w.Run(1.0);
  EXPECT_TRUE(touchable("BakingMode/OffButton"));
  Call("BakingMode", "Oven_OffButtonClicked");
  const int atOff = buzzes;
  w.Run(3.0);
  EXPECT_EQ(buzzes, atOff) << "Off ends the buzzing";
  EXPECT_FALSE(touchable("BakingMode/OffButton"));
  EXPECT_TRUE(Active("BakingMode/NextButton"));
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

// Next shows only once a cream topping and a candy are both on; unlocked candies ask for an
// interstitial on their 4th, 8th and 12th press of the visit, and cream toppings count apart.
TEST_F(CakeKitchen, decoration_next_waits_for_both_kinds_and_every_fourth_free_press_asks_for_an_ad) {
  Open();
  ShowStep("DecorationMode");
  const std::string candy = "DecorationMode/CandyPanel/CakeCandy_",
                    cream = "DecorationMode/CreamPanel/CakeCreamTopping_";
  Call(candy + "1", "WithoutAdsItemSelected");
  Call(candy + "2", "WithoutAdsItemSelected");
  EXPECT_FALSE(Active("DecorationMode/NextButton")) << "two candies and no cream topping";
  Call(cream + "1", "WithoutAdsItemSelected");
  EXPECT_TRUE(Active("DecorationMode/NextButton"));
  EXPECT_EQ(KitchenTestAds::interstitials, 0);

  // Candy presses so far: 2. The cream topping above did not count towards them.
  const int asked[] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3};  // after candy presses 3 to 12
  for (int press = 3; press <= 12; ++press) {
    Call(candy + std::to_string(press % 2 + 1), "WithoutAdsItemSelected");
    EXPECT_EQ(KitchenTestAds::interstitials, asked[press - 3]) << "after candy press " << press;
  }
  for (int press = 2; press <= 3; ++press) Call(cream + "2", "WithoutAdsItemSelected");
  EXPECT_EQ(KitchenTestAds::interstitials, 3) << "cream toppings 2 and 3 ask for none";
  Call(cream + "2", "WithoutAdsItemSelected");
  EXPECT_EQ(KitchenTestAds::interstitials, 4) << "the 4th cream topping asks for one";
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

// A locked item asks for a rewarded ad and is applied when it pays; pressed again in the same
// visit it needs no further ad. On the next visit the item it unlocked starts with its lock hidden
// and "WithoutAdsItemSelected" as its press message, the other locked ones still press
// `ItemSelected`, and the free ones press "WithoutAdsItemSelected" without a lock. With
// "IceCreamToppings_unlock" every item starts unlocked and no rewarded ad is ever asked for. A
// paid-for choice turns the category buttons back on, as a free one does.
TEST_F(CakeKitchen, decoration_locks_open_for_good_with_one_reward_or_all_at_once_with_the_switch) {
  const std::string item = "DecorationMode/CandyPanel/CakeCandy_3";
  const auto press = [&](const std::string& path) { return At(path)->Need<cp::TouchButton>().pressMessage; };
  Open();
  ShowStep("DecorationMode");
  EXPECT_TRUE(At(item + "/Lock")->IsActive());
  EXPECT_EQ(press(item), "ItemSelected");
  Call("DecorationMode", "MainCategorySelection", 2);
  EXPECT_FALSE(At("DecorationMode/CreamButton")->Need<cp::TouchArea>().enabled)
      << "only the open panel's button";
  Call(item, "ItemSelected");
  EXPECT_EQ(KitchenTestAds::rewarded, 1);
  EXPECT_FALSE(At(item + "/Lock")->IsActive());
  EXPECT_TRUE(Active("DecorationMode/CakeSlot/Candies"));
  EXPECT_TRUE(At("DecorationMode/CreamButton")->Need<cp::TouchArea>().enabled)
      << "after a paid-for first choice the other panel can still be opened";
  Call(item, "ItemSelected");
  EXPECT_EQ(KitchenTestAds::rewarded, 1) << "unlocked earlier in the visit";
  EXPECT_EQ(w->settings().GetInt("CakeCandy_3"), 1);

  Open();
  ShowStep("DecorationMode");
  Call("DecorationMode", "MainCategorySelection", 2);
  w.Frame();
  EXPECT_FALSE(At(item + "/Lock")->IsActive());
  EXPECT_EQ(press(item), "WithoutAdsItemSelected");
  EXPECT_TRUE(At("DecorationMode/CandyPanel/CakeCandy_4/Lock")->IsActive());
  EXPECT_EQ(press("DecorationMode/CandyPanel/CakeCandy_4"), "ItemSelected");
  EXPECT_FALSE(At("DecorationMode/CandyPanel/CakeCandy_1/Lock")->IsActive()) << "free from the start";
  EXPECT_EQ(press("DecorationMode/CandyPanel/CakeCandy_1"), "WithoutAdsItemSelected");

  w->settings().SetInt("IceCreamToppings_unlock", 1);
  w->settings().SetInt("CakeCandy_3", 0);
  Open();
  ShowStep("DecorationMode");
  KitchenTestAds::rewarded = 0;
  for (auto [category, panel] :
       {std::pair{1, "CreamPanel/CakeCreamTopping_"}, std::pair{2, "CandyPanel/CakeCandy_"}}) {
    Call("DecorationMode", "MainCategorySelection", category);
    w.Frame();
    for (int n = 1; n <= 4; ++n) {
      std::string path = std::string("DecorationMode/") + panel + std::to_string(n);
      EXPECT_FALSE(At(path + "/Lock")->IsActive()) << path;
      EXPECT_EQ(press(path), "WithoutAdsItemSelected") << path;
      Call(path, press(path));
    }
  }
  EXPECT_EQ(KitchenTestAds::rewarded, 0);
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

// Taps on the cake bite it (each bite is cut out of the drawn cake); the eat-again offer shows once
// after `index` bites, eating again makes the cake whole, and the offer then needs `index` new bites.
TEST_F(CakeKitchen, the_eat_again_offer_comes_after_index_bites_each_series) {
  Open();
  ShowStep("DecorationMode");
  Call("DecorationMode", "NextButtonClicked_DecorationMode");
  w.Frame();
  const std::string offer = "DecorationMode/TapToEat/EatCanvas/EatAgainText";
  const int index = At("DecorationMode/TapToEat/Eater")->NeedScript<TapToEatScript_CakeMaking>().index;
  ASSERT_GT(index, 1);
  for (int series = 0; series < 2; ++series) {
    for (int bite = 1; bite <= index + 2; ++bite) {
      Tap("DecorationMode/TapToEat/Eater");
      EXPECT_EQ(Active(offer), bite >= index) << "series " << series << ", bite " << bite;
    }
    EXPECT_EQ(Bites(), index + 2);
    EXPECT_EQ(BitesDrawn(), static_cast<size_t>(index + 2));
    Call("DecorationMode/TapToEat/Eater", "EatAginButtonClciked");
    w.Frame();
    EXPECT_FALSE(Active(offer));
    EXPECT_EQ(Bites(), 0) << "eating again makes the cake whole";
    EXPECT_EQ(BitesDrawn(), 0u);
  }
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

// Once eating begins the piping bag, the open panel and the category buttons leave the screen, so
// only the cake is there to tap; the cake stays.
TEST_F(CakeKitchen, the_decorating_tools_leave_the_screen_when_eating_begins) {
  Open();
  ShowStep("DecorationMode");
  Call("DecorationMode", "MainCategorySelection", 1);
  Call("DecorationMode/CreamPanel/CakeCreamTopping_1", "WithoutAdsItemSelected");
  Call("DecorationMode", "MainCategorySelection", 2);
  Call("DecorationMode/CandyPanel/CakeCandy_1", "WithoutAdsItemSelected");
  w.Run(1);
  const char* tools[] = {"DecorationMode/ToppingMachine", "DecorationMode/CandyPanel",
                         "DecorationMode/CreamButton", "DecorationMode/CandyButton"};
  for (const char* tool : tools) EXPECT_TRUE(DrawnOnScreen(tool)) << tool << " while decorating";
  Call("DecorationMode", "NextButtonClicked_DecorationMode");
  w.Run(1);
  for (const char* tool : tools) EXPECT_FALSE(DrawnOnScreen(tool)) << tool << " while eating";
  EXPECT_TRUE(DrawnOnScreen("DecorationMode/CakeSlot/Creamed"));
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

}  // namespace
