// The analytics collector's reply: only ids of the batch are acknowledged, each once.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "platform/analytics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::set<int64_t> sent = {1, 2, 3, 100, 9223372036854775807};
  auto ack = cp::Analytics::Acknowledged(std::string(reinterpret_cast<const char*>(data), size), sent);
  std::set<int64_t> seen;
  for (int64_t id : ack)
    if (!sent.count(id) || !seen.insert(id).second) __builtin_trap();
  return 0;
}
