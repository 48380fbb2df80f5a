// The cake members of the fruit-cutting screen and the fruit picker, which share their bodies
// with the ice cream members, on small fixture scenes.
#include <string>

#include "icecream/kitchen_fixture.h"
#include "platform/settings.h"
#include "shell/state/blackboards.h"

namespace {

using icecream_test::KitchenTestAds;

const char* kFirst = R"({"scene":"First","objects":[
  {"name":"Ads","keep":true,"scripts":[{"type":"KitchenTestAds"}]},
  {"name":"showAD","scripts":[{"type":"showAD"}]}]})";

// A cutting screen with its racks, Skip and the screen that follows; `screen` is the member.
std::string CuttingScene(const std::string& screen) {
  return R"({"scene":"Cutting","objects":[
    {"name":"Next","active":false},
    {"name":"Rack","tweens":[{"id":"MoveOut_LeftSideRack","kind":"moveLocalX","to":-10,"duration":0.5},
                             {"id":"MoveOut_RightSideRack","kind":"moveLocalX","to":10,"duration":0.5}]},
    {"name":"Cutting","scripts":[{"type":")" +
         screen + R"(","fields":{"FruitRacks":["Rack","Rack"],
       "SkipButton":"Cutting/Skip","FruitBowlSelection_Mode":"Next"}}],
     "children":[{"name":"Skip","touch":{"size":[1,1]}}]}]})";
}

struct SkipCase {
  const char* screen;
  bool ads;
  bool leaves;      // the screen is left right after the press
  int rewardedAds;  // rewarded requests made
};

TEST(FruitCuttingTwins, skip_leaves_at_once_on_the_cake_screen_and_only_on_reward_on_the_ice_cream_one) {
  const SkipCase cases[] = {
      {"FruitsCutting_IceCreamMaking", false, false, 0},
      {"FruitsCutting_IceCreamMaking", true, true, 1},  // the double pays out at once
      {"FruitsCutting_CakeMaking", false, true, 0},
      {"FruitsCutting_CakeMaking", true, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + (c.ads ? " with ads" : " without ads"));
    cp::test::TestWorld w;
    KitchenTestAds::rewarded = 0;
    if (c.ads) w.Load(kFirst);
    w.Load(CuttingScene(c.screen));
    w.Frame();
    w->FindPath("Cutting")->Call("SkipButtonClicked_FruitCutting");
    w.Frame();
    EXPECT_EQ(!w->FindPath("Cutting")->IsActiveInScene(), c.leaves);
    EXPECT_EQ(w->FindPath("Next")->IsActiveInScene(), c.leaves);
    EXPECT_EQ(KitchenTestAds::rewarded, c.rewardedAds);
    EXPECT_EQ(w.Faults(), 0) << w.LastFault();
  }
}

// The cake kitchen's fruit picker with one button (fruit 2) and the parts of the mixing station it
// repaints.
constexpr const char* kCakePicker = R"({"scene":"CakePicker","objects":[
  {"name":"Cake","scripts":[{"type":"CakeMaking","fields":{
     "IceCreamBowl_Sprites":["icecream/bowl_1"],"IceCreamBowlFront_Sprites":["icecream/bowl_1_front"]}}]},
  {"name":"Mixing","scripts":[{"type":"MixingMode_CakeMaking","fields":{
     "IceCreamBowl":"Mixing/Back","IceCreamBowl_FrontImage":"Mixing/Front",
     "DragItems":["Mixing/D","Mixing/D","Mixing/D","Mixing/Dish","Mixing/D"],
     "MainBowl_Ingredients":["Mixing/D","Mixing/D","Mixing/D","Mixing/D","Mixing/Layer"],
     "FruitItems_Sprites":["icecream/strawberry_slice","icecream/mango_slice"]}}],
   "children":[{"name":"Back","sprite":{"id":"icecream/bowl_1"}},{"name":"Front","sprite":{"id":"icecream/bowl_1"}},
     {"name":"D"},{"name":"Dish","children":[{"name":"Slices","sprite":{"id":"icecream/apple_slice"}}]},
     {"name":"Layer","sprite":{"id":"icecream/apple_slice"}}]},
  {"name":"Popup","scripts":[{"type":"FruitBowlSelection","fields":{"Items":["Popup/CakeFruit_mango"],
     "FruitItems_OkButons":["Popup/Tick1","Popup/Tick2"],"NextButton":"Popup/Next",
     "rewardIcons":["Popup/Badge1","Popup/Badge2"]}}],
   "children":[
     {"name":"CakeFruit_mango","touch":{"size":[1,1]},"touchButton":{"message":"ItemSelected"},
      "scripts":[{"type":"FruitBowlSelection_CakeMaking","fields":{"index":2,"Particle1":"Popup/Burst",
        "Particle2":"Popup/Burst"}}],"children":[{"name":"Lock"}]},
     {"name":"Tick1","active":false},{"name":"Tick2","active":false},{"name":"Next","active":false},
     {"name":"Badge1"},{"name":"Badge2"},{"name":"Burst","particles":{"burst":3}}]}]})";

TEST(FruitPickerTwins, the_cake_button_asks_for_an_interstitial_every_second_reward_selection) {
  cp::test::TestWorld w;
  KitchenTestAds::interstitials = 0;
  w.Load(kFirst);
  w.Load(kCakePicker);
  w.Frame();
  cp::Obj button = w->FindPath("Popup/CakeFruit_mango");
  int expected[] = {0, 1, 1, 2, 2, 3};
  for (int press = 0; press < 6; ++press) {
    button->Call("RewarVideoAdButtonClicked_FruitSelection");
    EXPECT_EQ(KitchenTestAds::interstitials, expected[press]) << "press " << press + 1;
  }
  EXPECT_EQ(GameManager_CakeMaking::FruitSelected_IceCreamMakng, 2);
  EXPECT_EQ(w->settings().GetInt("CakeFruit_mango"), 1);
  EXPECT_TRUE(w->FindPath("Popup/Tick2")->IsActive());
  EXPECT_FALSE(w->FindPath("Popup/Tick1")->IsActive());
  EXPECT_TRUE(w->FindPath("Popup/Next")->IsActive());
  EXPECT_EQ(w->FindPath("Mixing/Dish/Slices")->Need<cp::SpriteRenderer>().sprite, "icecream/mango_slice");
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

TEST(FruitPickerTwins, a_locked_cake_fruit_is_chosen_only_through_a_paid_rewarded_ad) {
  for (bool ads : {false, true}) {
    SCOPED_TRACE(ads ? "with ads" : "without ads");
    cp::test::TestWorld w;
    KitchenTestAds::rewarded = 0;
    if (ads) w.Load(kFirst);
    w.Load(kCakePicker);
    w.Frame();
    cp::Obj button = w->FindPath("Popup/CakeFruit_mango");
    EXPECT_EQ(button->Need<cp::TouchButton>().pressMessage, "ItemSelected");  // locked at first run
    button->Call("ItemSelected");
    EXPECT_EQ(KitchenTestAds::rewarded, ads ? 1 : 0);
    EXPECT_EQ(GameManager_CakeMaking::FruitSelected_IceCreamMakng, ads ? 2 : 1);
    EXPECT_EQ(w->settings().GetInt("CakeFruit_mango"), ads ? 1 : 0);
    EXPECT_EQ(w->FindPath("Popup/CakeFruit_mango/Lock")->IsActive(), !ads);
  }
}

// The cake kitchen's relay forwards the mixing station's clip events to the cake station.
TEST(RelayTwins, the_cake_relay_reaches_the_cake_mixing_station) {
  cp::test::TestWorld w;
  w.Load(R"({"scene":"CakeRelay","objects":[
    {"name":"Cake","scripts":[{"type":"CakeMaking","fields":{
       "IceCreamBowl_Sprites":["icecream/bowl_1"],"IceCreamBowlFront_Sprites":["icecream/bowl_1_front"]}}]},
    {"name":"Mixing","scripts":[{"type":"MixingMode_CakeMaking","fields":{
       "IceCreamBowl":"Mixing/Back","IceCreamBowl_FrontImage":"Mixing/Back",
       "SingleFruits_OBJS":["Mixing/Fruit1","Mixing/Fruit2"]}}],
     "children":[{"name":"Back","sprite":{"id":"icecream/bowl_1"}},{"name":"Fruit1"},{"name":"Fruit2"}]},
    {"name":"Relay","scripts":[{"type":"AnimationCompleted_CakeMaking"}]}]})");
  w.Frame();
  w->FindPath("Relay")->Call("SetFalse_AllSingleFruits_OBJS");
  EXPECT_FALSE(w->FindPath("Mixing/Fruit1")->IsActive());
  EXPECT_FALSE(w->FindPath("Mixing/Fruit2")->IsActive());
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

}  // namespace
