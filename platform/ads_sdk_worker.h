// The clock and callback threads of the simulated ad and consent SDKs.
// Work is scheduled for a moment of game time and runs on one of the worker's own threads (never
// the caller's, never the game's) once the game has reached that moment. The main thread calls
// Pump(now) once a frame: it hands every piece of work that is due to the threads, in due order,
// and waits until it has run, so a headless run gets the same callbacks in the same frames every
// time while the callbacks still arrive on SDK threads, as they do on a phone. With one thread
// (the default) work runs strictly in order; with more, due work is delivered concurrently.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace cp::ads {

class SdkWorker {
 public:
  // Receives the text of anything a piece of work threw (on the worker thread).
  using ErrorFn = std::function<void(const std::string&)>;

  explicit SdkWorker(int threads = 1, ErrorFn onError = {});
  ~SdkWorker();  // stops the threads; work not yet due is dropped
  SdkWorker(const SdkWorker&) = delete;
  SdkWorker& operator=(const SdkWorker&) = delete;

  // Schedules `work` for `seconds` of game time after Now(). Safe from any thread.
  void After(double seconds, std::function<void()> work);
  // Main thread: moves the clock to `now` and runs everything due, waiting until it has run.
  void Pump(double now);
  double Now() const;            // the game time of the last Pump
  size_t Pending() const;        // work scheduled and not yet run
  bool OnWorkerThread() const;   // whether the calling thread is one of this worker's
  void SetThreads(int threads);  // main thread, between pumps: restarts with that many threads
  void Shutdown();               // stops the threads for good; later work is dropped
  int Threads() const { return threadCount_; }

 private:
  void Start(int threads);
  void Stop();
  void Loop();

  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::map<std::pair<double, uint64_t>, std::function<void()>> scheduled_;  // by due time, then order
  std::deque<std::function<void()>> ready_;
  int running_ = 0;
  double now_ = 0;
  uint64_t order_ = 0;
  bool stopping_ = false, shutDown_ = false;
  int threadCount_ = 0;
  std::vector<std::thread> threads_;
  ErrorFn onError_;
};

}  // namespace cp::ads
