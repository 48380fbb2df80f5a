/*
 * Checks small visual scripts: blinking hints, a bee with two pictures, random particle bursts, an
 * animation started by touch, and a particle bank. Each test loads a small JSON scene, advances it
 * at 60 frames a second and reads the components directly.
 */
#include "shell/visual/visual_helpers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/object.h"
#include "support/test_world.h"

namespace {

// The alphas a blinking object takes over `seconds`, sampled every frame.
std::set<float> AlphasOver(cp::test::TestWorld& w, const std::string& path, double seconds, bool image) {
  // A set keeps only distinct values, so two entries mean the object blinks and one means it holds
  // still. A fade would add values between 0 and 1.
  std::set<float> seen;
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
    w.Frame();
    cp::Object& o = *w->FindPath(path);
    seen.insert(image ? o.Need<cp::Image>().color.a : o.Need<cp::SpriteRenderer>().color.a);
  }
  return seen;
}

TEST(Blink, only_some_blinks_start_again_when_shown_again) {
  struct Case {
    const char* script;
    bool image;
    // Listed for each script because it does not follow from the kind of component:
    // BlinkEffectSprite_CakeMaking restarts, while the other two sprite blinks do not.
    bool restarts;
  };
  for (const Case& c :
       {Case{"BlinkEffectCanvas_BurgerMaking", true, true}, Case{"BlinkEffectCanvas_CakeMaking", true, true},
        Case{"BlinkEffectCanvas_IceCreamMaking", true, true},
        Case{"BlinkEffectSprite_CakeMaking", false, true}, Case{"BlinkEffectSprite", false, false},
        Case{"BlinkEffectSprite_IceCreamMaking", false, false}}) {
    SCOPED_TRACE(c.script);
    cp::test::TestWorld w;
    // Both kinds of script use 0.3 seconds off and on, under different field names. One second of
    // sampling is longer than the full 0.6 second cycle, so a running blink shows both alphas.
    std::string fields = c.image ? R"({"BlinktimeOff":0.3,"BlinktimeOn":0.3})"
                                 : R"({"EyesOn_TimeDelay":0.3,"EyesOff_TimeDelay":0.3})";
    std::string look = c.image ? R"("image":{"sprite":"ui/star"})" : R"("sprite":{"id":"ui/star"})";
    w.Load(R"({"objects":[{"name":"Canvas","canvas":{},"children":[{"name":"Hint",)" + look +
           R"(,"scripts":[{"type":")" + c.script + R"(","fields":)" + fields + "}]}]}]}");
    EXPECT_EQ(AlphasOver(w, "Canvas/Hint", 1, c.image), (std::set<float>{0, 1})) << "blinks from the start";
    w->FindPath("Canvas/Hint")->SetActive(false);
    w.Run(0.5);
    w->FindPath("Canvas/Hint")->SetActive(true);
    // A blink that does not restart keeps a single alpha; which of the two it is does not matter
    // here.
    EXPECT_EQ(AlphasOver(w, "Canvas/Hint", 1, c.image).size(), c.restarts ? 2u : 1u);
    EXPECT_EQ(w.Faults(), 0) << w.LastFault();
  }
}

TEST(Bee, each_picture_shows_for_its_own_delay) {
  cp::test::TestWorld w;
  w.Load(
      R"({"objects":[{"name":"Bee","sprite":{"id":"icecream/egg"},"scripts":[{"type":"BeeAnimationScript",)"
      R"("fields":{"Image1":"icecream/bowl_1","Image2":"icecream/bowl_2","Image1_TimeDelay":0.2,)"
      R"("Image2_TimeDelay":0.4}}]}]})");
  // Frames showing each picture over 1.2 s: two full cycles of 0.2 + 0.4.
  int first = 0, second = 0;
  // 72 frames are 1.2 seconds. The first picture should take 2 x 0.2 s, or 24 frames, and the
  // second 2 x 0.4 s, or 48; the margin of 2 allows for frames at the changes.
  for (int i = 0; i < 72; ++i) {
    w.Frame();
    (w->FindPath("Bee")->Need<cp::SpriteRenderer>().sprite == "icecream/bowl_1" ? first : second)++;
  }
  EXPECT_NEAR(first, 24, 2);
  EXPECT_NEAR(second, 48, 2);
}

TEST(RandomParticles, each_showing_bursts_once_and_hides_after_1_2_seconds) {
  cp::test::TestWorld w;
  w.Load(R"({"objects":[{"name":"A","particles":{}},{"name":"B","particles":{}},)"
         R"({"name":"Burst","active":false,"scripts":[{"type":"PLayRandomparticles_BurgerMaking",)"
         R"("fields":{"Taskparticles":["A","B"]}}]}]})");
  // The script picks A or B at random, so only the sum of both counters is predictable.
  auto starts = [&] {
    return w->FindPath("A")->Need<cp::Particles>().starts + w->FindPath("B")->Need<cp::Particles>().starts;
  };
  for (int showing = 1; showing <= 3; ++showing) {
    w->FindPath("Burst")->SetActive(true);
    // Stops at 1.1 seconds, just before the hiding is due, and then at 1.3, just after it.
    w.Run(1.1);
    EXPECT_TRUE(w->FindPath("Burst")->IsActive()) << showing;
    w.Run(0.2);
    EXPECT_FALSE(w->FindPath("Burst")->IsActive()) << showing;
    // The counters are never reset, so the sum equals the number of showings so far; a second
    // burst in one showing would raise it too far.
    EXPECT_EQ(starts(), showing);
  }
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

TEST(MouseDownAnim, only_the_first_touch_starts_the_animation) {
  cp::test::TestWorld w;
  w.Load(
      R"({"clips":{"Wiggle":{"length":1,"tracks":[]}},"objects":[{"name":"Anim","animator":{"enabled":false,)"
      R"("states":{"Go":"Wiggle"},"default":"Go"}},{"name":"Hint"},)"
      R"({"name":"Prop","sprite":{"id":"icecream/egg"},"touch":{"size":[1,1]},"scripts":[)"
      R"({"type":"MouseDownAnimPlay_BurgerMaking","fields":{"Animobject":"Anim","indicator":"Hint","haveObj":true}}]}]})");
  w.Frame();
  // The scene gives Prop no position, so the touch aims at the world origin, converted to screen
  // coordinates as the input expects.
  cp::Vec2 at = w->camera().WorldToScreen({0, 0, 0});
  w->input().Press(at);
  w.Frame();
  w->input().Release(at);
  w.Frame();
  // The animator is disabled in the scene, so only the touch can account for it being enabled
  // here.
  EXPECT_TRUE(w->FindPath("Anim")->Need<cp::Animator>().enabled);
  EXPECT_FALSE(w->FindPath("Hint")->IsActive());
  EXPECT_FALSE(w->FindPath("Prop")->Need<cp::TouchArea>().enabled) << "no second reaction";
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

TEST(ParticleBank, a_burst_moves_to_its_object_and_plays) {
  cp::test::TestWorld w;
  w.Load(
      R"({"objects":[{"name":"Cut","active":false,"particles":{}},{"name":"Knife","pos":[2,1]},)"
      R"({"name":"Bank","scripts":[{"type":"ParticlesObj_PizzaMakingMode","fields":{"CutParticles":"Cut"}}]}]})");
  w.Frame();
  ParticlesObj_PizzaMakingMode::ins.get()->CutParticlesCall(w->FindPath("Knife"));
  cp::Object& cut = *w->FindPath("Cut");
  // Cut starts hidden and without a position of its own in the scene. The call must therefore show
  // it, move it to the knife at (2, 1, 0) and start it exactly once.
  EXPECT_TRUE(cut.IsActive());
  EXPECT_EQ(cut.Position(), (cp::Vec3{2, 1, 0}));
  EXPECT_EQ(cut.Need<cp::Particles>().starts, 1);
}

}  // namespace
