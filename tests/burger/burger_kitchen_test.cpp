/*
 * Drives the burger scene by calling the handlers of its animation events by name, through Call,
 * instead of waiting for the clips to reach them, and then reads back sounds, particle bursts,
 * tweens, visible objects and counters. Tests begin with Open, and the loops that need a fresh
 * scene call it again for each case. The counters and choices in C are static, so they outlive a
 * load, and the last test pins which of them a load resets. Where totals may already be above
 * zero, the tests compare with a value taken just before the call.
 */
#include <string>
#include <vector>

#include "burger/burger_fixture.h"
#include "kitchens/burger/burger_make.h"
#include "kitchens/burger/burger_taps.h"

namespace {

using burger_test::Burger;
using C = BurgerMake_BurgerMaking;

// What an animation event does to the burger sound manager's effects.
struct SoundCase {
  // Handler name sent to Stove/Plate.
  const char* op;
  // Effect numbers that the handler must start, as one-shots and as loops. Both lists may hold
  // several: eggBroke has to play 26 and 25 from one call.
  std::vector<int> once, looped;
};

TEST_F(Burger, each_kitchen_event_plays_its_effects) {
  const SoundCase cases[] = {
      {"MilkLayer", {22}, {}},  {"SugaronJug", {}, {23}},   {"SugarBowlIn", {}, {23}},
      {"FillSilver", {24}, {}}, {"FlourBowlIn", {24}, {}},  {"AfterBake", {35}, {}},
      {"eggScramb", {26}, {}},  {"eggBroke", {26, 25}, {}}, {"BlnderSndOn", {}, {20}},
      {"ketchupOn", {}, {34}},  {"OilOnpAn", {32}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.op);
    Open();
    At("Sound")->Call("StopAllSounds");  // the manager is kept across the loads of this loop
    // Only the rise is checked, not the total. FillSilver and FlourBowlIn both play effect 24, so
    // a fixed total of 1 could not serve both cases if the count carries over with the manager.
    std::vector<int> onceBefore, loopBefore;
    for (int e : c.once) onceBefore.push_back(Effect(e, "once"));
    for (int e : c.looped) loopBefore.push_back(Effect(e, "loop"));
    Call("Stove/Plate", c.op);
    for (size_t i = 0; i < c.once.size(); ++i)
      EXPECT_EQ(Effect(c.once[i], "once"), onceBefore[i] + 1) << c.once[i];
    for (size_t i = 0; i < c.looped.size(); ++i)
      EXPECT_EQ(Effect(c.looped[i], "loop"), loopBefore[i] + 1) << c.looped[i];
    EXPECT_EQ(w.Faults(), 0) << w.LastFault();
  }
}

// A looping effect and the event that stops it.
TEST_F(Burger, each_stopping_event_silences_its_effect) {
  // The pairs are about stopping only. AfterBake stops loop 14 here, while the test above has the
  // same event start one-shot 35.
  const std::pair<const char*, int> cases[] = {
      {"MilkBack", 22},     {"sugarobjOut", 23},      {"jugoff", 19},
      {"PinkBowlOut", 24},  {"FlourobjOut", 24},      {"AfterBake", 14},
      {"BlnderSndOff", 20}, {"ketchupBottleoff", 34}, {"OiloutCall", 32}};
  for (const auto& [op, effect] : cases) {
    SCOPED_TRACE(op);
    Open();
    // The loop is started directly on the manager, so a case doesn't depend on the event that
    // would normally start it, and there is a playing source for the handler to silence.
    At("Sound")->Call("PlayEffect_Loop", effect);
    Call("Stove/Plate", op);
    // Each effect has its own source under Sound, named by number: effect 22 is Sound/E22.
    EXPECT_FALSE(At("Sound/E" + std::to_string(effect))->Need<cp::AudioSource>().IsPlaying());
  }
  // The sugar on the jug stops by itself two seconds later.
  Open();
  Call("Stove/Plate", "SugaronJug");
  // The two waits bracket the stop: still playing at 1.9 s, silent at 1.9 + 0.2 = 2.1 s. The
  // margin of a tenth on either side leaves room for the frame step.
  w.Run(1.9);
  EXPECT_TRUE(At("Sound/E23")->Need<cp::AudioSource>().IsPlaying());
  w.Run(0.2);
  EXPECT_FALSE(At("Sound/E23")->Need<cp::AudioSource>().IsPlaying());
}

// One scene carries the whole sequence, so the calls must stay in this order and totals build up:
// the star burst stands at 1 after the oil goes out and at 2 once the patty is plated.
TEST_F(Burger, the_stove_steps_pour_cook_and_plate_the_chosen_patty) {
  Open();
  Call("Stove/Plate", "OilOnpAn");
  EXPECT_TRUE(Active("Stove/oilPar"));
  EXPECT_EQ(Bursts("Stove/oilPar"), 1);
  EXPECT_TRUE(Active("Stove/OilonPan"));
  Call("Stove/Plate", "OiloutCall");
  EXPECT_FALSE(Active("Stove/oilPar"));
  EXPECT_EQ(Bursts("Fx/Star"), 1);
  EXPECT_EQ(State("Stove/OilJar"), "oilout");
  Call("Stove/Plate", "onPanMeat");
  Call("Stove/Plate", "Panhand");
  EXPECT_TRUE(Active("Stove/PanMeat"));
  EXPECT_TRUE(Active("Stove/HandForPan"));
  // Both loops and the oven object are switched on by hand, so that ovenoff has something to turn
  // off and the three checks after it can't pass merely because nothing was running.
  At("Sound")->Call("PlayEffect_Loop", 30);
  At("Sound")->Call("PlayEffect_Loop", 31);
  At("Fx/Oven")->SetActive(true);
  Call("Controller", "ovenoff");
  EXPECT_FALSE(At("Sound/E30")->Need<cp::AudioSource>().IsPlaying());
  EXPECT_FALSE(At("Sound/E31")->Need<cp::AudioSource>().IsPlaying());
  EXPECT_FALSE(Active("Fx/Oven"));

  Call("Stove/Plate", "onPlateMeat");
  EXPECT_TRUE(Active("Stove/Plate/Patty"));
  EXPECT_EQ(At("Stove/Plate/Patty")->Need<cp::SpriteRenderer>().sprite, "tools/patty_2")
      << "the chosen patty";
  EXPECT_EQ(Bursts("Fx/Star"), 2);
  EXPECT_TRUE(At("Stove/Plate")->Need<cp::Animator>().enabled);
  // The animator is still on right after onPlateMeat. By 0.45 s it must be off and the Away tween
  // in progress, so a much longer wait could miss the tween.
  w.Run(0.45);
  EXPECT_FALSE(At("Stove/Plate")->Need<cp::Animator>().enabled);
  EXPECT_TRUE(At("Stove/Plate")->IsTweenRunning("Away"));
  Call("Stove/Plate", "onPlate");
  EXPECT_TRUE(Active("StoveDone")) << "mode screen 4";
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

TEST_F(Burger, layers_and_their_bursts_advance_in_step) {
  Open();
  // The scene is not reopened between layers, so both counters run on: each is 1 after layer 0 and
  // 2 after layer 1. BurgirCount is checked after BurgerItemsOn, BurgirParticCount after
  // NextPlateItem.
  for (int layer = 0; layer < 2; ++layer) {
    SCOPED_TRACE(layer);
    std::string plate = "Deco/EndPlate" + std::to_string(layer), item = "Deco/Layer" + std::to_string(layer);
    Call(plate, "BurgerItemsOn");
    EXPECT_FALSE(Active(plate + "/Layer"));
    EXPECT_TRUE(Active(item));
    EXPECT_EQ(C::BurgirCount, layer + 1);
    // Taken between the two calls, so the burst counted below belongs to NextPlateItem alone.
    int bursts = Bursts("Fx/Cut");
    Call(item, "NextPlateItem");
    EXPECT_FALSE(At(item)->Need<cp::Animator>().enabled);
    EXPECT_TRUE(At(item)->IsTweenRunning("Settle"));
    EXPECT_EQ(Bursts("Fx/Cut"), bursts + 1);
    EXPECT_EQ(C::BurgirParticCount, layer + 1);
  }
  // The cheese buttons' burst: the cut particles over the burger.
  int bursts = Bursts("Fx/Cut");
  Call("Buttons", "PlayParticles_AfterCheeseSelected");
  EXPECT_EQ(Bursts("Fx/Cut"), bursts + 1);
  EXPECT_NEAR(At("Fx/Cut")->Position().y, -0.15, 1e-4);
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

TEST_F(Burger, the_sixty_second_bite_is_not_taken) {
  Open();
  At("Eat")->SetActive(true);
  w.Frame();
  // 62 taps must leave 61 bites. The counter, the sound, the bite marks and the vibrations are
  // checked separately, so a last tap that got only partly through would show.
  for (int bite = 1; bite <= 62; ++bite) Tap("Eat");
  EXPECT_EQ(C::EatCount, 61);
  EXPECT_EQ(Effect(37, "once"), 61);
  int bites = 0, vibrations = 0;
  // Only marks active in the scene count; a hidden object named Bite adds nothing.
  w->ForEachObject([&](cp::Object& o) { bites += o.Name() == "Bite" && o.IsActiveInScene(); });
  for (auto& l : w->trace().Lines()) vibrations += l.value("type", "") == "vibrate";
  EXPECT_EQ(bites, 61);
  EXPECT_EQ(vibrations, 61);
  EXPECT_FALSE(Active("Eat/Text"));
}

TEST_F(Burger, the_next_buttons_ask_for_an_interstitial_only_with_the_show_ad_singleton) {
  const std::pair<const char*, const char*> cases[] = {
      {"NextButtonCliced_StoveMode", "BurgerMaking_StoveMode"},
      {"NextButtonCliced_VegetableMode", "BurgerMaking_VegetableMode"},
      {"NextButtonCliced_BurgerDecorationMode", "BurgerMaking_BurgerDecorationMode"}};
  // Each button is tried in both set-ups. Without the singleton neither the step's event nor the
  // request may be logged; with it, exactly one of each.
  for (bool singleton : {false, true}) {
    for (const auto& [op, event] : cases) {
      SCOPED_TRACE(op);
      Open(singleton);
      int steps = Events(event), asks = Events("interstitial_Ad_is_Called");
      Call("Controller", op);
      EXPECT_EQ(Events(event) - steps, singleton ? 1 : 0);
      EXPECT_EQ(Events("interstitial_Ad_is_Called") - asks, singleton ? 1 : 0);
    }
  }
}

TEST_F(Burger, reloading_starts_every_counter_over_and_keeps_the_choices) {
  Open();
  // Any non-zero value works here: it shows that the zeros found after the second Open were
  // written by the load.
  for (auto* counter : {&C::DotedCount, &C::TomCut, &C::OniCut, &C::CocumCut, &C::CapsiCut, &C::PlateCount,
                        &C::BurgirCount, &C::BurgirParticCount, &C::EatCount})
    *counter = 3;
  // The choices are non-zero too, so a load that cleared them along with the counters would fail
  // the checks below.
  C::CurrentStoveSelected_Burger = 2;
  C::CurrentMeatSelected_Burger = 3;
  C::CurrentKnifeSelected_Burger = 1;
  C::CurrentCheeseSelected_Burger = 2;
  C::CurrentBurgerBunSelected_Burger = 3;
  Open();
  for (auto* counter : {&C::DotedCount, &C::TomCut, &C::OniCut, &C::CocumCut, &C::CapsiCut, &C::PlateCount,
                        &C::BurgirCount, &C::BurgirParticCount, &C::EatCount})
    EXPECT_EQ(*counter, 0);
  EXPECT_EQ(C::CurrentStoveSelected_Burger, 2);
  EXPECT_EQ(C::CurrentMeatSelected_Burger, 3);
  EXPECT_EQ(C::CurrentKnifeSelected_Burger, 1);
  EXPECT_EQ(C::CurrentCheeseSelected_Burger, 2);
  EXPECT_EQ(C::CurrentBurgerBunSelected_Burger, 3);
}

}  // namespace
