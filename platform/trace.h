// The trace: one JSON object per happening (analytics event, scene load, setting write, debug
// line, sound, address opened, vibration, ad, fault), stamped with the game time. Written as JSON
// lines to a file or stdout when asked; counts of events are kept for expectations.
#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace cp {

class Trace {
 public:
  ~Trace();
  // Writes JSON lines to `path` ("-" for standard output); returns false when it cannot open it.
  bool OpenFile(const std::string& path);
  void KeepLines(bool keep) { keep_ = keep; }  // remember every line and event name (tests)
  // Flush the file after every line (the window, where a crash must not lose what came before);
  // otherwise only fault and scene lines are flushed, and the rest when the file closes.
  void FlushEveryLine(bool on) {
    std::lock_guard lock(mutex_);
    flushEach_ = on;
  }
  void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }
  void OnLine(std::function<void(const nlohmann::json&)> fn) { listeners_.push_back(std::move(fn)); }

  // Records a happening of `type` with the given fields ("t" and "type" are added). Thread-safe.
  void Emit(const char* type, nlohmann::json fields);

  int EventCount(const std::string& name) const;  // analytics events of that name so far
  int FaultCount() const;
  std::string LastFault() const;              // the debug line of the latest fault, or its message
  std::vector<nlohmann::json> Lines() const;  // kept lines (KeepLines(true))
  std::vector<std::string> Events() const;    // analytics event names in order (with KeepLines(true))

 private:
  mutable std::mutex mutex_;
  std::FILE* file_ = nullptr;
  bool ownsFile_ = false, keep_ = false, flushEach_ = false;
  std::function<double()> clock_;
  std::vector<std::function<void(const nlohmann::json&)>> listeners_;
  std::map<std::string, int> eventCounts_;
  std::vector<std::string> events_;
  std::vector<nlohmann::json> lines_;
  int faults_ = 0;
  std::string lastFault_;
};

}  // namespace cp
