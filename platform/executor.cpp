/*
 * Drain swaps the queue out under the lock and runs it unlocked, so work that posts more neither
 * deadlocks nor runs before the next drain.
 */
#include "platform/executor.h"

namespace cp {

void MainThreadExecutor::Post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(work));
}

void MainThreadExecutor::Drain(const std::function<void(const std::function<void()>&)>& guard) {
  {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return;
    running_.swap(queue_);
  }
  for (auto& w : running_) guard(w);
  running_.clear();
}

size_t MainThreadExecutor::Pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace cp
