// Downloaded cross-promotion texts: the ads-status reply read as a number, and a link text checked
// as an address to open. Neither throws, and an accepted address holds no control character.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "ads/crosspromo/cp_manager.h"
#include "platform/device.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  if (auto number = cpManager::StatusNumber(text); number && !std::isfinite(*number)) __builtin_trap();
  if (cp::Device::IsAllowedAddress(text))
    for (unsigned char c : text)
      if (c < 0x20 || c == 0x7F) __builtin_trap();
  return 0;
}
