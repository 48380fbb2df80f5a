#include "platform/trace.h"

#include <charconv>
#include <cmath>

namespace cp {

namespace {

// Room kept from the start: the longest lines of a playthrough, and the names of its events.
constexpr size_t kLineRoom = 4096, kFieldRoom = 32, kEventNameRoom = 8192, kEventRoom = 512;

// True when `s` is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool WellFormedUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    size_t n;
    unsigned char lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
      n = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      n = 2;
      if (b == 0xE0) lo = 0xA0;
      if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      n = 3;
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    if (i + n >= s.size()) return false;
    for (size_t k = 1; k <= n; ++k) {
      auto c = static_cast<unsigned char>(s[i + k]);
      if (c < (k == 1 ? lo : 0x80) || c > (k == 1 ? hi : 0xBF)) return false;
    }
    i += n + 1;
  }
  return true;
}

// `s` as a JSON string, escaped as nlohmann's dump escapes it without forcing ASCII.
void AppendString(std::string& out, std::string_view s) {
  if (!WellFormedUtf8(s)) {
    // Bytes that are not UTF-8 are replaced by U+FFFD exactly as the JSON library does it; such a
    // text is rare enough to go through it.
    out += nlohmann::json(std::string(s)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return;
  }
  out += '"';
  for (char ch : s) {
    auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (c <= 0x1F) {
          static constexpr char kHex[] = "0123456789abcdef";
          char esc[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
          out.append(esc, sizeof esc);
        } else {
          out += ch;
        }
    }
  }
  out += '"';
}

template <class T>
void AppendInteger(std::string& out, T v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

// A number as JSON prints a double: the shortest form that reads back the same, ".0" on whole
// numbers, "null" for what is not finite.
void AppendReal(std::string& out, double v) {
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  char buf[64];
  char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, end);
}

void AppendValue(std::string& out, const TraceField& f) {
  switch (f.kind) {
    case TraceField::Kind::Text:
      AppendString(out, f.text);
      break;
    case TraceField::Kind::Int:
      AppendInteger(out, f.integer);
      break;
    case TraceField::Kind::Unsigned:
      AppendInteger(out, f.natural);
      break;
    case TraceField::Kind::Real:
      AppendReal(out, f.real);
      break;
    case TraceField::Kind::Flag:
      out += f.flag ? "true" : "false";
      break;
    case TraceField::Kind::Json:
      out += f.json->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      break;
  }
}

// The field of `key`, or null.
const TraceField* FieldOf(const std::vector<const TraceField*>& fields, std::string_view key) {
  for (const TraceField* f : fields)
    if (f->key == key) return f;
  return nullptr;
}

// The text of the field of `key`: empty when there is none or it is not a text.
std::string_view TextOf(const std::vector<const TraceField*>& fields, std::string_view key) {
  const TraceField* f = FieldOf(fields, key);
  return f && f->kind == TraceField::Kind::Text ? f->text : std::string_view();
}

}  // namespace

Trace::Trace() {
  line_.reserve(kLineRoom);
  order_.reserve(kFieldRoom);
  spill_.reserve(kFieldRoom);
  eventNames_.reserve(kEventNameRoom);
  eventCounts_.reserve(kEventRoom);
}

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

void Trace::Emit(const char* type, std::initializer_list<TraceField> fields) {
  nlohmann::json heard;
  {
    std::lock_guard lock(mutex_);
    Write(type, fields.begin(), fields.size());
    if (!listeners_.empty()) heard = nlohmann::json::parse(line_);
  }
  for (auto& l : listeners_) l(heard);
}

void Trace::EmitJson(const char* type, const nlohmann::json& fields) {
  nlohmann::json heard;
  {
    std::lock_guard lock(mutex_);
    spill_.clear();
    if (fields.is_object())
      for (auto it = fields.begin(); it != fields.end(); ++it) {
        const nlohmann::json& v = it.value();
        const std::string& key = it.key();
        if (v.is_string())
          spill_.emplace_back(key, v.get_ref<const std::string&>());
        else if (v.is_boolean())
          spill_.emplace_back(key, v.get<bool>());
        else if (v.is_number_unsigned())
          spill_.emplace_back(key, v.get<uint64_t>());
        else if (v.is_number_integer())
          spill_.emplace_back(key, v.get<int64_t>());
        else if (v.is_number_float())
          spill_.emplace_back(key, v.get<double>());
        else
          spill_.emplace_back(key, v);
      }
    Write(type, spill_.data(), spill_.size());
    if (!listeners_.empty()) heard = nlohmann::json::parse(line_);
  }
  for (auto& l : listeners_) l(heard);
}

void Trace::Write(const char* type, const TraceField* fields, size_t count) {
  // The fields with "t" and "type" where they are not given, in key order (an insertion sort: a
  // line has a handful, and it keeps the first of two with one key in front).
  const TraceField time("t", clock_ ? std::round(clock_() * 1000.0) / 1000.0 : 0.0);
  const TraceField kind("type", type);
  order_.clear();
  bool hasTime = false, hasType = false;
  for (size_t i = 0; i < count; ++i) {
    hasTime |= fields[i].key == "t";
    hasType |= fields[i].key == "type";
    order_.push_back(&fields[i]);
  }
  if (!hasTime) order_.push_back(&time);
  if (!hasType) order_.push_back(&kind);
  for (size_t i = 1; i < order_.size(); ++i)
    for (size_t j = i; j > 0 && order_[j]->key < order_[j - 1]->key; --j) std::swap(order_[j], order_[j - 1]);

  line_.clear();
  line_ += '{';
  std::string_view last;
  bool first = true;
  for (const TraceField* f : order_) {
    if (!first && f->key == last) continue;
    if (!first) line_ += ',';
    first = false;
    last = f->key;
    AppendString(line_, f->key);
    line_ += ':';
    AppendValue(line_, *f);
  }
  line_ += '}';

  const std::string_view t = type;  // what it counts as goes by the kind asked for
  if (t == "event") {
    std::string_view name = TextOf(order_, "name");
    EventCounter* counter = nullptr;
    for (EventCounter& c : eventCounts_)
      if (std::string_view(eventNames_).substr(c.at, c.size) == name) counter = &c;
    if (!counter) {
      counter = &eventCounts_.emplace_back(
          EventCounter{static_cast<uint32_t>(eventNames_.size()), static_cast<uint32_t>(name.size()), 0});
      eventNames_ += name;
    }
    ++counter->count;
    // Only tests read the names back: a game keeping every one grew without end, and each time
    // the list moved to a larger block, glibc first merged every small block freed since (up to a
    // millisecond after a scene's objects were destroyed).
    if (keep_) events_.emplace_back(name);
  } else if (t == "fault") {
    ++faults_;
    lastFault_ = FieldOf(order_, "text") ? TextOf(order_, "text") : TextOf(order_, "message");
  }
  if (keep_) lines_.push_back(line_);
  if (file_) {
    std::fwrite(line_.data(), 1, line_.size(), file_);
    std::fputc('\n', file_);
    if (flushEach_ || t == "fault" || t == "scene") std::fflush(file_);
  }
}

int Trace::EventCount(std::string_view name) const {
  std::lock_guard lock(mutex_);
  for (const EventCounter& c : eventCounts_)
    if (std::string_view(eventNames_).substr(c.at, c.size) == name) return c.count;
  return 0;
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
  std::vector<nlohmann::json> lines;
  lines.reserve(lines_.size());
  for (const std::string& l : lines_) lines.push_back(nlohmann::json::parse(l));
  return lines;
}

std::vector<std::string> Trace::Events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

}  // namespace cp
