// The trace: one JSON object per happening (analytics event, scene load, setting write, debug
// line, sound, address opened, vibration, ad, fault), stamped with the game time. Written as JSON
// lines to a file or stdout when asked; counts of events are kept for expectations.
//
// A line is formatted straight into a buffer the trace keeps (keys in byte order, as a JSON object
// would print them), so a line costs no heap allocation once the buffer has grown to the longest
// line; only tests that keep the lines or listen to them get JSON objects.
#pragma once

#include <concepts>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace cp {

// One field of a trace line: a key and a text, a whole number, a number or a flag. The texts are
// viewed, not copied: a field lives only as long as the Emit call it is written for.
struct TraceField {
  enum class Kind : uint8_t { Text, Int, Unsigned, Real, Flag, Json };
  std::string_view key;
  Kind kind = Kind::Text;
  std::string_view text;
  int64_t integer = 0;
  uint64_t natural = 0;
  double real = 0;
  bool flag = false;
  const nlohmann::json* json = nullptr;

  TraceField(std::string_view k, std::string_view v) : key(k), text(v) {}
  TraceField(std::string_view k, const char* v) : key(k), text(v) {}
  TraceField(std::string_view k, const std::string& v) : key(k), text(v) {}
  template <class T>
  requires std::same_as<T, bool> TraceField(std::string_view k, T v) : key(k), kind(Kind::Flag), flag(v) {}
  template <std::signed_integral T>
  requires(!std::same_as<T, bool>) TraceField(std::string_view k, T v)
      : key(k), kind(Kind::Int), integer(v) {}
  template <std::unsigned_integral T>
  requires(!std::same_as<T, bool>) TraceField(std::string_view k, T v)
      : key(k), kind(Kind::Unsigned), natural(v) {}
  template <std::floating_point T>
  TraceField(std::string_view k, T v) : key(k), kind(Kind::Real), real(static_cast<double>(v)) {}
  // Any JSON value (an array, an object), printed as JSON prints it.
  TraceField(std::string_view k, const nlohmann::json& v) : key(k), kind(Kind::Json), json(&v) {}
};

class Trace {
 public:
  Trace();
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
  // Called with each line as a JSON object (tests and probes; a listener costs that object).
  void OnLine(std::function<void(const nlohmann::json&)> fn) { listeners_.push_back(std::move(fn)); }

  // Records a happening of `type` with the given fields ("t" and "type" are added unless they are
  // given; of two fields with one key the first counts). Thread-safe.
  void Emit(const char* type, std::initializer_list<TraceField> fields);
  // The same with the fields of a JSON object (the simulated SDKs' lines); not an object: none.
  void EmitJson(const char* type, const nlohmann::json& fields);

  int EventCount(std::string_view name) const;  // analytics events of that name so far
  int FaultCount() const;
  std::string LastFault() const;              // the debug line of the latest fault, or its message
  std::vector<nlohmann::json> Lines() const;  // kept lines (KeepLines(true))
  std::vector<std::string> Events() const;    // analytics event names in order (with KeepLines(true))

 private:
  void Write(const char* type, const TraceField* fields, size_t count);

  mutable std::mutex mutex_;
  std::FILE* file_ = nullptr;
  bool ownsFile_ = false, keep_ = false, flushEach_ = false;
  std::function<double()> clock_;
  std::vector<std::function<void(const nlohmann::json&)>> listeners_;
  // The line being written and the order of its fields, kept from line to line.
  std::string line_;
  std::vector<const TraceField*> order_;
  std::vector<TraceField> spill_;  // the fields of an EmitJson line
  // Counts of events by name. The names sit end to end in one block reserved up front, so a name
  // seen for the first time costs no allocation until the block is full.
  struct EventCounter {
    uint32_t at, size;
    int count;
  };
  std::string eventNames_;
  std::vector<EventCounter> eventCounts_;
  std::vector<std::string> events_;
  std::vector<std::string> lines_;
  int faults_ = 0;
  std::string lastFault_;
};

}  // namespace cp
