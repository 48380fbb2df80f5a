#include "platform/random.h"

#include <utility>

namespace cp {

int Random::Int(int lo, int hi) {
  if (hi < lo) std::swap(lo, hi);
#ifdef CHEFPOP_PLANT_STD_DISTRIBUTION
  // Planted on purpose by scripts/port-check's plant mode (never in a real build): the standard
  // library's distribution, whose sequence differs between libstdc++ and libc++, so that mode
  // can show the cross-build trace comparison catching it.
  return std::uniform_int_distribution<int>(lo, hi)(engine_);
#endif
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;  // 1 .. 2^32
  const uint64_t range = uint64_t{1} << 32;
  // Rejection keeps every value equally likely: draws at or above the largest multiple of the
  // span that fits in 32 bits are thrown away (at most half of them, for spans just over 2^31).
  const uint64_t limit = range - range % span;
  uint64_t x = Next();
  while (x >= limit) x = Next();
  return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(x % span));
}

float Random::Float(float lo, float hi) {
  // The top 24 bits give every float in [0, 1) a step of 2^-24, exactly representable.
  const float unit = static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f);
  const float v = lo + (hi - lo) * unit;
  // Rounding can reach hi for some ranges; keep the interval half-open.
  return (hi > lo && v >= hi) ? lo : v;
}

}  // namespace cp
