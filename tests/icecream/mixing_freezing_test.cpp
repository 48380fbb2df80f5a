/*
 * Drives the mixing station, the freezing screen and the kitchen's controller in the loaded scene,
 * mostly by object path: a test sends an operation by name or presses a screen point, runs the
 * game clock for a slice, then checks which objects are active, touchable or have started a tween.
 * Timings are pinned by checking just before and just after the expected moment. Choices reach the
 * screens through stored settings and the static fields of GameManager_IceCreamMaking, so they
 * must be written before the screen that reads them is switched on. Most tests end by requiring
 * that no script fault was reported.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "icecream/kitchen_fixture.h"
#include "kitchens/icecream/icecream_making_mode.h"
#include "kitchens/icecream/mixing_mode.h"
#include "platform/settings.h"
#include "shell/state/blackboards.h"

using icecream_test::KitchenTestAds;
CP_SCRIPT(KitchenTestAds);

namespace {

using icecream_test::Kitchen;

// The two paths below are built from this one, so it has to stay first: constants in one source
// file are initialised in the order they are written.
const std::string kMix = "MixingMode";
const std::string kBowl = kMix + "/MainBowl";
const std::string kMachine = kMix + "/BeaterMachine";

// Starts in the middle of the station's play: the milk, egg and fruit steps are skipped, and a
// test begins where the beater has just been chosen.
class Mixing : public Kitchen {
 protected:
  // The station on screen with its milk, eggs and fruit in; the beater screen about to end.
  void ReadyToBeat(int beater, int fruit) {
    Open(false);
    // The beater is counted from 0, and 2 makes the machine show the sprite beater_3. It is stored
    // before the station is switched on.
    w->settings().SetInt("CurrentBeaterSelected_IceCream", beater);
    At("FruitCuttingMode")->SetActive(false);
    At(kMix)->SetActive(true);
    w.Frame();
    // Fruits are counted from 1 and the number selects the bowl's animation: 4 leads to the state
    // MainBowlAnimation_Fruit4. It is written after the station's first frame, so nothing that
    // runs while the scene starts can replace it.
    GameManager_IceCreamMaking::FruitSelected_IceCreamMakng = fruit;
    // The beater screen is put up by hand so that the call below has a screen to close, which the
    // hand mixer test checks.
    At("Canvas/BeaterSelection")->SetActive(true);
    w.Frame();
    Call(kMix, "SetCurrentBeater_ForMixingMode");
    w.Frame();
  }
  cp::Animator& BowlAnimator() { return At(kBowl)->Need<cp::Animator>(); }
  // The station's Next, its loading bar, a freezer chosen: the freezing screen takes over.
  void GoOnToFreezing() {
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
    // remaining checks still run and may fail as a consequence.
    ASSERT_TRUE(Active(kMix + "/NextButton"));
    Tap(kMix + "/NextButton");
    // The bar fills at 0.5 per second and is full after 2 s; the extra 0.1 s covers the frame in
    // which the next screen is shown.
    w.Run(2.1);
    ASSERT_TRUE(Active("Canvas/FreezerSelection"));
    w.Run(0.7);
    Tap("Canvas/FreezerSelection/SelectionPopup/Icon1");
    Tap("Canvas/FreezerSelection/NextButton");
    w.Run(0.6);
    EXPECT_TRUE(Active("FreezingMode"));
    EXPECT_FALSE(Active(kMix));
    EXPECT_FALSE(Active("Canvas/FreezerSelection"));
  }
};

// Beater 0 is the hand mixer. Once it lands in the bowl no finger is needed: the bowl's animation
// runs to its end and everything after it follows from time alone.
TEST_F(Mixing, the_hand_mixer_mixes_the_picked_fruit_by_itself_and_moves_the_bowl_on) {
  ReadyToBeat(0, 4);
  EXPECT_FALSE(Active("Canvas/BeaterSelection"));
  EXPECT_FALSE(Active(kMachine));
  ASSERT_TRUE(Active(kMix + "/HandMixer"));
  Call(kMix, "Item_5_Dragged");
  EXPECT_TRUE(Active(kBowl + "/Ingredients/HandMixerInBowl"));
  EXPECT_EQ(BowlAnimator().CurrentState(), "MainBowlAnimation_Fruit4");
  // The two runs bracket the end of the bowl's state: nothing has moved at 3.9 s and the mixer is
  // leaving by 4.1 s, so the state lasts about 4 s.
  w.Run(3.9);
  EXPECT_FALSE(Started(kBowl + "/Ingredients/HandMixerInBowl", "Move_MixerInBowl"));
  w.Run(0.2);  // the bowl's state ends: the mixer lifts out, then the station clears
  EXPECT_TRUE(Started(kBowl + "/Ingredients/HandMixerInBowl", "Move_MixerInBowl"));
  EXPECT_FALSE(BowlAnimator().enabled);
  EXPECT_FALSE(Started(kBowl, "Move_MainBowlForFreezingMode"));
  // The bowl must leave after the mixer, not with it: its tween has not started when the mixer
  // lifts, and has started one second later.
  w.Run(1.0);
  EXPECT_TRUE(Started(kBowl, "Move_MainBowlForFreezingMode"));
  EXPECT_TRUE(Started(kMix + "/Salt", "ScaleOff_Salt"));
  // Leaves time for the Next button to appear, which GoOnToFreezing requires before it does
  // anything else.
  w.Run(1.8);
  GoOnToFreezing();
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

// Calls the operation directly instead of landing the egg, and lets no time pass before checking,
// so all three parts have to be switched on within the call itself.
TEST_F(Mixing, the_first_egg_cracks_open_into_both_shell_halves_and_its_yolk) {
  ReadyToBeat(2, 1);
  Call(kMix, "SetActiveTrue_BrokenEgg1");
  for (const char* part : {"ShellLeft", "ShellRight", "Yolk"})
    EXPECT_TRUE(Active(kMix + "/BrokenEgg1/" + part)) << part;
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

// Beater 2 is a machine. The bowl's animator serves as its progress: enabled while the body is
// pressed, disabled on release, with its time kept in between, so several short presses add up to
// one full beating.
TEST_F(Mixing, the_machine_beats_only_while_held_and_ends_when_the_bowl_state_is_done) {
  ReadyToBeat(2, 1);
  ASSERT_TRUE(Active(kMachine));
  EXPECT_FALSE(Active(kMix + "/HandMixer"));
  EXPECT_EQ(At(kMachine + "/Blades")->Need<cp::SpriteRenderer>().order, 20);
  EXPECT_EQ(At(kMachine + "/Body")->Need<cp::SpriteRenderer>().sprite, "icecream/beater_3");
  int vibrations = 0;
  w->device().onVibrate = [&] { ++vibrations; };

  // Taken once, while the machine stands in its place. The last release uses this same point
  // although the machine has started to leave by then.
  cp::Vec2 body = w->ScreenPositionOf(*At(kMachine + "/Body"));
  w->input().Press(body);
  w.Frame();
  EXPECT_TRUE(BowlAnimator().enabled);
  EXPECT_FALSE(Active(kMachine + "/HandHint"));
  EXPECT_EQ(vibrations, 1);
  w.Run(2.0);
  w->input().Release(body);
  w.Frame();
  // The time is compared exactly after the pause, so even one frame of progress while nothing is
  // pressed would fail the test.
  double heldFor = BowlAnimator().time;
  EXPECT_FALSE(BowlAnimator().enabled);
  EXPECT_TRUE(Active(kMachine + "/HandHint"));
  w.Run(3.0);  // let go: the bowl waits where it was
  EXPECT_DOUBLE_EQ(BowlAnimator().time, heldFor);
  EXPECT_FALSE(Started(kMachine, "MoveBeaterOutside"));

  w->input().Press(body);
  // With the 2.0 s held earlier this makes about 4.2 s of beating, enough to finish the bowl's
  // state. The 3 s pause does not count towards it.
  w.Run(2.2);
  EXPECT_TRUE(Started(kMachine, "MoveBeaterOutside"));
  // The finger is still down here: the body stops taking touches because the beating is done, not
  // because it was released.
  EXPECT_FALSE(Touchable(kMachine + "/Body"));
  EXPECT_TRUE(Started(kBowl, "Move_MainBowlForFreezingMode"));
  w->input().Release(body);
  w.Run(1.8);
  GoOnToFreezing();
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

// The parameter tells whether the scene is opened with an ad handler.
class NextHandlers : public Kitchen, public ::testing::WithParamInterface<bool> {};

// Runs the three Next buttons through the same checks. The hand-over between screens must be
// identical in both variants; only the event counts and the interstitial count depend on the
// parameter.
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
    // The kitchen is opened again for each case, so the screens left active by one hand-over do
    // not disturb the next.
    Open(ads);
    // The kitchen opens on the fruit cutting screen, so the other cases first have to swap it for
    // their own.
    if (std::string(c.screen) != "FruitCuttingMode") {
      At("FruitCuttingMode")->SetActive(false);
      At(c.screen)->SetActive(true);
    }
    w.Frame();
    // Counted just before the press, so that only what the press adds is compared.
    int stepEvents = Events(c.event), adEvents = Events("interstitial_Ad_is_Called");
    Call(c.button, c.op);
    w.Frame();
    EXPECT_EQ(Events(c.event) - stepEvents, ads ? 1 : 0);
    EXPECT_EQ(Events("interstitial_Ad_is_Called") - adEvents, ads ? 1 : 0);
    // Unlike the event counts this is the total itself, not a difference: with ads each of the
    // three cases expects exactly 1, which relies on the count starting from zero at every Open.
    EXPECT_EQ(KitchenTestAds::interstitials, ads ? 1 : 0);
    EXPECT_TRUE(Active(c.shownAtOnce));
    if (c.leftAtOnce) {
      EXPECT_FALSE(Active(c.leftAtOnce));
    }
    if (c.shownAfterBar) {
      // Checked before the clock runs, so a screen that came up at once instead of waiting for the
      // bar would be caught.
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

// Brackets two moments. The countdown is visible 9.9 s after On and gone at 10.1 s; the Off button
// is still dead at 10.9 s and works at 11.1 s.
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

TEST_F(Freezing, the_bowl_goes_in_only_once_the_door_is_open) {
  Open(false);
  At("FruitCuttingMode")->SetActive(false);
  At("FreezingMode")->SetActive(true);
  w.Frame();
  // Drags with real input: press on the bowl, ten equal steps with a frame after each, release
  // inside the freezer. For a distance of 100, step 3 lies at 30. Both ends are looked up on every
  // call, since the bowl may stand elsewhere the second time.
  auto dragBowlIn = [&] {
    cp::Vec2 from = w->ScreenPositionOf(*At("FreezingMode/BowlSlot/Bowl"));
    cp::Vec2 to = w->ScreenPositionOf(*At("FreezingMode/Freezer/Inside"));
    w->input().Press(from);
    w.Frame();
    for (int i = 1; i <= 10; ++i) {
      w->input().MoveTo({from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10});
      w.Frame();
    }
    w->input().Release(to);
    w.Frame();
  };
  // The same gesture is made twice, and the opened door is what separates them: the first must
  // leave the landing flag unset, the second must set it.
  dragBowlIn();
  EXPECT_FALSE(GameManager_IceCreamMaking::Item_1_Dragged);
  Tap("FreezingMode/Freezer/Door");
  w.Run(0.6);
  EXPECT_TRUE(Active("FreezingMode/Hint_Bowl"));
  dragBowlIn();
  EXPECT_TRUE(GameManager_IceCreamMaking::Item_1_Dragged);
  EXPECT_LT(At("FreezingMode/BowlSlot/Bowl")->LocalPosition().y, -0.4f) << "the bowl stands on its low shelf";
  EXPECT_TRUE(Started("FreezingMode/BowlSlot/Bowl", "Move_BowlInFreezer"));
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

// The stored bowl and freezer count from 0 while sprite names count from 1, so bowl 2 shows bowl_3
// and freezer 1 shows freezer_2. The fruit already counts from 1: fruit 5 shows batter_5.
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

// The controller's rotation and scale tweens wait out their delay, reach their target, and then
// call the named operation on the controller's object; an empty name calls nothing.
TEST_F(Kitchen, the_controller_tweens_wait_reach_their_target_and_call_on_by_name) {
  struct TweenCase {
    bool rotate;
    // PlaySoundRadomly gives exactly one burst per call, so counting bursts reveals whether the
    // operation was called, and how often.
    const char* then;
  };
  const TweenCase cases[] = {
      {true, "PlaySoundRadomly"}, {true, ""}, {false, "PlaySoundRadomly"}, {false, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.rotate ? "rotate" : "scale") + " then '" + c.then + "'");
    Open(false);
    auto& controller = *IceCream_MakingMode::instance.get();
    cp::Obj salt = At("MixingMode/Salt");
    // The draw is random and may use any of the six emitters, so the bursts of all of them are
    // added up.
    auto bursts = [&] {
      int n = 0;
      for (int p = 0; p < 6; ++p)
        n += Bursts("IceCream_MakingMode/DecoreParticles/Decore_" + std::to_string(p));
      return n;
    };
    const int before = bursts();
    if (c.rotate)
      controller.RotateObject_At_ZAxis(salt, 90, 1, 0.5f, cp::Ease::Linear, c.then);
    else
      controller.ScaleObject(salt, 2, 3, 1, 0.5f, cp::Ease::Linear, c.then);
    // Still inside the 0.5 s delay, so the object must keep its starting rotation of 0 or scale of
    // 1.
    w.Run(0.45);
    EXPECT_NEAR(c.rotate ? salt->LocalEuler().z : salt->LocalScale().y, c.rotate ? 0 : 1, 1e-3);
    // Now 1.0 s in: 0.5 s of the 1 s linear tween has passed, so the expected middle is 45 of 90
    // degrees, or a height of 1 + (3 - 1) / 2 = 2.
    w.Run(0.55);
    EXPECT_NEAR(c.rotate ? salt->LocalEuler().z : salt->LocalScale().y, c.rotate ? 45 : 2, 3);
    EXPECT_EQ(bursts(), before);
    // The tween ends at 0.5 + 1 = 1.5 s, and the clock now stands at 1.6 s.
    w.Run(0.6);
    if (c.rotate) {
      EXPECT_NEAR(salt->LocalEuler().z, 90, 1e-3);
    } else {
      EXPECT_NEAR(salt->LocalScale().x, 2, 1e-3);
      EXPECT_NEAR(salt->LocalScale().y, 3, 1e-3);
    }
    // An empty name has the terminating zero as its first character, which reads as false, so no
    // further burst is expected.
    EXPECT_EQ(bursts(), before + (*c.then ? 1 : 0));
    EXPECT_EQ(w.Faults(), 0) << w.LastFault();
  }
}

// The decoration reward draws 1 to 13 and plays that draw's sounds with one burst: 12 and 13
// repeat 5 and 4, and 6 to 11 share the last burst. Each call's sounds and burst are read back
// from the trace and matched against the table of what each draw plays.
TEST_F(Kitchen, the_decoration_reward_plays_one_row_of_its_table_and_favours_the_fourth_and_fifth) {
  Open(false);
  // Builds the path the trace reports: list VoiceSounds and number 11 give
  // SoundController_IceCreamMaking/VoiceSounds/VoiceSounds_11.
  auto sound = [](const std::string& list, int i) {
    return "SoundController_IceCreamMaking/" + list + "/" + list + "_" + std::to_string(i);
  };
  auto burst = [](int i) { return "IceCream_MakingMode/DecoreParticles/Decore_" + std::to_string(i); };
  struct Row {
    // A set, because the order in which one draw starts its sounds does not matter.
    std::set<std::string> sounds;
    std::string burst;
    int weight;  // draws out of 13 that play it
  };
  // The weights add up to 13, one for each possible draw. A change to the reward's table has to
  // keep that sum, or the expected counts below no longer fit.
  const std::vector<Row> rows = {
      {{sound("VoiceSounds", 11), sound("ParticlesSounds", 7)}, burst(0), 1},
      {{sound("OtherzSounds", 23)}, burst(1), 1},
      {{sound("VoiceSounds", 10), sound("TaskSounds", 9)}, burst(2), 1},
      {{sound("TaskSounds", 1)}, burst(3), 2},
      {{sound("OtherzSounds", 20)}, burst(4), 2},
      {{sound("VoiceSounds", 2), sound("OtherzSounds", 37)}, burst(5), 1},
      {{sound("VoiceSounds", 19), sound("OtherzSounds", 37)}, burst(5), 1},
      {{sound("OtherzSounds", 17), sound("OtherzSounds", 37)}, burst(5), 1},
      {{sound("OtherzSounds", 30), sound("OtherzSounds", 37)}, burst(5), 1},
      {{sound("TaskSounds", 1), sound("OtherzSounds", 37)}, burst(5), 1},
      {{sound("OtherzSounds", 37), sound("VoiceSounds", 5)}, burst(5), 1},
  };
  const size_t before = w->trace().Lines().size();
  auto& controller = *IceCream_MakingMode::instance.get();
  const int draws = 2600;
  for (int i = 0; i < draws; ++i) controller.PlaySoundRadomly();

  std::vector<int> seen(rows.size(), 0);
  std::set<std::string> sounds;
  auto lines = w->trace().Lines();
  // The burst closes a draw: sounds are collected until a particles line arrives, matched together
  // with it, then cleared for the next draw. This depends on each draw starting its sounds before
  // its burst.
  for (size_t i = before; i < lines.size(); ++i) {
    const auto& l = lines[i];
    if (l.value("type", "") == "sound") sounds.insert(l.value("object", ""));
    if (l.value("type", "") != "particles") continue;
    auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) {
      return r.sounds == sounds && r.burst == l.value("object", "");
    });
    // Has to stop the test, because the row's index computed next would lie past the end of the
    // counts.
    ASSERT_NE(row, rows.end()) << "a draw played " << ::testing::PrintToString(sounds) << " with "
                               << l.value("object", "");
    ++seen[static_cast<size_t>(row - rows.begin())];
    sounds.clear();
  }
  int total = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    total += seen[r];
    // 2600 draws give 200 per unit of weight, so a single row may be seen 155 to 245 times and a
    // double one 310 to 490. The ranges do not overlap, so a wrong weight shows.
    EXPECT_NEAR(seen[r], rows[r].weight * draws / 13, rows[r].weight * 45) << "row " << r;
  }
  EXPECT_EQ(total, draws);
}

}  // namespace

namespace {

// The chosen bowl and freezer are painted as their screens show: the first frame drawn after the
// hand-over already has them (no frame of bowl 1 or of the default freezer).
TEST_F(Kitchen, the_chosen_bowl_and_freezer_are_painted_before_the_first_frame) {
  // No frame is run after either SetActive, so the sprites must already be right when the call
  // returns. The choices are stored before the screens are switched on, since that is when they
  // are read.
  Open(false);
  w->settings().SetInt("CurrentBowlSelected_IceCream", 2);
  w->settings().SetInt("CurrentFreezerSelected_IceCream", 1);
  auto& controller = *IceCream_MakingMode::instance.get();
  auto sprite = [&](const std::string& path) { return At(path)->Need<cp::SpriteRenderer>().sprite; };
  At("FruitCuttingMode")->SetActive(false);
  At("MixingMode")->SetActive(true);
  EXPECT_EQ(sprite("MixingMode/MainBowl/BowlBack"), controller.IceCreamBowl_Sprites[2].id);
  At("FreezingMode")->SetActive(true);
  EXPECT_EQ(sprite("FreezingMode/BowlSlot/Bowl/BowlBack"), controller.IceCreamBowl_Sprites[2].id);
  EXPECT_EQ(sprite("FreezingMode/Freezer"), controller.IceCreamFreezer_Sprites[1].id);
}

}  // namespace
