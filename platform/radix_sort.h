// A stable sort of records by an unsigned key, one byte of the key at a time from the lowest: its
// cost grows with the number of records, not with their logarithm as a comparison sort's does,
// and a byte in which every key agrees costs nothing. Records are copied, so they should be small.
// To sort by several keys, sort by the least significant first: each sort keeps the order of equal
// keys.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace cp {

// Sorts `items` by key(item); `spare` is working space, kept by the caller so that sorting a list
// no longer than the last one allocates nothing.
template <class T, class Key>
void RadixSort(std::vector<T>& items, std::vector<T>& spare, Key key) {
  using K = decltype(key(items.front()));
  constexpr int kBytes = sizeof(K);
  const std::size_t n = items.size();
  if (n < 2) return;
  std::array<std::array<uint32_t, 256>, kBytes> counts{};
  for (const T& t : items) {
    K k = key(t);
    for (int b = 0; b < kBytes; ++b) ++counts[b][(k >> (8 * b)) & 0xff];
  }
  spare.resize(n);
  const K first = key(items.front());
  for (int b = 0; b < kBytes; ++b) {
    std::array<uint32_t, 256>& at = counts[b];
    if (at[(first >> (8 * b)) & 0xff] == n) continue;  // every key has this byte
    uint32_t sum = 0;
    for (uint32_t& c : at) {
      uint32_t here = c;
      c = sum;
      sum += here;
    }
    for (const T& t : items) spare[at[(key(t) >> (8 * b)) & 0xff]++] = t;
    items.swap(spare);
  }
}

// A key that sorts as the float does (-0 as 0); not for NaN.
inline uint32_t SortableBits(float v) {
  uint32_t bits = std::bit_cast<uint32_t>(v == 0 ? 0.f : v);
  return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

}  // namespace cp
