// Taps on world objects run the calls of their touch area's `onTap` list.
#include <gtest/gtest.h>

#include "platform/object.h"
#include "support/test_world.h"

namespace {

constexpr cp::Vec2 kCentre{cp::Camera::kScreenW / 2, cp::Camera::kScreenH / 2};

TEST(TouchTap, a_tap_runs_the_calls_only_when_released_over_an_enabled_area) {
  cp::test::TestWorld w;
  w.Load(R"({"objects":[
    {"name":"Button","touch":{"size":[1,1],"onTap":[{"target":"Lamp","setActive":true}]}},
    {"name":"Lamp","active":false}]})");
  auto tap = [&](cp::Vec2 down, cp::Vec2 up) {
    w->input().Press(down);
    w.Frame();
    w->input().Release(up);
    w.Frame();
  };
  tap(kCentre, {kCentre.x + 300, kCentre.y});  // dragged off before release
  EXPECT_FALSE(w->FindPath("Lamp")->IsActive());
  w->FindPath("Button")->Find<cp::TouchArea>()->enabled = false;
  tap(kCentre, kCentre);
  EXPECT_FALSE(w->FindPath("Lamp")->IsActive());
  // Switched off while the finger is down (as a screen does once its step is done): no tap.
  w->FindPath("Button")->Find<cp::TouchArea>()->enabled = true;
  w->input().Press(kCentre);
  w.Frame();
  w->FindPath("Button")->Find<cp::TouchArea>()->enabled = false;
  w->input().Release(kCentre);
  w.Frame();
  EXPECT_FALSE(w->FindPath("Lamp")->IsActive());
  w->FindPath("Button")->Find<cp::TouchArea>()->enabled = true;
  tap(kCentre, kCentre);
  EXPECT_TRUE(w->FindPath("Lamp")->IsActive());
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

}  // namespace
