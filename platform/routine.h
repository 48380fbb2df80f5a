// Timed routines: C++ coroutines that a script starts and the engine resumes on the main thread.
// A routine waits with `co_await WaitSeconds{s}` or `co_await WaitFrame{}`; it runs up to its first
// wait at once when started. The engine stops a script's routines when its object is deactivated
// or the script is removed, so a routine never resumes on a dead script.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace cp {

struct WaitSeconds {
  float seconds = 0;
};
struct WaitFrame {};

class Routine {
 public:
  struct promise_type {
    float waitSeconds = 0;     // set by the last co_await WaitSeconds
    bool waitFrame = false;    // set by the last co_await WaitFrame
    std::exception_ptr error;  // a throw inside the routine, reported by the engine

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::suspend_always await_transform(WaitSeconds w) {
      waitSeconds = w.seconds;
      waitFrame = false;
      return {};
    }
    std::suspend_always await_transform(WaitFrame) {
      waitSeconds = 0;
      waitFrame = true;
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  Handle handle() const { return handle_; }
  bool Done() const { return !handle_ || handle_.done(); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Identifies a started routine so that it can be stopped.
struct RoutineId {
  uint64_t value = 0;
  friend bool operator==(RoutineId, RoutineId) = default;
};

}  // namespace cp
