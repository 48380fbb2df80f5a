// Timed calls and timed routines: order, waits, stopping one or all, stopping on deactivation and a
// throwing routine reported as a fault.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_world.h"

namespace {

// Records what ran and on which frame, as in "A@30", so a single comparison of the log checks both
// order and timing.
class TimingProbe : public cp::Script {
 public:
  std::vector<std::string> log;
  void A() { log.push_back("A@" + std::to_string(world().FrameCount())); }
  void B() { log.push_back("B@" + std::to_string(world().FrameCount())); }
  void C() { log.push_back("C@" + std::to_string(world().FrameCount())); }

  // A coroutine that logs once per pass and once at the end. The name is taken by value because
  // the coroutine outlives the call that made it and a reference could dangle.
  cp::Routine Counting(std::string name, float every, int times) {
    for (int i = 0; i < times; ++i) {
      log.push_back(name + std::to_string(i) + "@" + std::to_string(world().FrameCount()));
      co_await cp::WaitSeconds{every};
    }
    log.push_back(name + "end@" + std::to_string(world().FrameCount()));
  }
  cp::Routine FrameByFrame() {
    for (int i = 0; i < 3; ++i) {
      log.push_back("f" + std::to_string(world().FrameCount()));
      co_await cp::WaitFrame{};
    }
  }
  cp::Routine Throwing() {
    // The wait puts the throw into a later resume, so it does not come out of the StartRoutine
    // call.
    co_await cp::WaitSeconds{0.5f};
    throw std::runtime_error("the bowl is empty");
  }
  template <class B>
  static void Bind(B& b) {
    // CallAfter finds an operation by the name bound here; a name not listed is reported as a
    // fault when the call falls due.
    b.op("A", &TimingProbe::A).op("B", &TimingProbe::B).op("C", &TimingProbe::C);
  }
};
CP_SCRIPT(TimingProbe);

struct TimingFixture : cp::test::ScriptedObject<TimingProbe> {
  TimingProbe* probe = script;
  TimingFixture() : ScriptedObject("Clock") {}
};

TEST(TimedCalls, run_in_due_order_and_calls_due_together_keep_their_request_order) {
  TimingFixture f;
  // C is requested before A for the same moment, so request order and name order differ. B is
  // requested second but due first.
  f.probe->CallAfter("C", 0.5f);
  f.probe->CallAfter("B", 0.25f);
  f.probe->CallAfter("A", 0.5f);
  EXPECT_TRUE(f.probe->IsCallPending("C"));
  f.w.Run(1);
  // 0.25 s is frame 15, 0.5 s is frame 30 (steps of 1/60 s).
  EXPECT_EQ(f.probe->log, (std::vector<std::string>{"B@15", "C@30", "A@30"}));
  EXPECT_FALSE(f.probe->IsCallPending("C"));
}

TEST(TimedCalls, cancelled_calls_and_calls_of_a_destroyed_object_never_run) {
  TimingFixture f;
  f.probe->CallAfter("A", 0.2f);
  f.probe->CallAfter("B", 0.2f);
  f.probe->CancelCalls("A");
  auto other = f.w->Create("Other");
  auto& otherProbe = other->AddScript<TimingProbe>();
  otherProbe.CallAfter("A", 0.2f);
  other->Destroy();
  f.w.Run(0.5);
  // Cancelling goes by name, so B still runs, at 0.2 s times 60 = frame 12.
  EXPECT_EQ(f.probe->log, (std::vector<std::string>{"B@12"}));
  EXPECT_EQ(f.w.Faults(), 0);
}

TEST(TimedCalls, an_unknown_operation_is_reported_when_due) {
  TimingFixture f;
  f.probe->CallAfter("Missing", 0.1f);
  f.w.Run(0.2);
  EXPECT_EQ(f.w.Faults(), 1);
  auto lines = f.w->trace().Lines();
  bool named = false;
  // A later fault line would overwrite the result, but exactly one fault was counted above.
  for (auto& l : lines)
    if (l.value("type", "") == "fault")
      named = l.value("script", "") == "TimingProbe" && l.value("object", "") == "Clock" &&
              l.value("operation", "") == "Missing";
  EXPECT_TRUE(named);
}

TEST(Routines, wait_seconds_and_wait_frame_resume_on_the_right_frames) {
  TimingFixture f;
  // Starting from frame 1 shows that waits count from the start of the routine and not from frame
  // 0: 1 + 30 = 31, then 61.
  f.w.Frame();  // frame 1
  f.probe->StartRoutine(f.probe->Counting("s", 0.5f, 2));
  f.probe->StartRoutine(f.probe->FrameByFrame());
  f.w.Run(1.5);
  // The routines run up to their first wait at once (frame 1), then 0.5 s = 30 frames later.
  EXPECT_EQ(f.probe->log, (std::vector<std::string>{"s0@1", "f1", "f2", "f3", "s1@31", "send@61"}));
}

TEST(Routines, stop_one_or_all_and_deactivation_stop_them_for_good) {
  struct Case {
    const char* name;
    int how;  // 0 stop the first, 1 stop all, 2 deactivate the object, 3 remove the script,
              // 4 stop all and start another at once, 5 destroy the object
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"stop one", 0, {"a0@0", "b0@0", "b1@30", "bend@60"}},
      {"stop all", 1, {"a0@0", "b0@0"}},
      {"stop all, then start one", 4, {"a0@0", "b0@0", "c0@15", "cend@45"}},
      {"object destroyed", 5, {"a0@0", "b0@0"}},
      {"deactivation", 2, {"a0@0", "b0@0"}},
      {"script removed", 3, {"a0@0", "b0@0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TimingFixture f;
    // Both routines start at frame 0 and log their first entry at once, so a0@0 and b0@0 appear in
    // each case.
    auto first = f.probe->StartRoutine(f.probe->Counting("a", 0.5f, 2));
    f.probe->StartRoutine(f.probe->Counting("b", 0.5f, 2));
    // 0.25 s is 15 frames, so every action below lands in the middle of the first wait, which
    // would end at frame 30.
    f.w.Run(0.25);
    switch (c.how) {
      case 0:
        f.probe->StopRoutine(first);
        break;
      case 1:
        f.probe->StopAllRoutines();
        break;
      case 2:
        f.obj->SetActive(false);
        break;
      case 3:
        f.obj->RemoveScript(f.probe);
        break;
      case 4:
        f.probe->StopAllRoutines();
        // Stopping all must not catch a routine started afterwards: this one begins at frame 15
        // and ends at 15 + 30 = 45.
        f.probe->StartRoutine(f.probe->Counting("c", 0.5f, 1));
        break;
      case 5:
        f.obj->Destroy();
        break;
    }
    auto log = f.probe->log;  // the script may be gone after the next frame
    // In these two cases the probe may already be freed once a frame has run, so only the copied
    // log may be read.
    if (c.how == 3 || c.how == 5) {
      f.w.Run(2);
      EXPECT_EQ(log, c.expected);
      continue;
    }
    f.w.Run(1);
    if (c.how == 2) {
      // The extra second gives a routine that was merely paused time to resume and spoil the log.
      f.obj->SetActive(true);  // routines do not come back with the object
      f.w.Run(1);
    }
    EXPECT_EQ(f.probe->log, c.expected);
    EXPECT_EQ(f.w.Faults(), 0);
  }
}

TEST(Routines, a_routine_can_stop_itself_and_start_another) {
  TimingFixture f;
  cp::RoutineId self;
  // The closure is kept in a named variable because the coroutine reaches its captures through it
  // after each wait. A temporary would be gone by the first resume.
  auto body = [&]() -> cp::Routine {
    f.probe->log.push_back("before");
    co_await cp::WaitFrame{};
    // Stopping itself does not cut the routine short here: it runs on to its next wait, so the
    // following start still happens, and it is never resumed after that.
    f.probe->StopRoutine(self);
    f.probe->StartRoutine(f.probe->Counting("n", 0.1f, 1));
    co_await cp::WaitFrame{};
    f.probe->log.push_back("after stop");
  };
  // The id is assigned only when StartRoutine returns, after the body has run to its first wait.
  // The body may therefore use it only past that wait.
  self = f.probe->StartRoutine(body());
  f.w.Run(0.5);
  // The new routine starts on frame 1 and waits 0.1 s, which is 6 frames, so it ends on frame 7.
  EXPECT_EQ(f.probe->log, (std::vector<std::string>{"before", "n0@1", "nend@7"}));
}

TEST(Routines, a_throwing_routine_is_reported_once_and_the_others_go_on) {
  TimingFixture f;
  f.probe->StartRoutine(f.probe->Throwing());
  f.probe->StartRoutine(f.probe->Counting("c", 0.5f, 2));
  f.w.Run(1.5);
  EXPECT_EQ(f.w.Faults(), 1);
  EXPECT_NE(f.w.LastFault().find("the bowl is empty"), std::string::npos);
  // The throw falls on frame 30, when this routine is also due. It still resumes there and
  // finishes on frame 60.
  EXPECT_EQ(f.probe->log.back(), "cend@60");
}

TEST(Routines, starting_on_an_inactive_object_is_a_fault_not_a_run) {
  TimingFixture f;
  f.obj->SetActive(false);
  f.probe->StartRoutine(f.probe->Counting("x", 0.1f, 1));
  f.w.Run(0.5);
  // Not even the part before the first wait may run, so the log stays empty.
  EXPECT_TRUE(f.probe->log.empty());
  EXPECT_EQ(f.w.Faults(), 1);
}

}  // namespace
