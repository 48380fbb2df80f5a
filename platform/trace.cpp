#include "platform/trace.h"

namespace cp {

Trace::~Trace() {
  if (file_ && ownsFile_) std::fclose(file_);
}

bool Trace::OpenFile(const std::string& path) {
  std::lock_guard lock(mutex_);
  if (path == "-") {
    file_ = stdout;
    ownsFile_ = false;
    return true;
  }
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  if (file_ && ownsFile_) std::fclose(file_);
  file_ = f;
  ownsFile_ = true;
  return true;
}

void Trace::Emit(const char* type, nlohmann::json fields) {
  // The fields become the line (moved, not copied); "t" and "type" are added unless they give them.
  nlohmann::json line = fields.is_object() ? std::move(fields) : nlohmann::json::object();
  {
    std::lock_guard lock(mutex_);
    if (!line.contains("t")) line["t"] = clock_ ? std::round(clock_() * 1000.0) / 1000.0 : 0.0;
    if (!line.contains("type")) line["type"] = type;
    std::string t = type;
    if (t == "event") {
      std::string name = line.value("name", "");
      ++eventCounts_[name];
      // Only tests read the names back: a game keeping every one grew without end, and each time
      // the list moved to a larger block, glibc first merged every small block freed since (up to a
      // millisecond after a scene's objects were destroyed).
      if (keep_) events_.push_back(name);
    } else if (t == "fault") {
      ++faults_;
      lastFault_ = line.value("text", line.value("message", ""));
    }
    if (keep_) lines_.push_back(line);
    if (file_) {
      std::string s = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      std::fputs(s.c_str(), file_);
      std::fputc('\n', file_);
      if (flushEach_ || t == "fault" || t == "scene") std::fflush(file_);
    }
  }
  for (auto& l : listeners_) l(line);
}

int Trace::EventCount(const std::string& name) const {
  std::lock_guard lock(mutex_);
  auto it = eventCounts_.find(name);
  return it == eventCounts_.end() ? 0 : it->second;
}

int Trace::FaultCount() const {
  std::lock_guard lock(mutex_);
  return faults_;
}

std::string Trace::LastFault() const {
  std::lock_guard lock(mutex_);
  return lastFault_;
}

std::vector<nlohmann::json> Trace::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<std::string> Trace::Events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

}  // namespace cp
