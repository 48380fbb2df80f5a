// The game's random numbers. The engine is the 32-bit Mersenne Twister, whose output the C++
// standard fixes; the uniform draws on top of it are our own, because the sequences of
// std::uniform_int_distribution and std::uniform_real_distribution differ between standard
// libraries. So one seed replays the same game here, on a phone's library and on any CPU.
#pragma once

#include <cstdint>
#include <random>

namespace cp {

class Random {
 public:
  explicit Random(uint32_t seed = 1) : engine_(seed) {}
  void Seed(uint32_t seed) { engine_.seed(seed); }

  uint32_t Next() { return static_cast<uint32_t>(engine_()); }  // all 32 bits
  int Int(int lo, int hi);                    // uniform in [lo, hi], both inclusive (swapped if hi < lo)
  float Float(float lo, float hi);            // uniform in [lo, hi) for lo < hi
  int Below(int n) { return Int(0, n - 1); }  // uniform in [0, n) for n >= 1

 private:
  std::mt19937 engine_;
};

}  // namespace cp
