// Animation clips played by an animator: property keys, events at their times, following states,
// freezing when disabled and playing the current state again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_world.h"

namespace {

// Notes each event's argument with the world time at which it fired, so the tests can check both
// order and timing. Its second operation removes the animator from inside an event.
class AnimProbe : public cp::Script {
 public:
  struct Mark {
    std::string what;
    double at;
  };
  std::vector<Mark> marks;
  void Hit(std::string what) { marks.push_back({std::move(what), world().Time()}); }
  void DropAnimator() { object().Remove<cp::Animator>(); }
  std::vector<std::string> Names() const {
    std::vector<std::string> n;
    for (auto& m : marks) n.push_back(m.what);
    return n;
  }
  double At(const std::string& what, int nth = 0) const {
    // The count goes down only on a matching name, because the second half of the condition runs
    // only then. At("idle", 1) thus skips one idle and returns the second; -1 means there were too
    // few.
    for (auto& m : marks)
      if (m.what == what && nth-- == 0) return m.at;
    return -1;
  }
  template <class B>
  static void Bind(B& b) {
    // Clip events name their handler by text, so a method can be reached from the scene only under
    // a name bound here.
    b.op("Hit", &AnimProbe::Hit).op("DropAnimator", &AnimProbe::DropAnimator);
  }
};
CP_SCRIPT(AnimProbe);

using Names = std::vector<std::string>;
constexpr double kFrame = 1.0 / 60;

// Hop lists its events out of order, at 1, 0 and 0.5, so the tests also show that they fire by
// time and not by place in the list. Its scale track stops at 0.5 to test holding a last value.
constexpr const char* kAnimScene = R"({
  "clips":{
    "Hop":{"length":1,
      "tracks":[{"prop":"pos.y","keys":[[0,0],[0.5,2],[1,0]]},
                {"path":"Light","prop":"active","keys":[[0,false],[0.5,true]]},
                {"path":"Light","prop":"sprite","keys":[[0,"test/off"],[0.75,"test/on"]]},
                {"prop":"alpha","keys":[[0,1],[1,0.5]]},
                {"prop":"scale.x","keys":[[0,1],[0.5,2]]}],
      "events":[{"t":1,"call":"Hit","arg":"end"},{"t":0,"call":"Hit","arg":"start"},{"t":0.5,"call":"Hit","arg":"mid"}]},
    "Idle":{"length":0.5,"loop":true,"events":[{"t":0,"call":"Hit","arg":"idle"},{"t":0.25,"call":"Hit","arg":"half"}]}},
  "objects":[{"name":"Frog","sprite":{},"animator":{"default":"Hop","states":{"Hop":{"clip":"Hop","next":"Idle"},"Idle":"Idle"}},
    "scripts":[{"type":"AnimProbe"}],
    "children":[{"name":"Light","sprite":{}}]}]})";

struct AnimFixture {
  cp::test::TestWorld w;
  cp::Obj frog;
  cp::Animator* animator = nullptr;
  AnimProbe* probe = nullptr;
  AnimFixture() {
    // The clip refers to these sprites by name, so they are added before the scene is loaded.
    w->content().AddSprite("test/off", {100, 100});
    w->content().AddSprite("test/on", {100, 100});
    w.Load(kAnimScene);
    frog = w->Find("Frog");
    // These pointers refer to components owned by the scene, so they hold only while the world
    // lives and the animator stays on the object.
    animator = &frog->Need<cp::Animator>();
    probe = &frog->NeedScript<AnimProbe>();
  }
  cp::Obj Light() { return frog->FindChild("Light"); }
};

TEST(Animation, keys_set_properties_and_events_fire_at_their_times_including_zero_and_the_end) {
  AnimFixture f;
  // At 0.25 s the height is half way along the rise from 0 to 2, so 1. The active and sprite
  // tracks do not blend: they keep their first key until 0.5 and 0.75.
  f.w.Run(0.25);
  EXPECT_NEAR(f.frog->LocalPosition().y, 1, 0.05);
  EXPECT_FALSE(f.Light()->IsActive());
  EXPECT_EQ(f.Light()->Need<cp::SpriteRenderer>().sprite, "test/off");
  f.w.Run(0.55);  // 0.8 s
  EXPECT_TRUE(f.Light()->IsActive());
  EXPECT_EQ(f.Light()->Need<cp::SpriteRenderer>().sprite, "test/on");
  // Alpha falls by 0.5 over the second, so at 0.8 s it is 1 - 0.4 = 0.6.
  EXPECT_NEAR(f.frog->Need<cp::SpriteRenderer>().color.a, 0.6, 0.02);
  EXPECT_FLOAT_EQ(f.frog->LocalScale().x, 2) << "a track whose keys end early holds its last value";
  f.w.Run(0.2);  // 1.0 s: the clip ends where its last keys are
  EXPECT_FLOAT_EQ(f.frog->LocalPosition().y, 0);
  EXPECT_EQ(f.probe->Names(), (Names{"start", "mid", "end"}));
  EXPECT_NEAR(f.probe->At("start"), kFrame, 1e-6);
  // An event fires on the first frame at or past its time, so it may be a frame late; the extra
  // hundredth absorbs rounding.
  EXPECT_NEAR(f.probe->At("mid"), 0.5, 1.01 * kFrame);
  EXPECT_NEAR(f.probe->At("end"), 1.0, 1.01 * kFrame);
}

TEST(Animation, a_finished_state_moves_on_to_its_next_and_a_looping_clip_fires_each_loop) {
  AnimFixture f;
  f.w.Run(2.2);  // Hop for 1 s, then 1.2 s of Idle: loops start at 1, 1.5, 2
  EXPECT_EQ(f.animator->CurrentState(), "Idle");
  // Idle's marks fall at 1, 1.25, 1.5, 1.75 and 2. The next "half" would come at 2.25, just after
  // the run ends.
  EXPECT_EQ(f.probe->Names(), (Names{"start", "mid", "end", "idle", "half", "idle", "half", "idle"}));
  EXPECT_NEAR(f.probe->At("idle", 1), 1.5, 1.01 * kFrame);
  EXPECT_NEAR(f.probe->At("idle", 2), 2.0, 1.01 * kFrame);
  EXPECT_NEAR(f.probe->At("half", 1), 1.75, 1.01 * kFrame);
}

TEST(Animation, disabling_the_animator_freezes_it_where_it_is) {
  AnimFixture f;
  f.w.Run(0.25);
  f.animator->SetEnabled(false);
  float y = f.frog->LocalPosition().y;
  f.w.Run(2);
  EXPECT_FLOAT_EQ(f.frog->LocalPosition().y, y);
  EXPECT_EQ(f.probe->Names(), (Names{"start"}));
  f.animator->SetEnabled(true);
  f.w.Run(0.3);
  EXPECT_EQ(f.probe->Names(), (Names{"start", "mid"}));
  // The clip had played 0.25 s when it froze for 2 s, so its event at 0.5 comes at 0.25 + 2 + 0.25
  // = 2.5 in world time.
  EXPECT_NEAR(f.probe->At("mid"), 2.5, 1.01 * kFrame);
}

TEST(Animation, playing_the_current_state_carries_on_unless_asked_to_start_over) {
  AnimFixture f;
  f.w.Run(0.25);
  // Had this started the clip over, a second "start" would be noted and 0.3 s would not reach
  // "mid".
  f.animator->Play("Hop");
  f.w.Run(0.3);
  EXPECT_EQ(f.probe->Names(), (Names{"start", "mid"}));
  f.animator->Play("Hop", true);
  f.w.Frame();
  EXPECT_EQ(f.probe->Names(), (Names{"start", "mid", "start"}));
  // Hop rises 2 units in half a second, or 4 a second, so one frame after the restart the height
  // is 4 frames' worth of a second.
  EXPECT_NEAR(f.frog->LocalPosition().y, 4 * kFrame, 0.01);
  // An unknown state is an error. Guard turns it into a counted fault, and the animator stays in
  // the state it had.
  f.w->Guard(nullptr, "test", [&] { f.animator->Play("Swim"); });
  EXPECT_EQ(f.w.Faults(), 1);
  EXPECT_EQ(f.animator->CurrentState(), "Hop");
}

TEST(Animation, reactivating_the_object_rewinds_to_the_default_state) {
  AnimFixture f;
  f.w.Run(1.2);
  EXPECT_EQ(f.animator->CurrentState(), "Idle");
  // Both switches happen with no frame between them, so the rewind cannot depend on a frame
  // passing while the object is hidden.
  f.frog->SetActive(false);
  f.frog->SetActive(true);
  f.w.Frame();
  EXPECT_EQ(f.animator->CurrentState(), "Hop");
  EXPECT_EQ(f.probe->Names().back(), "start");
}

TEST(Animation, an_event_that_removes_its_animator_ends_the_clip_there_and_the_game_goes_on) {
  cp::test::TestWorld w;
  // Both events are due at 0.2 and the first removes the animator that is firing them, so the
  // second must not run.
  w.Load(
      R"({"clips":{"Wave":{"length":1,"events":[{"t":0.2,"call":"DropAnimator"},{"t":0.2,"call":"Hit","arg":"late"}]}},
    "objects":[{"name":"Frog","animator":{"default":"Wave","states":{"Wave":{"clip":"Wave","next":"Wave"}}},
                "scripts":[{"type":"AnimProbe"}]}]})");
  auto frog = w->Find("Frog");
  // Running past the clip's full second also shows that a removed animator does not go on to its
  // next state.
  w.Run(1.5);
  EXPECT_EQ(frog->Find<cp::Animator>(), nullptr);
  EXPECT_TRUE(frog->NeedScript<AnimProbe>().marks.empty());
  EXPECT_EQ(w.Faults(), 0);
}

}  // namespace
