// Work handed to the main thread from other threads (SDK callbacks). Posting is thread-safe; the
// world runs everything posted so far at the start of the next frame, in posting order.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace cp {

class MainThreadExecutor {
 public:
  void Post(std::function<void()> work);
  // Runs the queued work on the calling (main) thread; `guard` wraps each piece for fault reports.
  void Drain(const std::function<void(const std::function<void()>&)>& guard);
  size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_, running_;
};

}  // namespace cp
