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
// repaints. A locked button has a lock child and a reward badge; a free one has neither.
std::string CakePicker(bool locked) {
  std::string lock = locked ? R"({"name":"Lock"})" : "";
  std::string badge = locked ? R"("Popup/Badge2")" : "null";
  return R"({"scene":"CakePicker","objects":[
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
     "rewardIcons":["Popup/Badge1",)" +
         badge + R"(]}}],
   "children":[
     {"name":"CakeFruit_mango","touch":{"size":[1,1]},"touchButton":{"message":"ItemSelected"},
      "scripts":[{"type":"FruitBowlSelection_CakeMaking","fields":{"index":2,"Particle1":"Popup/Burst",
        "Particle2":"Popup/Burst"}}],"children":[)" +
         lock + R"(]},
     {"name":"Tick1","active":false},{"name":"Tick2","active":false},{"name":"Next","active":false},
     {"name":"Badge1"},{"name":"Badge2"},{"name":"Burst","particles":{"burst":3}}]}]})";
}

TEST(FruitPickerTwins, the_cake_button_asks_for_an_interstitial_every_second_reward_selection) {
  cp::test::TestWorld w;
  KitchenTestAds::interstitials = 0;
  w.Load(kFirst);
  w.Load(CakePicker(true));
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

enum class Ads { None, Paying, NoFill };

struct CakeLockCase {
  const char* name;
  bool locked;            // the button has a lock child
  const char* storedKey;  // set to 1 before the scene loads, or nullptr
  Ads ads;
  const char* press;  // the operation pressed: nullptr for the one the first run set
  bool freeAtStart;   // the first run made the press the selection
  bool chosen;
  int rewardedAds;
};

// Which cake picker buttons a child can choose with or without an ad to watch: a button without a
// lock is free, so a child offline (or with no ad to fill the request) is never stuck in the popup.
TEST(FruitPickerTwins, cake_picker_lock_rules_with_and_without_ads) {
  const CakeLockCase cases[] = {
      {"free, no ads", false, nullptr, Ads::None, nullptr, true, true, 0},
      {"free, ads", false, nullptr, Ads::Paying, nullptr, true, true, 0},
      {"free, ItemSelected with no badge", false, nullptr, Ads::None, "ItemSelected", true, true, 0},
      {"locked, no ads", true, nullptr, Ads::None, nullptr, false, false, 0},
      {"locked, no fill", true, nullptr, Ads::NoFill, nullptr, false, false, 1},
      {"locked, paid rewarded ad", true, nullptr, Ads::Paying, nullptr, false, true, 1},
      {"own key, no ads", true, "CakeFruit_mango", Ads::None, nullptr, true, true, 0},
      {"own key, ItemSelected", true, "CakeFruit_mango", Ads::Paying, "ItemSelected", true, true, 0},
      {"UnlockItems, no ads", true, "UnlockItems", Ads::None, nullptr, true, true, 0},
      {"unlockEverything, no fill", true, "unlockEverything", Ads::NoFill, nullptr, true, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cp::test::TestWorld w;
    KitchenTestAds::rewarded = 0;
    KitchenTestAds::fills = c.ads == Ads::Paying;
    if (c.storedKey) w->settings().SetInt(c.storedKey, 1);
    if (c.ads != Ads::None) w.Load(kFirst);
    w.Load(CakePicker(c.locked));
    w.Frame();
    cp::Obj button = w->FindPath("Popup/CakeFruit_mango");
    const std::string pressed = button->Need<cp::TouchButton>().pressMessage;
    EXPECT_EQ(pressed, c.freeAtStart ? "RewarVideoAdButtonClicked_FruitSelection" : "ItemSelected");
    if (c.locked) {
      EXPECT_EQ(w->FindPath("Popup/CakeFruit_mango/Lock")->IsActive(), !c.freeAtStart);
    }
    button->Call(c.press ? c.press : pressed);
    EXPECT_EQ(KitchenTestAds::rewarded, c.rewardedAds);
    EXPECT_EQ(GameManager_CakeMaking::FruitSelected_IceCreamMakng, c.chosen ? 2 : 1);
    EXPECT_EQ(w->settings().GetInt("CakeFruit_mango"), c.chosen ? 1 : 0);
    EXPECT_EQ(w->FindPath("Popup/Next")->IsActive(), c.chosen);
    if (c.locked) {
      EXPECT_EQ(w->FindPath("Popup/CakeFruit_mango/Lock")->IsActive(), !c.chosen);
    }
    EXPECT_EQ(w.Faults(), 0) << w.LastFault();
  }
  KitchenTestAds::fills = true;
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
