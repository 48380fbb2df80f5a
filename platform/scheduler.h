// The world's timed calls and timed routines. A timed call runs an operation of a script by name
// after a delay; a routine is a coroutine resumed when its wait is over. Both are held by the
// script's object and serial, never by pointer, so those of a removed script find nothing and are
// dropped. Due calls run in the order they fall due (ties in the order they were made), routines
// in the order they were started; both run on the main thread inside World::Step.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/handle.h"
#include "platform/routine.h"

namespace cp {

class World;

class Scheduler {
 public:
  explicit Scheduler(World& world) : world_(world) {}

  // Timed calls of the script with `serial` (on `object`).
  void AddCall(ObjectId object, uint64_t serial, const std::string& op, float seconds);
  bool HasCall(uint64_t serial, const std::string& op) const;
  void CancelCalls(uint64_t serial, const std::string& op);  // every operation when `op` is empty
  void RunDueCalls();

  // Routines: a started one runs at once up to its first wait.
  RoutineId StartRoutine(ObjectId object, uint64_t serial, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutines(uint64_t serial);
  void RunDueRoutines();
  // Frees every routine's frame (the world does this before its objects go).
  void DropRoutines();

 private:
  struct TimedCall {
    ObjectId object;
    uint64_t serial;
    std::string op;
    double due;
    uint64_t order;
  };
  struct RunningRoutine {
    RoutineId id;
    ObjectId object;
    uint64_t serial;
    Routine routine;
    double wake = 0;
    uint64_t wakeFrame = 0;
    bool dead = false;
  };
  // Resumes a routine until its next wait; false when it has ended, failed or was stopped.
  bool Resume(RunningRoutine& r);
  // Marks the routines of the StopRoutines calls not yet carried out, in one pass.
  void ApplyStops();

  World& world_;
  std::vector<TimedCall> timedCalls_;
  std::vector<TimedCall> due_;  // the calls being run
  uint64_t timedOrder_ = 0;
  std::vector<RunningRoutine> routines_;
  uint64_t nextRoutine_ = 1;
  // StopRoutines calls not yet carried out: a script's serial and the first routine id it had not
  // started when it was stopped. Marking its routines at once would cost a pass over every routine
  // for each script, and a scene's teardown stops them all; they are marked in one pass, sorted by
  // serial, before the routines next run.
  std::vector<std::pair<uint64_t, uint64_t>> stoppedSerials_;
  RoutineId runningRoutine_;
  uint64_t runningSerial_ = 0;
  // Routines stopped while they were running: a few at most (routines nest only as deep as they
  // resume one another), so a list with room kept, not a set that allocates a node per stop.
  std::vector<uint64_t> stoppedRoutines_ = std::vector<uint64_t>(16);
  size_t stoppedCount_ = 0;
  void MarkStopped(uint64_t routine);
  bool TakeStopped(uint64_t routine);  // true when it was marked, and unmarks it
};

}  // namespace cp
