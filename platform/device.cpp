#include "platform/device.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>

#include "platform/trace.h"

namespace cp {

void Device::Vibrate() {
  trace_.Emit("vibrate", nlohmann::json::object());
  if (onVibrate) onVibrate();
}

bool Device::IsAllowedAddress(const std::string& url) {
  auto colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  std::string scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x20 || c == ' ') return false;
  if (scheme == "http" || scheme == "https")
    return url.compare(colon, 3, "://") == 0 && url.size() > colon + 3;
  return scheme == "market" && url.size() > colon + 1;
}

bool Device::OpenAddress(const std::string& url) {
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
  if (simulated_) return simStart_ + static_cast<std::time_t>((gameTime_ ? gameTime_() : 0) + clockOffset_);
  return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()) +
         static_cast<std::time_t>(clockOffset_);
}

std::time_t Device::LocalNow() const {
  std::time_t now = UtcNow();
  if (simulated_) return now;  // a simulated device lives in universal time, so runs repeat anywhere
  std::tm local{};
  if (!localtime_r(&now, &local)) return now;
  return now + local.tm_gmtoff;
}

}  // namespace cp
