/*
 * Loads a small scene from JSON and follows one script through it: its fields are filled by their
 * bound names, its lifecycle calls are counted, and a finished tween calls back into it.
 */
#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

class SmokeCounter : public cp::Script {
 public:
  int created = 0, first = 0, activated = 0, frames = 0, pings = 0;
  float speed = 0;
  cp::Obj other;
  void OnCreated() override { ++created; }
  void OnFirstRun() override { ++first; }
  void OnActivated() override { ++activated; }
  void OnFrame() override { ++frames; }
  void Ping() { ++pings; }
  template <class B>
  static void Bind(B& b) {
    b.field("speed", &SmokeCounter::speed).field("other", &SmokeCounter::other);
    b.op("Ping", &SmokeCounter::Ping);
  }
};
CP_SCRIPT(SmokeCounter);

TEST(Smoke, scene_loads_and_runs_lifecycle) {
  cp::test::TestWorld w;
  w.Load(R"({"objects":[{"name":"A","scripts":[{"type":"SmokeCounter","fields":{"speed":2.5,"other":"B"}}],
    "tweens":[{"id":"Grow","kind":"scale","to":[2,2],"duration":1,"onComplete":[{"call":"Ping"}]}]},
    {"name":"B","active":false}]})");
  auto* s = w->FindScript<SmokeCounter>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->created, 1);
  // Creation and activation happen during loading, while the first run waits for the first frame.
  EXPECT_EQ(s->activated, 1);
  EXPECT_FLOAT_EQ(s->speed, 2.5f);
  EXPECT_TRUE(s->other);
  w.Frame();
  EXPECT_EQ(s->first, 1);
  EXPECT_EQ(s->frames, 1);
  s->object().RestartTween("Grow");
  // Slightly longer than the tween's one second, so it has certainly finished and made its call.
  w.Run(1.1);
  EXPECT_EQ(s->pings, 1);
  EXPECT_FLOAT_EQ(s->object().LocalScale().x, 2);
  EXPECT_EQ(w.Faults(), 0);
}

}  // namespace
