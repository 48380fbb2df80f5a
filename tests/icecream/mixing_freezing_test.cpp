#include <string>

#include "icecream/kitchen_fixture.h"
#include "kitchens/icecream/icecream_making_mode.h"
#include "kitchens/icecream/mixing_mode.h"
#include "platform/settings.h"
#include "shell/state/blackboards.h"

using icecream_test::KitchenTestAds;
CP_SCRIPT(KitchenTestAds);

namespace {

using icecream_test::Kitchen;

const std::string kMix = "MixingMode";
const std::string kBowl = kMix + "/MainBowl";
const std::string kMachine = kMix + "/BeaterMachine";

class Mixing : public Kitchen {
 protected:
  // The station on screen with its milk, eggs and fruit in; the beater screen about to end.
  void ReadyToBeat(int beater, int fruit) {
    Open(false);
    w->settings().SetInt("CurrentBeaterSelected_IceCream", beater);
    At(kMix)->SetActive(true);
    w.Frame();
    GameManager_IceCreamMaking::FruitSelected_IceCreamMakng = fruit;
    At("Canvas/BeaterSelection")->SetActive(true);
    w.Frame();
    Call(kMix, "SetCurrentBeater_ForMixingMode");
    w.Frame();
  }
  cp::Animator& BowlAnimator() { return At(kBowl)->Need<cp::Animator>(); }
};

TEST_F(Mixing, the_hand_mixer_mixes_the_picked_fruit_by_itself_and_moves_the_bowl_on) {
  ReadyToBeat(0, 4);
  EXPECT_FALSE(Active("Canvas/BeaterSelection"));
  EXPECT_FALSE(Active(kMachine));
  ASSERT_TRUE(Active(kMix + "/HandMixer"));
  Call(kMix, "Item_5_Dragged");
  EXPECT_TRUE(Active(kBowl + "/Ingredients/HandMixerInBowl"));
  EXPECT_EQ(BowlAnimator().CurrentState(), "MainBowlAnimation_Fruit4");
  w.Run(3.9);
  EXPECT_FALSE(Started(kBowl + "/Ingredients/HandMixerInBowl", "Move_MixerInBowl"));
  w.Run(0.2);  // the bowl's state ends: the mixer lifts out, then the station clears
  EXPECT_TRUE(Started(kBowl + "/Ingredients/HandMixerInBowl", "Move_MixerInBowl"));
  EXPECT_FALSE(BowlAnimator().enabled);
  EXPECT_FALSE(Started(kBowl, "Move_MainBowlForFreezingMode"));
  w.Run(1.0);
  EXPECT_TRUE(Started(kBowl, "Move_MainBowlForFreezingMode"));
  EXPECT_TRUE(Started(kMix + "/Salt", "ScaleOff_Salt"));
  w.Run(1.8);
  EXPECT_TRUE(Active(kMix + "/NextButton"));
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

TEST_F(Mixing, the_machine_beats_only_while_held_and_ends_when_the_bowl_state_is_done) {
  ReadyToBeat(2, 1);
  ASSERT_TRUE(Active(kMachine));
  EXPECT_FALSE(Active(kMix + "/HandMixer"));
  EXPECT_EQ(At(kMachine + "/Blades")->Need<cp::SpriteRenderer>().order, 20);
  EXPECT_EQ(At(kMachine + "/Body")->Need<cp::SpriteRenderer>().sprite, "icecream/beater_3");
  int vibrations = 0;
  w->device().onVibrate = [&] { ++vibrations; };

  cp::Vec2 body = w->ScreenPositionOf(*At(kMachine + "/Body"));
  w->input().Press(body);
  w.Frame();
  EXPECT_TRUE(BowlAnimator().enabled);
  EXPECT_FALSE(Active(kMachine + "/HandHint"));
  EXPECT_EQ(vibrations, 1);
  w.Run(2.0);
  w->input().Release(body);
  w.Frame();
  double heldFor = BowlAnimator().time;
  EXPECT_FALSE(BowlAnimator().enabled);
  EXPECT_TRUE(Active(kMachine + "/HandHint"));
  w.Run(3.0);  // let go: the bowl waits where it was
  EXPECT_DOUBLE_EQ(BowlAnimator().time, heldFor);
  EXPECT_FALSE(Started(kMachine, "MoveBeaterOutside"));

  w->input().Press(body);
  w.Run(2.2);
  EXPECT_TRUE(Started(kMachine, "MoveBeaterOutside"));
  EXPECT_FALSE(Touchable(kMachine + "/Body"));
  EXPECT_TRUE(Started(kBowl, "Move_MainBowlForFreezingMode"));
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

// Each Next of the chain hands over with or without an ad handler; the handler adds its step
// event and an interstitial request.
struct NextCase {
  const char* screen;  // root made active before the press
  const char* button;  // object whose operation is pressed
  const char* op;
  const char* event;
  const char* shownAtOnce;    // active right after the press
  const char* leftAtOnce;     // inactive right after the press, or nullptr
  const char* shownAfterBar;  // active once the bar is full, or nullptr
};

class NextHandlers : public Kitchen, public ::testing::WithParamInterface<bool> {};

TEST_P(NextHandlers, hand_over_and_report_only_with_an_ad_handler) {
  const bool ads = GetParam();
  const NextCase cases[] = {
      {"FruitCuttingMode", "FruitCuttingMode", "NextButton_FruitPopupClicked",
       "FruitCutting_NextButtonClicked", "Canvas/BowlSelection", "FruitCuttingMode", nullptr},
      {"MixingMode", "MixingMode", "NextButtonClicked", "IceCreamMaking_MixingMode",
       "Canvas/MixingLoadingBar", nullptr, "Canvas/FreezerSelection"},
      {"FreezingMode", "FreezingMode", "NextButtonClicked", "IceCreamMaking_FreezerMode",
       "Canvas/ModeLoadingBar", "FreezingMode", "WireConnectionMode"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.op + std::string(" on ") + c.screen);
    Open(ads);
    if (std::string(c.screen) != "FruitCuttingMode") {
      At("FruitCuttingMode")->SetActive(false);
      At(c.screen)->SetActive(true);
    }
    w.Frame();
    int stepEvents = Events(c.event), adEvents = Events("interstitial_Ad_is_Called");
    Call(c.button, c.op);
    w.Frame();
    EXPECT_EQ(Events(c.event) - stepEvents, ads ? 1 : 0);
    EXPECT_EQ(Events("interstitial_Ad_is_Called") - adEvents, ads ? 1 : 0);
    EXPECT_EQ(KitchenTestAds::interstitials, ads ? 1 : 0);
    EXPECT_TRUE(Active(c.shownAtOnce));
    if (c.leftAtOnce) {
      EXPECT_FALSE(Active(c.leftAtOnce));
    }
    if (c.shownAfterBar) {
      EXPECT_FALSE(Active(c.shownAfterBar));
      w.Run(2.1);  // the kitchen's bars fill at 0.5 per second
      EXPECT_TRUE(Active(c.shownAfterBar));
      EXPECT_FALSE(Active(c.shownAtOnce));
    }
    EXPECT_EQ(w.Faults(), 0) << w.LastFault();
  }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAds, NextHandlers, ::testing::Bool());

class Freezing : public Kitchen {};

TEST_F(Freezing, the_off_button_lights_one_second_after_the_countdown_is_hidden) {
  Open(false);
  At("FruitCuttingMode")->SetActive(false);
  At("FreezingMode")->SetActive(true);
  w.Frame();
  Call("FreezingMode", "Item_1_Dragged");
  w.Run(1.2);  // the bowl settles and the door closes: On lights up
  ASSERT_TRUE(Touchable("FreezingMode/OnButton"));
  Call("FreezingMode", "Freezer_OnButtonClicked");
  EXPECT_FALSE(Touchable("FreezingMode/OnButton"));
  EXPECT_TRUE(Active("Canvas/ClockTimer/Timer"));
  w.Run(9.9);
  EXPECT_TRUE(Active("Canvas/ClockTimer/Timer"));
  EXPECT_FALSE(Touchable("FreezingMode/OffButton"));
  w.Run(0.2);
  EXPECT_FALSE(Active("Canvas/ClockTimer/Timer"));
  w.Run(0.8);
  EXPECT_FALSE(Touchable("FreezingMode/OffButton"));
  w.Run(0.2);
  EXPECT_TRUE(Touchable("FreezingMode/OffButton"));
  Call("FreezingMode", "Freezer_OffButtonClicked");
  EXPECT_FALSE(Touchable("FreezingMode/OffButton"));
  EXPECT_TRUE(Started("FreezingMode/Chef", "MoveOff_Character"));
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

TEST_F(Freezing, the_screen_paints_the_stored_bowl_and_freezer_and_the_picked_fruit) {
  w->settings().SetInt("CurrentBowlSelected_IceCream", 2);
  w->settings().SetInt("CurrentFreezerSelected_IceCream", 1);
  Open(false);
  GameManager_IceCreamMaking::FruitSelected_IceCreamMakng = 5;
  At("FreezingMode")->SetActive(true);
  w.Frame();
  auto sprite = [&](const std::string& p) { return At(p)->Need<cp::SpriteRenderer>().sprite; };
  EXPECT_EQ(sprite("FreezingMode/BowlSlot/Bowl/BowlBack"), "icecream/bowl_3");
  EXPECT_EQ(sprite("FreezingMode/BowlSlot/Bowl/BowlFront"), "icecream/bowl_3_front");
  EXPECT_EQ(sprite("FreezingMode/BowlSlot/Bowl/Batter"), "icecream/batter_5");
  EXPECT_EQ(sprite("FreezingMode/Freezer"), "icecream/freezer_2");
  EXPECT_EQ(sprite("FreezingMode/Freezer/Door"), "icecream/freezer_door_2");
}

// The decoration reward draws 1 to 13: 12 and 13 repeat 5 and 4, and 6 to 11 share the last burst.
TEST_F(Kitchen, the_decoration_reward_favours_its_fourth_and_fifth_bursts) {
  Open(false);
  auto& controller = *IceCream_MakingMode::instance.get();
  const int draws = 2600;
  for (int i = 0; i < draws; ++i) controller.PlaySoundRadomly();
  int counts[6];
  for (int p = 0; p < 6; ++p)
    counts[p] = Bursts("IceCream_MakingMode/DecoreParticles/Decore_" + std::to_string(p));
  EXPECT_EQ(counts[0] + counts[1] + counts[2] + counts[3] + counts[4] + counts[5], draws);
  for (int p : {0, 1, 2}) EXPECT_NEAR(counts[p], draws / 13, 60) << p;
  for (int p : {3, 4}) EXPECT_NEAR(counts[p], 2 * draws / 13, 80) << p;
  EXPECT_NEAR(counts[5], 6 * draws / 13, 120);
}

}  // namespace
