// The pizza kitchen on its real scene: the Next hand-overs, the class-wide counters, the handler
// libraries' effects, kneading that follows the finger, the scratch layers and endless eating.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitchens/pizza/oven_mode.h"
#include "kitchens/pizza/stove_mode.h"
#include "kitchens/pizza/vegetable_cutting.h"
#include "kitchens/pizza/vegetables_topping.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/object.h"
#include "shell/flow/loading_bar.h"
#include "support/scene_test.h"

namespace {

// A mode's place in this array is the number that ShowMode and the case tables use, so 2 is
// StoveMode and 7 is OvenMode. An entry put in the middle shifts the later numbers in those
// tables.
constexpr const char* kModes[] = {
    "DoughMode",        "Canvas/StoveSelection", "StoveMode",         "Canvas/KnifeSelection",
    "VegetableCutting", "SauceTopping",          "VegetablesTopping", "OvenMode"};

// GoogleTest builds a new fixture for each test, so each starts from a freshly loaded scene. The
// class-wide counters live outside the scene, which is why a test below checks when they are
// reset.
class PizzaKitchen : public cp::test::SceneTest {
 protected:
  void SetUp() override {
    w.LoadScene("PizzaMakingMode");
    w.Frame();
  }
  // Shows mode `i` alone, as the chain does.
  void ShowMode(int i) {
    // Switching all modes off first makes the activation that follows a real change from hidden to
    // shown, even for the mode that was already up. The frame then lets that mode run once before
    // the test looks at it.
    for (const char* m : kModes) At(m)->SetActive(false);
    At(kModes[i])->SetActive(true);
    w.Frame();
  }
  cp::AudioSource& Effect(int i) {
    return At("SoundManager_PizzaMakingMode/Effect_" + std::to_string(i))->Need<cp::AudioSource>();
  }
};

TEST_F(PizzaKitchen, next_in_each_kitchen_mode_silences_every_loop_and_hands_over) {
  struct Case {
    int mode;
    const char* handler;
    int next;  // -1: no loading bar
  };
  // In the rows that show a loading bar the next number is the mode's own plus one, as in 0 to 1
  // and 2 to 3. The oven ends the chain, so its row expects the bar to stay hidden.
  const Case cases[] = {{0, "NextButtonClicked_DoughMaking", 1},
                        {2, "NextButtonClicked_StoveMode", 3},
                        {5, "NextButtonClicked_SauceTopping", 6},
                        {6, "NextButtonClicked_VegetablesTopping", 7},
                        {7, "NextButtonClicked_OvenMode", -1}};
  const int loops[] = {14, 22, 24, 30, 31, 34, 38};
  for (const Case& c : cases) {
    ShowMode(c.mode);
    cp::Obj loading = At("Canvas/LoadingOBJ");
    // The case before has left the loading object active. Without this reset the oven row, which
    // expects it inactive, would fail for the wrong reason.
    loading->SetActive(false);
    // The whole list is started again for each case, whichever mode is on, so a handler that stops
    // just its own mode's loops fails the check.
    for (int e : loops) {
      Effect(e).loop = true;
      Effect(e).Play();
    }
    // No showAD singleton in this scene: the screens change all the same.
    At(kModes[c.mode])->Call(c.handler);
    for (int e : loops) EXPECT_FALSE(Effect(e).IsPlaying()) << c.handler << " left effect " << e;
    EXPECT_FALSE(At(kModes[c.mode])->IsActive()) << c.handler;
    EXPECT_EQ(loading->IsActive(), c.next >= 0) << c.handler;
    if (c.next >= 0) {
      EXPECT_EQ(loading->NeedScript<LoadingBar>().Active_NextObject, At(kModes[c.next])) << c.handler;
    }
  }
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

TEST_F(PizzaKitchen, counters_reset_when_their_mode_first_runs_and_not_when_it_is_shown_again) {
  struct Case {
    int mode;
    std::vector<cp::ClassWide<int>*> counters;
  };
  using Cutting = VegetableCutting_PizzaMakingMode;
  const Case cases[] = {{2, {&StoveMode_PizzaMakingMode::SaltsCount}},
                        {4,
                         {&Cutting::PlateCount, &Cutting::DotedCount, &Cutting::TomCut, &Cutting::OniCut,
                          &Cutting::CocumCut, &Cutting::CapsiCut}},
                        {6,
                         {&VegetablesTopping_PizzaMakingMode::PlatesCount,
                          &VegetablesTopping_PizzaMakingMode::PizaPlateCount}}};
  for (const Case& c : cases) {
    // The 5 is a value that neither a reset nor a fresh start would give, so reading 0 after the
    // mode is shown proves that the mode did the reset.
    for (auto* counter : c.counters) *counter = 5;
    ShowMode(c.mode);
    for (auto* counter : c.counters) EXPECT_EQ(counter->get(), 0) << kModes[c.mode];
    // This is the second half of the rule: 2 stands for progress made in the mode. Hiding the mode
    // for a frame behind mode 0 and showing it again must leave that 2 alone.
    for (auto* counter : c.counters) *counter = 2;
    ShowMode(0);
    ShowMode(c.mode);
    for (auto* counter : c.counters) EXPECT_EQ(counter->get(), 2) << kModes[c.mode] << " shown again";
  }
}

TEST_F(PizzaKitchen, handler_events_show_their_objects_and_play_their_effects) {
  struct Case {
    int mode;
    const char* caller;  // the object whose clip calls the handler
    const char* handler;
    int effect;         // the effect that starts, or -1
    bool loops;         // it starts looping
    const char* shown;  // an object it shows, or nullptr
  };
  // Rows with effect -1 make no claim about sound, and rows with nullptr make none about objects.
  // The caller matters as well as the handler, since the call is made on that object, as in
  // Waterbowl on the water jug.
  const Case cases[] = {
      {0, "DoughMode/Flour", "onFlour", 24, true, "DoughMode/Bowl/Contents/Flourinbol"},
      {0, "DoughMode/OilJar", "onOil", 32, false, "DoughMode/Bowl/Contents/Oil"},
      {0, "DoughMode/WaterJug", "Waterbowl", 22, true, "DoughMode/Bowl/Contents/waterBowl"},
      {0, "DoughMode/Salt", "Saltbowl", -1, false, "DoughMode/Bowl/Contents/saltBowl"},
      {0, "DoughMode/WaterJug", "OnSaltBotl", -1, false, "DoughMode/Salt"},
      {0, "DoughMode/Salt", "SaltSoundOn", 33, false, nullptr},
      {2, "StoveMode/OilBottle", "OilPanOn", 31, true, "StoveMode/Pan/OilPan"},
      {2, "StoveMode/KtchpBotel", "KtchpPanOn", 34, true, "StoveMode/Pan/KtchpPan"},
      {2, "StoveMode/KtchpBotel", "SaltOn", -1, false, "StoveMode/salt"},
      {2, "StoveMode/Pan", "ButtonOn", 3, false, "StoveMode/StoveBtnHolder/StoveBtn/Hint"},
      {6, "VegetablesTopping/Topping_0", "ketchupOn", 34, true, nullptr},
      {7, "OvenMode", "OnOvnBtn", -1, false, "OvenMode/OvenBtn/Hint"},
      {7, "OvenMode", "OnOvnBtn2", 35, false, "OvenMode/Oven/Glow"},
      {7, "OvenMode", "ClockOn", 14, true, nullptr},
  };
  for (const Case& c : cases) {
    ShowMode(c.mode);
    // The object is hidden first, so finding it active afterwards can be put down to the handler
    // and not to the scene's starting state.
    if (c.shown) At(c.shown)->SetActive(false);
    for (int e = 0; e <= 38; ++e) Effect(e).Stop();
    // The mark is taken after all effects are stopped, so the search below sees just the trace
    // lines that follow the handler call.
    size_t before = w->trace().Lines().size();
    At(c.caller)->Call(c.handler);
    if (c.effect >= 0) {
      std::string source = "SoundManager_PizzaMakingMode/Effect_" + std::to_string(c.effect), action;
      const auto& lines = w->trace().Lines();
      // The last matching sound line wins. If the handler starts nothing on this source, the
      // action stays empty and matches neither "loop" nor "once", so a silent handler fails too.
      for (size_t i = before; i < lines.size(); ++i)
        if (lines[i].value("type", "") == "sound" && lines[i].value("object", "") == source)
          action = lines[i].value("action", "");
      EXPECT_EQ(action, c.loops ? "loop" : "once") << c.handler;
    }
    if (c.shown) {
      EXPECT_TRUE(At(c.shown)->IsActive()) << c.handler;
    }
  }
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

TEST_F(PizzaKitchen, each_salt_shake_shows_the_next_pinch_and_a_shake_past_the_last_is_a_fault) {
  ShowMode(2);
  cp::Obj caller = At("StoveMode/salt");
  // The count before a shake is the index of the pinch it shows: the first shake shows Salt_0 and
  // leaves the count at 1, the third shows Salt_2 and leaves it at 3.
  for (int i = 0; i < 3; ++i) {
    caller->Call("OnSaltsPan");
    EXPECT_TRUE(At("StoveMode/Pan/Salt_" + std::to_string(i))->IsActive());
    EXPECT_EQ(StoveMode_PizzaMakingMode::SaltsCount.get(), i + 1);
  }
  // With the count at 3 this shake would need a pinch of index 3. It goes through the world's
  // CallOp on the object's second script, and the test then reads the result from the world's
  // fault counter.
  w->CallOp(*caller->Scripts()[1], "OnSaltsPan", {});
  EXPECT_EQ(w.Faults(), 1);
  EXPECT_EQ(StoveMode_PizzaMakingMode::SaltsCount.get(), 3) << "a missing pinch is not counted";
}

TEST_F(PizzaKitchen, after_the_last_plate_the_board_leaves_to_2209_and_nothing_else_comes) {
  ShowMode(4);
  cp::Obj board = At("VegetableCutting/Stage/MatBoard");
  // Lines traced while the mode was being shown are kept out of the whoosh count below, which must
  // come from the board leaving.
  size_t before = w->trace().Lines().size();
  At("VegetableCutting")->Call("AllCut");
  w.Run(1.5);
  EXPECT_FLOAT_EQ(board->LocalPosition().x, 2209);
  EXPECT_TRUE(At("VegetableCutting")->IsActive()) << "the mode waits for its Next";
  EXPECT_FALSE(At("Canvas/LoadingOBJ")->IsActive());
  int whooshes = 0;
  const auto& lines = w->trace().Lines();
  for (size_t i = before; i < lines.size(); ++i)
    if (lines[i].value("type", "") == "sound" && lines[i].value("clip", "") == "whoosh") ++whooshes;
  // One whoosh is the board going out. A second would mean that something else had come in after
  // it.
  EXPECT_EQ(whooshes, 1);
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

TEST_F(PizzaKitchen, the_oven_buttons_take_their_first_tap_only) {
  ShowMode(7);
  At("OvenMode")->Call("OnOvnBtn");
  cp::Obj button = At("OvenMode/OvenBtn");
  // The touch area has to be on before the tap, or finding it off at the end would prove nothing.
  EXPECT_TRUE(button->Need<cp::TouchArea>().enabled);
  cp::Vec2 at = w->ScreenPositionOf(*button);
  // Press and release each get a frame of their own, so the game sees the finger down and then up
  // as two separate states.
  w->input().Press(at);
  w.Frame();
  w->input().Release(at);
  w.Frame();
  EXPECT_EQ(At("OvenMode")->Need<cp::Animator>().CurrentState(), "Bake");
  EXPECT_FALSE(button->Need<cp::TouchArea>().enabled) << "tagged endPlate: one tap";
}

TEST_F(PizzaKitchen, kneading_runs_only_while_a_finger_is_down) {
  ShowMode(0);
  At("Canvas/DoughKnead")->SetActive(true);
  w.Frame();
  auto& knead = At("DoughMode/Bowl/Contents")->Need<cp::Animator>();
  // Kneading has been switched on but no finger is down yet, so the animator must already be held
  // still.
  EXPECT_FALSE(knead.enabled);
  w->input().Press({200, 200});
  w.Run(1.0);
  double held = knead.time;
  EXPECT_GT(held, 0.9);
  w->input().Release({200, 200});
  w.Run(1.0);
  EXPECT_NEAR(knead.time, held, 1e-3) << "lifting the finger freezes the clip where it is";
  w->input().Press({200, 200});
  w.Run(0.5);
  // A clip that restarted would fail here: held is above 0.9, so the limit is above 1.3, while
  // half a second from zero reaches only about 0.5.
  EXPECT_GT(knead.time, held + 0.4) << "pressing again resumes it";
  w->input().Release({200, 200});
}

TEST_F(PizzaKitchen, the_scratch_surface_moves_through_its_layers_once_each_is_rubbed_on) {
  ShowMode(5);
  cp::Obj scratch = At("SauceTopping/DoughRoot/Scratch");
  auto& s = scratch->Need<cp::ScratchReveal>();
  At("SauceTopping/DoughRoot")->Call("OffAnimMat");
  EXPECT_TRUE(s.enabled) << "the sauce layer image is the surface";
  EXPECT_TRUE(At("SauceTopping/BowlHand")->IsActive());
  // The share is written straight into the component instead of being rubbed with strokes, so the
  // test covers what follows the rubbing and not the rubbing itself.
  s.revealed = 0.5f;  // rubbed past the watcher's share
  w.Run(0.5);
  EXPECT_EQ(s.layer, 1) << "Sauceimg moved it on";
  EXPECT_EQ(At("SauceTopping/DoughRoot")->Need<cp::Animator>().CurrentState(), "chesedough");
  EXPECT_TRUE(At("Canvas/Spoon2")->IsActive());
  // The surface is now on layer 1, so the share is set once more to carry it on to layer 2.
  s.revealed = 0.5f;
  w.Run(0.5);
  EXPECT_EQ(s.layer, 2);
  EXPECT_TRUE(At("SauceTopping/NextButton_SauceTopping")->IsActive());
  w.Run(0.5);
  EXPECT_EQ(s.layer, 2) << "the last layer stays";
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

TEST_F(PizzaKitchen, the_pizza_takes_any_number_of_bites_while_its_marks_stay_bounded) {
  At("DoughMode")->SetActive(false);
  At("EatingMode")->SetActive(true);
  w.Frame();
  cp::Obj pizza = At("EatingMode/ServedPizza");
  cp::Vec2 centre = w->ScreenPositionOf(*pizza);
  int bites = 0;
  for (int i = 0; i < 2000; ++i) {
    // Offsets run from -150 to 149 on both axes; tap 1, for example, lands at -113, -97. The
    // pattern repeats after 300 taps, so 2000 taps visit 300 points six or seven times each, and
    // many fall where the pizza has been eaten.
    cp::Vec2 at{centre.x + static_cast<float>((i * 37) % 300) - 150,
                centre.y + static_cast<float>((i * 53) % 300) - 150};
    w->input().Press(at);
    w.Frame();
    w->input().Release(at);
    w.Frame();
  }
  for (auto& l : w->trace().Lines())
    if (l.value("type", "") == "sound" && l.value("clip", "") == "bite") ++bites;
  EXPECT_EQ(bites, 2000) << "every tap bites";
  EXPECT_GT(pizza->ChildCount(), 10);
  // One new child for each bite would give at least 2000, well over this limit, while the lower
  // limit above shows that bites do leave marks.
  EXPECT_LT(pizza->ChildCount(), 1200) << "bites on eaten places leave no new mark";
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

// While the dough is rolled the dough bowl stands clear of the sauce bowl and of the dough at its
// full rolled size, and inside a 4:3 screen (13.3 of the reference screen's 17.8 units wide).
TEST_F(PizzaKitchen, the_dough_bowl_stands_clear_of_the_sauce_bowl_and_the_rolled_dough) {
  ShowMode(5);
  w.Run(1.2);  // the bowl has come in and the ball is out on the table
  // The dough is set to full size by hand instead of being rolled, so the check meets the largest
  // shape it has to clear.
  At("SauceTopping/DoughRoot/MatDough")->SetLocalScale({1, 1, 1});
  struct Box {
    float left, right, top, bottom;
  };
  // Boxes come from the draw list, so they measure what is put on the screen. Each is the centre
  // plus and minus half the size, with y growing downwards, and the first item with the path is
  // used.
  const auto box = [&](const std::string& path) {
    for (const cp::DrawItem& d : cp::BuildDrawList(*w))
      if (d.object && d.object->Path() == path)
        return Box{d.centre.x - d.size.x / 2, d.centre.x + d.size.x / 2, d.centre.y - d.size.y / 2,
                   d.centre.y + d.size.y / 2};
    // An object that is not drawn is reported as a failure here. The empty box only lets the
    // lambda return, so its later comparisons mean nothing.
    ADD_FAILURE() << path << " is not drawn";
    return Box{};
  };
  const Box bowl = box("SauceTopping/DoughBowl");
  for (const char* other : {"SauceTopping/DoughRoot/BeforeSauceBowl", "SauceTopping/DoughRoot/MatDough"}) {
    const Box o = box(other);
    // Two boxes are clear of each other when one lies wholly to the left, right, above or below
    // the other. Edges that just touch count as clear.
    EXPECT_TRUE(bowl.right <= o.left || o.right <= bowl.left || bowl.bottom <= o.top || o.bottom <= bowl.top)
        << "the dough bowl covers " << other;
  }
  // This is the strip a 4:3 screen loses on each side. In the units given above it is (17.8 -
  // 13.3) / 2, or about 2.2.
  const float margin = (cp::Camera::kScreenW - cp::Camera::kScreenH * 4 / 3) / 2;
  EXPECT_GE(bowl.left, margin);
  EXPECT_LE(bowl.right, cp::Camera::kScreenW - margin);
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

}  // namespace
