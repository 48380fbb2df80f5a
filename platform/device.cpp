/*
 * Decides which addresses may be opened and computes the device's clocks. An address meets the
 * same filter twice: OpenAddress checks it before handing it to the gate, and OpenPassedAddress
 * checks it again before it reaches the hook. Both clocks start from UtcNow, which reads either
 * the system clock or a fixed start plus game time and adds the offset that AdvanceClock builds
 * up.
 */
#include "platform/device.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <ctime>

#include "platform/trace.h"

namespace cp {

void Device::Vibrate() {
  trace_.Emit("vibrate", {});
  if (onVibrate) onVibrate();
}

namespace {

// Whether `text` is valid UTF-8 free of control characters (C0, DEL, C1) and of the invisible
// characters that reorder or hide text (bidirectional marks, embeddings, overrides and isolates,
// zero-width characters, line and paragraph separators): an opened address reads as it is.
bool PlainText(const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (c < 0x20 || c == 0x7F) return false;
      ++i;
      continue;
    }
    // The lead byte sets the sequence length; a stray continuation byte (0x80 to 0xBF) gives 0 and
    // is refused.
    int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    if (length == 0 || c > 0xF4 || i + static_cast<size_t>(length) > text.size()) return false;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. Bytes E2
    // 80 8B give 0x2, 0x80, then 0x200B, a zero-width space, refused below.
    uint32_t code = c & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Smallest code point for each length, so overlong forms fail: C0 AF would decode to 0x2F,
    // below 0x80.
    static constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    bool hidden = code <= 0x9F || code == 0x061C || (code >= 0x200B && code <= 0x200F) ||
                  (code >= 0x2028 && code <= 0x202E) || (code >= 0x2060 && code <= 0x2069) || code == 0xFEFF;
    if (hidden) return false;
    i += static_cast<size_t>(length);
  }
  return true;
}

// An Android package name: two or more dot-separated parts, each a letter followed by letters,
// digits or underscores.
bool PackageName(const std::string& name) {
  int parts = 0;
  size_t start = 0;
  // The <= lets a trailing dot, or an empty name, produce an empty last part, which is refused.
  while (start <= name.size()) {
    size_t end = name.find('.', start);
    if (end == std::string::npos) end = name.size();
    if (end == start || !std::isalpha(static_cast<unsigned char>(name[start]))) return false;
    for (size_t i = start; i < end; ++i) {
      auto c = static_cast<unsigned char>(name[i]);
      if (!std::isalnum(c) && c != '_') return false;
    }
    ++parts;
    start = end + 1;
  }
  return parts >= 2;
}

}  // namespace

bool Device::IsAllowedAddress(const std::string& url) {
  if (url.size() > 4096 || !PlainText(url) || url.find(' ') != std::string::npos) return false;
  static const std::string kStore = "market://details?id=";
  // The prefix match is case-sensitive and final: anything after the package name, such as "&x=1",
  // fails PackageName.
  if (url.compare(0, kStore.size(), kStore) == 0) return PackageName(url.substr(kStore.size()));
  auto colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  std::string scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  if (scheme == "http" || scheme == "https")
    return url.compare(colon, 3, "://") == 0 && url.size() > colon + 3;
  return false;
}

bool Device::OpenAddress(const std::string& url) {
  if (!IsAllowedAddress(url)) {
    trace_.Emit("log", {{"text", "Refused to open an address that is not http, https or the store: " + url}});
    return false;
  }
  // True means that the gate took the request, not that the address has been opened.
  if (gate_ && gate_(url)) return true;
  trace_.Emit("log", {{"text", "Refused to open an address without a grown-up gate: " + url}});
  return false;
}

bool Device::OpenPassedAddress(const std::string& url) {
  if (!IsAllowedAddress(url)) {
    trace_.Emit("log", {{"text", "Refused to open an address that is not http, https or the store: " + url}});
    return false;
  }
  trace_.Emit("url", {{"url", url}});
  if (onOpenAddress) onOpenAddress(url);
  return true;
}

void Device::UseSimulatedClock(std::time_t start, std::function<double()> gameTime) {
  simulated_ = true;
  simStart_ = start;
  gameTime_ = std::move(gameTime);
}

std::time_t Device::UtcNow() const {
  // Game time and offset are summed before truncation: 1.6 + 0.6 adds 2 seconds.
  if (simulated_) return simStart_ + static_cast<std::time_t>((gameTime_ ? gameTime_() : 0) + clockOffset_);
  return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()) +
         static_cast<std::time_t>(clockOffset_);
}

std::time_t Device::LocalNow() const {
  std::time_t now = UtcNow();
  if (simulated_) return now;  // a simulated device lives in universal time, so runs repeat anywhere
  std::tm local{};
  if (!localtime_r(&now, &local)) return now;
  // The result is already shifted, so split it into date fields with gmtime; localtime would add
  // the offset twice.
  return now + local.tm_gmtoff;
}

}  // namespace cp
