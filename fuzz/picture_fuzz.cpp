// The picture decoder on arbitrary downloaded bytes: a picture within the limits or a refusal.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto picture = cp::DecodePicture(std::string(reinterpret_cast<const char*>(data), size), error);
  if (picture && picture->rgba.size() != static_cast<size_t>(picture->width) * picture->height * 4)
    __builtin_trap();
  return 0;
}
