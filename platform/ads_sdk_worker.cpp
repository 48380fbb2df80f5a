/*
 * Runs scheduled work on a pool of threads in step with a clock that the caller moves. After files
 * work in scheduled_ by due time; Pump moves what is due to ready_, wakes the threads sitting in
 * Loop and waits until ready_ is empty and running_ is back at zero. Stop joins the threads but
 * leaves scheduled_ alone, so SetThreads can restart them without losing later work, while
 * Shutdown also drops the schedule.
 */
#include "platform/ads_sdk_worker.h"

#include <algorithm>
#include <exception>

namespace cp::ads {

namespace {
thread_local const SdkWorker* currentWorker = nullptr;
}  // namespace

SdkWorker::SdkWorker(int threads, ErrorFn onError) : onError_(std::move(onError)) {
  Start(threads);
}

SdkWorker::~SdkWorker() {
  Stop();
}

void SdkWorker::Start(int threads) {
  threadCount_ = std::max(1, threads);
  stopping_ = false;
  for (int i = 0; i < threadCount_; ++i) threads_.emplace_back([this] { Loop(); });
}

void SdkWorker::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  idle_.notify_all();
  for (auto& t : threads_) t.join();
  threads_.clear();
  std::lock_guard lock(mutex_);
  ready_.clear();
  running_ = 0;
}

void SdkWorker::Shutdown() {
  Stop();
  // Declared before the lock, so it is destroyed after the mutex is released: dropped work may run
  // destructors that call back into this worker.
  std::map<std::pair<double, uint64_t>, std::function<void()>> dropped;
  std::lock_guard lock(mutex_);
  shutDown_ = true;
  dropped.swap(scheduled_);
}

void SdkWorker::SetThreads(int threads) {
  if (shutDown_ || std::max(1, threads) == threadCount_) return;
  std::deque<std::function<void()>> keep;
  {
    std::lock_guard lock(mutex_);
    keep.swap(ready_);
  }
  Stop();
  {
    std::lock_guard lock(mutex_);
    ready_.swap(keep);
  }
  Start(threads);
}

void SdkWorker::After(double seconds, std::function<void()> work) {
  std::lock_guard lock(mutex_);
  if (shutDown_) return;
  // order_ breaks ties, so work due at the same moment keeps the order of its calls. With now_ at
  // 5, a delay of -1 is raised to 0 and falls due at 5.
  scheduled_.emplace(std::make_pair(now_ + std::max(0.0, seconds), order_++), std::move(work));
}

void SdkWorker::Pump(double now) {
  std::unique_lock lock(mutex_);
  if (shutDown_) return;
  now_ = std::max(now_, now);
  while (!stopping_) {
    // Work that due work schedules for now (a show that opens at once) runs in the same pump.
    auto end = scheduled_.upper_bound({now_, UINT64_MAX});
    for (auto it = scheduled_.begin(); it != end; ++it) ready_.push_back(std::move(it->second));
    scheduled_.erase(scheduled_.begin(), end);
    if (ready_.empty() && running_ == 0) break;
    wake_.notify_all();
    idle_.wait(lock, [this] { return stopping_ || (ready_.empty() && running_ == 0); });
  }
}

double SdkWorker::Now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

size_t SdkWorker::Pending() const {
  std::lock_guard lock(mutex_);
  return scheduled_.size() + ready_.size() + static_cast<size_t>(running_);
}

bool SdkWorker::OnWorkerThread() const {
  return currentWorker == this;
}

void SdkWorker::Loop() {
  currentWorker = this;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !ready_.empty(); });
    if (stopping_) return;
    std::function<void()> work = std::move(ready_.front());
    ready_.pop_front();
    // Counted under the same lock as the pop, so Pump cannot see an empty queue and take this work
    // for finished.
    ++running_;
    lock.unlock();
    std::string error;
    try {
      work();
    } catch (const std::exception& e) {
      error = e.what();
    } catch (...) {
      error = "unknown error";
    }
    work = nullptr;  // whatever the work holds is released outside the lock
    if (!error.empty() && onError_) onError_(error);
    lock.lock();
    --running_;
    if (ready_.empty() && running_ == 0) idle_.notify_all();
  }
}

}  // namespace cp::ads
