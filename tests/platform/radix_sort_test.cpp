#include "platform/radix_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace cp {
namespace {

// Keys that agree in some bytes and not others, many equal keys, and lists of 0, 1 and 2: the sort
// must give exactly what a stable comparison sort gives, ties in their first order.
TEST(RadixSort, orders_as_a_stable_sort_does) {
  std::mt19937 rng(7);
  struct Case {
    size_t n;
    uint64_t mask;  // which bits of the key vary
  };
  for (Case c : {Case{0, ~0ull}, Case{1, ~0ull}, Case{2, 0xff}, Case{300, 0x3}, Case{1000, 0xff00ff0000ull},
                 Case{1000, ~0ull}, Case{500, 0}}) {
    std::vector<std::pair<uint64_t, uint32_t>> items, spare;
    for (uint32_t i = 0; i < c.n; ++i) items.push_back({((uint64_t{rng()} << 32) | rng()) & c.mask, i});
    auto expected = items;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    RadixSort(items, spare, [](const auto& e) { return e.first; });
    EXPECT_EQ(items, expected) << c.n << " keys, mask " << std::hex << c.mask;
  }
}

TEST(RadixSort, float_keys_sort_as_the_floats_do) {
  const float inf = std::numeric_limits<float>::infinity();
  std::vector<float> values = {3.5f, -0.0f, 0.0f, -1e-30f, 1e-30f, -inf, inf, -2.f, 2.f, -2.f, 1e30f, -1e30f};
  std::vector<std::pair<float, uint32_t>> items, spare;
  for (uint32_t i = 0; i < values.size(); ++i) items.push_back({values[i], i});
  auto expected = items;
  std::sort(expected.begin(), expected.end());  // by value, then index: -0 and 0 tie
  RadixSort(items, spare, [](const auto& e) { return SortableBits(e.first); });
  auto order = [](const std::vector<std::pair<float, uint32_t>>& v) {
    std::vector<uint32_t> at;
    for (auto& e : v) at.push_back(e.second);
    return at;
  };
  EXPECT_EQ(order(items), order(expected));
}

}  // namespace
}  // namespace cp
