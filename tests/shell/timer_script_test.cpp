/*
 * Runs countdown timers frame by frame, at 60 frames a second, and checks the text they show,
 * their ticking and the line they log at the end. The helpers read the text from the scene and
 * count ticks and end lines over the whole trace.
 */
#include "shell/timer/timer_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object.h"
#include "support/test_world.h"

namespace {

// The clock sound sits on a root object outside the canvas, so hiding the timer does not hide it,
// and silence must come from the script.
std::string TimerScene(const std::string& script, float start) {
  return R"({"objects":[{"name":"Tick","audio":{"clip":"tick"}},{"name":"Canvas","canvas":{},"children":[)"
         R"({"name":"Timer","text":{"text":"--"},"scripts":[{"type":")" +
         script + R"(","fields":{"TimeLeft":)" + std::to_string(start) +
         R"(,"TimerTxt":".","ClockSound":"Tick"}}]}]}]})";
}

std::string Shown(cp::test::TestWorld& w) {
  return w->FindPath("Canvas/Timer")->Need<cp::Text>().text;
}
int Ticks(cp::test::TestWorld& w) {
  int n = 0;
  for (auto& l : w->trace().Lines()) n += l.value("type", "") == "sound" && l.value("object", "") == "Tick";
  return n;
}
int TimeUpLines(cp::test::TestWorld& w) {
  int n = 0;
  for (auto& l : w->trace().Lines()) n += l.value("text", "") == "Time is UP!";
  return n;
}

TEST(Timer, from_75_seconds_it_shows_the_seconds_within_the_minute) {
  cp::test::TestWorld w;
  w.Load(TimerScene("TimerScript", 75));
  std::vector<std::string> shown;
  for (int i = 0; i < 60 * 18; ++i) {
    w.Frame();
    if (shown.empty() || shown.back() != Shown(w)) shown.push_back(Shown(w));
  }
  // In 18 seconds the time falls from 75 to 57. The text is the remainder after whole minutes: 75
  // gives 15, 60 gives 0, then 59, 58 and 57 follow.
  std::vector<std::string> expected;
  for (int s = 15; s >= 0; --s) expected.push_back(std::to_string(s));
  expected.insert(expected.end(), {"59", "58", "57"});
  EXPECT_EQ(shown, expected);
  EXPECT_NEAR(Ticks(w), 18, 1) << "one tick a second";
}

TEST(Timer, from_zero_it_finishes_at_once_and_keeps_its_text) {
  cp::test::TestWorld w;
  w.Load(TimerScene("TimerScript", 0));
  w.Run(2);
  auto& t = w->FindPath("Canvas/Timer")->NeedScript<TimerScript>();
  EXPECT_FALSE(t.TimerOn);
  EXPECT_EQ(Shown(w), "--");
  EXPECT_EQ(Ticks(w), 0);
  EXPECT_EQ(TimeUpLines(w), 1);
}

TEST(Timer, hiding_pauses_and_showing_carries_on_until_the_end) {
  for (const char* script : {"TimerScript", "TimerScript_IceCreamMaking"}) {
    SCOPED_TRACE(script);
    cp::test::TestWorld w;
    w.Load(TimerScene(script, 10));
    auto& t = w->FindPath("Canvas/Timer")->NeedScript<TimerScript>();
    w.Run(4);
    w->FindPath("Canvas/Timer")->SetActive(false);
    int ticks = Ticks(w);
    w.Run(3);
    // Four of the ten seconds have run and the three hidden ones do not count, which leaves 6.
    // Another 5.9 then leaves about 0.1, and 0.3 more passes the end.
    EXPECT_NEAR(t.TimeLeft, 6, 0.05);
    EXPECT_EQ(Ticks(w), ticks) << "no ticking while hidden";
    w->FindPath("Canvas/Timer")->SetActive(true);
    w.Run(5.9);
    EXPECT_TRUE(t.TimerOn);
    w.Run(0.3);
    EXPECT_FALSE(t.TimerOn);
    // The last run overshoots by about 0.2 seconds, yet the time must stop at exactly 0 and not go
    // negative.
    EXPECT_EQ(t.TimeLeft, 0);
    EXPECT_EQ(Shown(w), "0");
    ticks = Ticks(w);
    w.Run(2);
    EXPECT_EQ(Ticks(w), ticks) << "the ticking stops at zero";
    EXPECT_EQ(TimeUpLines(w), std::string(script) == "TimerScript" ? 1 : 0);
    EXPECT_EQ(w.Faults(), 0) << w.LastFault();
  }
}

}  // namespace
