/*
 * Runs write_ on its own thread when nudged; nudges that arrive before the thread wakes merge into
 * one write.
 */
#include "platform/background_writer.h"

namespace cp {

BackgroundWriter::BackgroundWriter(std::function<void()> write) : write_(std::move(write)) {
  thread_ = std::thread([this] { Loop(); });
}

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
  Write();
}

void BackgroundWriter::Nudge() {
  {
    std::lock_guard lock(mutex_);
    if (nudged_) return;
    nudged_ = true;
  }
  wake_.notify_one();
}

void BackgroundWriter::Write() {
  std::lock_guard lock(writing_);
  write_();
}

void BackgroundWriter::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return nudged_ || stopping_; });
    if (stopping_) return;
    // Cleared before the write, so a Nudge that comes during it causes another pass and its item
    // is not left waiting.
    nudged_ = false;
    lock.unlock();
    Write();
    lock.lock();
  }
}

}  // namespace cp
