/*
 * Queues two kinds of delayed script work and runs what has fallen due. Named calls leave their
 * queue, are sorted and go to World::CallOp; a due routine is moved out of its list, resumed, and
 * put back if it waits again. Stops are recorded first and acted on later: as dead flags, as
 * per-serial bounds that ApplyStops turns into flags, or as a mark that Resume picks up from the
 * routine it has just run. Flagged routines leave the list at the end of RunDueRoutines.
 */
#include "platform/scheduler.h"

#include <algorithm>

#include "platform/world.h"

namespace cp {

void Scheduler::AddCall(ObjectId object, uint64_t serial, const std::string& op, float seconds) {
  // A negative delay counts as zero.
  timedCalls_.push_back({object, serial, op, world_.Time() + std::max(0.f, seconds), timedOrder_++});
}

bool Scheduler::HasCall(uint64_t serial, const std::string& op) const {
  return std::any_of(timedCalls_.begin(), timedCalls_.end(),
                     [&](const TimedCall& c) { return c.serial == serial && c.op == op; });
}

void Scheduler::CancelCalls(uint64_t serial, const std::string& op) {
  std::erase_if(timedCalls_,
                [&](const TimedCall& c) { return c.serial == serial && (op.empty() || c.op == op); });
}

void Scheduler::RunDueCalls() {
  if (timedCalls_.empty()) return;
  const double now = world_.Time();
  // The due calls move to a list kept between frames (a call may add more while they run).
  std::vector<TimedCall>& due = due_;
  due.clear();
  // A call made at time 2.0 with a delay of 0.5 is taken once now reaches 2.5, less 1e-9 for
  // rounding.
  std::erase_if(timedCalls_, [&](TimedCall& c) {
    if (c.due > now + 1e-9) return false;
    due.push_back(std::move(c));
    return true;
  });
  std::sort(due.begin(), due.end(), [](const TimedCall& a, const TimedCall& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (auto& c : due) {
    // Looked up just before each call, since an earlier one in this pass may have removed the
    // script.
    Script* s = ResolveScript(world_.Handle(c.object), c.serial);
    if (!s) continue;
    world_.CallOp(*s, c.op, {});
  }
}

RoutineId Scheduler::StartRoutine(ObjectId object, uint64_t serial, Routine routine) {
  // Held in a local while it runs, because its body may start further routines and so reallocate
  // routines_.
  RunningRoutine r{{nextRoutine_++}, object, serial, std::move(routine)};
  RoutineId id = r.id;
  if (Resume(r)) routines_.push_back(std::move(r));
  return id;
}

bool Scheduler::Resume(RunningRoutine& r) {
  auto h = r.routine.handle();
  if (!h || h.done()) return false;
  // A routine may start another from its body, so the outer id and serial are put back after the
  // resume.
  RoutineId outerId = runningRoutine_;
  uint64_t outerSerial = runningSerial_;
  runningRoutine_ = r.id;
  runningSerial_ = r.serial;
  h.resume();
  runningRoutine_ = outerId;
  runningSerial_ = outerSerial;
  // Taken before the error check, so that a routine that stops itself and then throws leaves no
  // mark behind.
  bool stopped = TakeStopped(r.id.value);
  auto& p = h.promise();
  if (p.error) {
    Script* s = ResolveScript(world_.Handle(r.object), r.serial);
    try {
      std::rethrow_exception(p.error);
    } catch (const std::exception& e) {
      world_.Fault(s, "routine", e.what());
    } catch (...) {
      world_.Fault(s, "routine", "unknown error");
    }
    return false;
  }
  if (h.done() || stopped) return false;
  r.wake = world_.Time() + p.waitSeconds;
  // A frame wait begun in frame 10 is due from frame 11 on.
  r.wakeFrame = world_.FrameCount();
  return true;
}

void Scheduler::MarkStopped(uint64_t routine) {
  auto marked = stoppedRoutines_.begin() + static_cast<std::ptrdiff_t>(stoppedCount_);
  if (std::find(stoppedRoutines_.begin(), marked, routine) != marked) return;
  // Entries from stoppedCount_ on are spare room, so the list grows only when all are in use.
  if (stoppedCount_ == stoppedRoutines_.size()) stoppedRoutines_.push_back(0);
  stoppedRoutines_[stoppedCount_++] = routine;
}

bool Scheduler::TakeStopped(uint64_t routine) {
  for (size_t i = 0; i < stoppedCount_; ++i) {
    if (stoppedRoutines_[i] != routine) continue;
    // The last mark fills the gap: taking 5 from 5, 7, 9 leaves 9, 7.
    stoppedRoutines_[i] = stoppedRoutines_[--stoppedCount_];
    return true;
  }
  return false;
}

void Scheduler::StopRoutine(RoutineId id) {
  if (id.value && id == runningRoutine_) MarkStopped(id.value);
  // Only flagged, as erasing here would shift entries under a running RunDueRoutines pass.
  for (auto& r : routines_)
    if (r.id == id) r.dead = true;
}

void Scheduler::StopRoutines(uint64_t serial) {
  if (runningRoutine_.value && runningSerial_ == serial) MarkStopped(runningRoutine_.value);
  // Routines the script starts after this call are not stopped by it.
  if (!routines_.empty()) stoppedSerials_.push_back({serial, nextRoutine_});
}

void Scheduler::ApplyStops() {
  // The latest stop of each serial (the one that stops the most), found by a search.
  std::sort(stoppedSerials_.begin(), stoppedSerials_.end(), [](const auto& a, const auto& b) {
    // With the larger bound first, the search below lands on it: of {4, 9} and {4, 6} it finds 9,
    // and routines 1 to 8 of serial 4 are marked.
    return a.first != b.first ? a.first < b.first : a.second > b.second;
  });
  for (auto& r : routines_) {
    auto it = std::lower_bound(stoppedSerials_.begin(), stoppedSerials_.end(), r.serial,
                               [](const auto& e, uint64_t serial) { return e.first < serial; });
    if (it != stoppedSerials_.end() && it->first == r.serial && r.id.value < it->second) r.dead = true;
  }
  stoppedSerials_.clear();
}

void Scheduler::RunDueRoutines() {
  if (!stoppedSerials_.empty()) ApplyStops();
  const double now = world_.Time();
  const uint64_t frame = world_.FrameCount();
  // Routines started during the pass are appended past n and wait for the next one.
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    if (routines_[i].dead) continue;
    bool due = routines_[i].routine.handle().promise().waitFrame ? routines_[i].wakeFrame < frame
                                                                 : routines_[i].wake <= now + 1e-9;
    if (!due) continue;
    RunningRoutine r = std::move(routines_[i]);
    routines_[i].dead = true;
    // The moved copy still has dead unset, so putting it back revives the slot.
    if (Resume(r)) routines_[i] = std::move(r);
    // What it stopped does not run later in this pass.
    if (!stoppedSerials_.empty()) ApplyStops();
  }
  std::erase_if(routines_, [](const RunningRoutine& r) { return r.dead; });
}

void Scheduler::DropRoutines() {
  stoppedSerials_.clear();
  for (auto& r : routines_) r.routine = Routine();
}

}  // namespace cp
