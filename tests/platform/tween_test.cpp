// Tween timing: delay, loop kinds, speed-based duration, completion by operation name, named tweens
// restarted by id and pausing every tween.
#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

using cp::LoopKind;
using cp::TweenSpec;
using cp::Vec3;

// Steps a world through simulated time and checks where tweened objects stand and how often
// completions ran. Tweens come from two sources: specs started in code through the world's tween
// list, and tweens declared in scene JSON, which the tests drive by id through their object. A
// completion names its operation as text, and this script's counter shows whether it ran too often
// or not at all. Values sampled mid-movement are compared with a tolerance, while final and
// restarted values are mostly compared exactly.
class TweenListener : public cp::Script {
 public:
  int done = 0;
  void Done() { ++done; }
  template <class B>
  static void Bind(B& b) {
    // Completions find the operation by this string, in `Then` and in the scene's `onComplete`
    // alike, so renaming it means changing both.
    b.op("Done", &TweenListener::Done);
  }
};
CP_SCRIPT(TweenListener);

// A world with one object "Mover" at the origin carrying a TweenListener.
struct TweenFixture : cp::test::ScriptedObject<TweenListener> {
  // The base is constructed before these members, so `obj` and `script` are already set when the
  // initialisers read them.
  cp::Obj mover = obj;
  TweenListener* listener = script;
  TweenFixture() : ScriptedObject("Mover") {}
  float X() const { return mover->Position().x; }
};

TEST(Tween, delay_holds_the_start_value_then_runs_the_full_duration) {
  TweenFixture f;
  f.w->tweens().Start(f.mover, TweenSpec::MoveTo({10, 0, 0}, 1).Easing(cp::Ease::Linear).Delay(0.5f));
  f.w.Run(0.25);
  EXPECT_FLOAT_EQ(f.X(), 0);
  f.w.Run(0.75);  // 0.5 s into the movement
  EXPECT_NEAR(f.X(), 5, 0.2);
  // 1.6 s in total, past the end at 0.5 + 1 s, so the end value must be exact.
  f.w.Run(0.6);
  EXPECT_FLOAT_EQ(f.X(), 10);
}

struct LoopCase {
  const char* name;
  // Total number of plays, not extra repeats: 2 with a duration of 1 s ends at 2 s. -1 repeats
  // without end.
  int loops;
  LoopKind kind;
  // Counted from the start of the tween, like `endAt`; the test runs only the difference between
  // the two.
  double sampleAt;  // seconds
  float sampleX;
  double endAt;
  float endX;
  bool completes;
};

TEST(Tween, loop_kinds_repeat_as_declared) {
  // At 1.25 s the second play is a quarter done: restart gives 2.5, the way back gives 10 - 2.5 =
  // 7.5, and incremental gives 10 + 2.5 = 12.5. Each direction counts as one loop, so two
  // back-and-forth loops end at 0, and 11.25 s falls in a returning play.
  const LoopCase cases[] = {
      {"restart twice", 2, LoopKind::Restart, 1.25, 2.5f, 2.2, 10, true},
      {"back and forth twice", 2, LoopKind::BackAndForth, 1.25, 7.5f, 2.2, 0, true},
      {"incremental twice", 2, LoopKind::Incremental, 1.25, 12.5f, 2.2, 20, true},
      {"endless restart", -1, LoopKind::Restart, 10.25, 2.5f, 30.25, 2.5f, false},
      {"endless back and forth", -1, LoopKind::BackAndForth, 11.25, 7.5f, 31.25, 7.5f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TweenFixture f;
    f.w->tweens().Start(f.mover, TweenSpec::MoveTo({10, 0, 0}, 1)
                                     .Easing(cp::Ease::Linear)
                                     .Loops(c.loops, c.kind)
                                     .Then(f.mover, "Done"));
    f.w.Run(c.sampleAt);
    EXPECT_NEAR(f.X(), c.sampleX, 0.2);
    f.w.Run(c.endAt - c.sampleAt);
    EXPECT_NEAR(f.X(), c.endX, 0.2);
    // The completion runs once after the last loop, not once per loop, and an endless tween does
    // not reach it.
    EXPECT_EQ(f.listener->done, c.completes ? 1 : 0);
    EXPECT_EQ(f.w->tweens().Count(), c.completes ? 0u : 1u);
  }
}

TEST(Tween, speed_based_duration_is_distance_over_speed) {
  TweenFixture f;
  f.mover->SetPosition({0, 0, 0});
  // 6 units at 2 units per second: 3 seconds.
  f.w->tweens().Start(
      f.mover, TweenSpec::MoveTo({6, 0, 0}, 2).SpeedBased().Easing(cp::Ease::Linear).Then(f.mover, "Done"));
  // With `SpeedBased` the second argument of `MoveTo` is a speed, so 1.5 s at 2 units per second
  // covers 3 units.
  f.w.Run(1.5);
  EXPECT_NEAR(f.X(), 3, 0.1);
  EXPECT_EQ(f.listener->done, 0);
  f.w.Run(1.6);
  EXPECT_FLOAT_EQ(f.X(), 6);
  EXPECT_EQ(f.listener->done, 1);
}

TEST(Tween, completion_calls_the_named_operation_once_and_an_empty_name_calls_nothing) {
  TweenFixture f;
  auto other = f.w->Create("Other");
  auto& otherListener = other->AddScript<TweenListener>();
  // OutBack overshoots before settling, so the exact check for 80 below also shows that the tween
  // lands on its target.
  f.w->tweens().Start(f.mover, TweenSpec::RotateTo(80, 0.5f).Easing(cp::Ease::OutBack).Then(other, "Done"));
  f.w->tweens().Start(f.mover, TweenSpec::ScaleTo({2, 2, 1}, 0.5f).Then(f.mover, ""));
  f.w.Run(1);
  EXPECT_EQ(otherListener.done, 1);
  EXPECT_EQ(f.listener->done, 0);
  EXPECT_FLOAT_EQ(f.mover->LocalEuler().z, 80);
  EXPECT_FLOAT_EQ(f.mover->LocalScale().x, 2);
  EXPECT_EQ(f.w.Faults(), 0);
}

TEST(Tween, completion_on_an_operation_nobody_has_is_a_fault_and_the_game_goes_on) {
  TweenFixture f;
  // Ends at 0.2 s while the scale tween still has 0.3 s to go, so the fault happens with another
  // tween in flight.
  f.w->tweens().Start(f.mover, TweenSpec::MoveTo({1, 0, 0}, 0.2f).Then(f.mover, "NoSuchOperation"));
  f.w->tweens().Start(f.mover, TweenSpec::ScaleTo({3, 3, 1}, 0.5f).Then(f.mover, "Done"));
  f.w.Run(1);
  EXPECT_EQ(f.w.Faults(), 1);
  EXPECT_NE(f.w.LastFault().find("NoSuchOperation"), std::string::npos);
  EXPECT_EQ(f.listener->done, 1);
}

// The three tweens drive rotation, local x and scale, so they can share one object without
// disturbing each other's values.
constexpr const char* kNamedTweenScene = R"({"objects":[
  {"name":"Wheel","scripts":[{"type":"TweenListener"}],
   "tweens":[
     {"id":"Spin","kind":"rotateTo","to":90,"duration":1,"ease":"Linear","onComplete":[{"call":"Done"}]},
     {"id":"Walk","kind":"moveLocalX","to":4,"duration":1,"ease":"Linear","loops":3,"loopKind":"incremental"},
     {"id":"Pulse","kind":"scale","to":[2,2],"duration":1,"ease":"Linear","loops":-1,"loopKind":"backAndForth",
      "autoPlay":true,"delay":0.5}]}]})";

TEST(Tween, restarting_a_named_tween_returns_to_its_start_values_and_plays_again) {
  cp::test::TestWorld w;
  w.Load(kNamedTweenScene);
  auto wheel = w->Find("Wheel");
  auto& listener = wheel->NeedScript<TweenListener>();
  // Set before the first start, so 10 becomes the start value: halfway to 90 is 10 + 80 / 2 = 50.
  wheel->SetLocalEuler({0, 0, 10});
  wheel->RestartTween("Spin");
  w.Run(0.5);
  EXPECT_NEAR(wheel->LocalEuler().z, 50, 1);
  wheel->RestartTween("Spin");
  EXPECT_FLOAT_EQ(wheel->LocalEuler().z, 10);  // back at once, before the next frame
  w.Run(1.1);
  EXPECT_FLOAT_EQ(wheel->LocalEuler().z, 90);
  // One completion for two starts: the run cut off by the second restart does not count.
  EXPECT_EQ(listener.done, 1);
  // A completed named tween is kept: restarting it plays it (and its completion) again.
  wheel->RestartTween("Spin");
  EXPECT_FLOAT_EQ(wheel->LocalEuler().z, 10);
  w.Run(1.1);
  EXPECT_EQ(listener.done, 2);
}

TEST(Tween, restarting_an_incremental_tween_goes_back_to_its_first_start) {
  cp::test::TestWorld w;
  w.Load(kNamedTweenScene);
  auto wheel = w->Find("Wheel");
  wheel->RestartTween("Walk");
  w.Run(1.5);  // halfway through the second loop: 4 + 2
  EXPECT_NEAR(wheel->LocalPosition().x, 6, 0.2);
  // Must return to 0, not to 4, where the interrupted second loop began.
  wheel->RestartTween("Walk");
  EXPECT_FLOAT_EQ(wheel->LocalPosition().x, 0);
  w.Run(3.1);
  EXPECT_FLOAT_EQ(wheel->LocalPosition().x, 12);
}

TEST(Tween, restart_waits_out_the_delay_again_and_pause_and_play_by_id_hold_the_value) {
  cp::test::TestWorld w;
  w.Load(kNamedTweenScene);
  auto wheel = w->Find("Wheel");
  w.Run(1);  // autoPlay: 0.5 s delay, then half way to 2
  EXPECT_NEAR(wheel->LocalScale().x, 1.5, 0.05);
  wheel->PauseTween("Pulse");
  w.Run(1);
  EXPECT_NEAR(wheel->LocalScale().x, 1.5, 0.05);
  // Resumes from the held value without a new delay: 0.25 s more takes 1.5 to 1.75.
  wheel->PlayTween("Pulse");
  w.Run(0.25);
  EXPECT_NEAR(wheel->LocalScale().x, 1.75, 0.05);
  wheel->RestartTween("Pulse");
  EXPECT_FLOAT_EQ(wheel->LocalScale().x, 1);
  w.Run(0.4);  // still inside the delay
  EXPECT_FLOAT_EQ(wheel->LocalScale().x, 1);
}

TEST(Tween, an_unknown_tween_id_is_a_fault) {
  cp::test::TestWorld w;
  w.Load(kNamedTweenScene);
  auto wheel = w->Find("Wheel");
  // `Guard` runs the call so that the fault it raises is recorded in the world, where the checks
  // below read it.
  w->Guard(nullptr, "test", [&] { wheel->RestartTween("Nope"); });
  EXPECT_EQ(w.Faults(), 1);
  EXPECT_NE(w.LastFault().find("Nope"), std::string::npos);
}

TEST(Tween, pause_all_holds_every_running_tween_until_play_all) {
  TweenFixture f;
  auto other = f.w->Create("Other");
  f.w->tweens().Start(f.mover, TweenSpec::MoveTo({10, 0, 0}, 1).Easing(cp::Ease::Linear));
  f.w->tweens().Start(other, TweenSpec::RotateTo(90, 1).Easing(cp::Ease::Linear).Delay(0.2f));
  // Both are mid-movement here: the mover at half way, the other 0.3 s past its delay.
  f.w.Run(0.5);
  f.w->tweens().PauseAll();
  Vec3 held = f.mover->Position();
  float heldAngle = other->LocalEuler().z;
  // Longer than either tween has left, so one that was not held would reach its end.
  f.w.Run(2);
  EXPECT_EQ(f.mover->Position(), held);
  EXPECT_FLOAT_EQ(other->LocalEuler().z, heldAngle);
  f.w->tweens().PlayAll();
  f.w.Run(1);
  EXPECT_FLOAT_EQ(f.X(), 10);
  EXPECT_FLOAT_EQ(other->LocalEuler().z, 90);
}

TEST(Tween, a_destroyed_target_ends_its_tweens_without_their_completion) {
  TweenFixture f;
  auto watcher = f.w->Create("Watcher");
  auto& w = watcher->AddScript<TweenListener>();
  // The completion goes to an object that outlives the target, so a count of 0 cannot come from a
  // missing receiver.
  f.w->tweens().Start(f.mover, TweenSpec::MoveTo({10, 0, 0}, 1).Then(watcher, "Done"));
  f.w.Run(0.5);
  f.mover->Destroy();
  f.w.Run(1);
  EXPECT_EQ(w.done, 0);
  EXPECT_EQ(f.w->tweens().Count(), 0u);
  EXPECT_EQ(f.w.Faults(), 0);
}

TEST(Tween, destroying_an_object_ends_only_its_own_tweens_after_kills_in_any_order) {
  TweenFixture f;
  auto other = f.w->Create("Other");
  auto& tweens = f.w->tweens();
  // Interleaved on two objects; tweens killed first from the front, the middle and the back of
  // each object's list.
  std::vector<cp::TweenId> mine, theirs;
  for (int i = 0; i < 5; ++i) {
    // Each tween lasts 2 s and the test runs 0.2 s in all, so none leaves the count by finishing.
    mine.push_back(tweens.Start(f.mover, TweenSpec::MoveTo({10, 0, 0}, 2), false));
    theirs.push_back(tweens.Start(other, TweenSpec::MoveTo({0, 10, 0}, 2), false));
  }
  // Kills 0, 2, 4 in one list and 4, 2, 0 in the other, leaving entries 1 and 3 of each.
  for (size_t i : {0u, 2u, 4u}) {
    tweens.Kill(mine[i]);
    tweens.Kill(theirs[4 - i]);
  }
  f.mover->Destroy();
  f.w.Run(0.1);
  // 10 started, 6 killed, 2 ended with the mover: the other object's 2 remain.
  EXPECT_EQ(tweens.Count(), 2u);
  EXPECT_TRUE(tweens.IsRunning(theirs[1]));
  EXPECT_TRUE(tweens.IsRunning(theirs[3]));
  // A new object in the freed slot starts with no tweens and keeps its own.
  auto next = f.w->Create("Next");
  cp::TweenId fresh = tweens.Start(next, TweenSpec::MoveTo({1, 0, 0}, 2), false);
  // Ends the last two old tweens, so only the new object's tween may still count.
  other->Destroy();
  f.w.Run(0.1);
  EXPECT_EQ(tweens.Count(), 1u);
  EXPECT_TRUE(tweens.IsRunning(fresh));
}

}  // namespace
