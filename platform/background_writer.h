// A thread that stores to disk for its owner, so that a commit (an SQLite write, 15 to 20 us here
// and far more on a phone's flash) never holds up a frame. The owner queues what is to be stored
// and calls Nudge; `write` then runs on the writer's thread soon after. Write runs it at once on the
// calling thread instead, for the moments everything must be on disk (a scene change, the app
// leaving the screen, quitting). `write` must take what is queued under the owner's own lock, so
// that the two threads never store the same item twice; one write runs at a time.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace cp {

class BackgroundWriter {
 public:
  explicit BackgroundWriter(std::function<void()> write);
  // Runs a last write for what is still queued, then stops the thread.
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Something was queued: the writer's thread stores it soon.
  void Nudge();
  // Stores everything queued so far before returning.
  void Write();

 private:
  void Loop();

  std::function<void()> write_;
  std::mutex writing_;  // one write at a time
  std::mutex mutex_;
  std::condition_variable wake_;
  bool nudged_ = false, stopping_ = false;
  std::thread thread_;
};

}  // namespace cp
