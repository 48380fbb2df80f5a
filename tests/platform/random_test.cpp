// The game's random draws give the same sequence for a seed on every standard library and CPU:
// these sequences were recorded once and must never change, or recorded runs stop replaying.
#include "platform/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

TEST(Random, a_seed_gives_the_recorded_sequences) {
  struct Case {
    uint32_t seed;
    int lo, hi;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {1, 1, 13, {7, 10, 4, 2, 7, 2}},  // the reward draw's table of thirteen rows
      {7, INT32_MIN, INT32_MAX, {-1819742033, -1171069756, 1202242073, -777508362}},  // the whole range
      // a span just over half the range: about half of the raw draws are thrown away
      {5, -1, INT32_MAX, {953453410, 236996813, 887852005, 1562238069, 2097710087, 385778403}},
  };
  for (const Case& c : cases) {
    cp::Random r(c.seed);
    std::vector<int> got;
    for (size_t i = 0; i < c.expected.size(); ++i) got.push_back(r.Int(c.lo, c.hi));
    EXPECT_EQ(got, c.expected) << "seed " << c.seed << ", [" << c.lo << ", " << c.hi << "]";
  }
  cp::Random f(42);
  const float floats[] = {-0.125459909f, 0.296542943f, 0.45071429f, -0.316565216f};
  for (float expected : floats) EXPECT_FLOAT_EQ(f.Float(-0.5f, 0.5f), expected);
}

TEST(Random, draws_stay_inside_their_range_and_reach_every_value) {
  cp::Random r(3);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = r.Int(24, 26);
    ASSERT_GE(v, 24);
    ASSERT_LE(v, 26);
    seen.insert(v);
    int s = r.Int(5, -5);  // bounds given the other way round
    ASSERT_GE(s, -5);
    ASSERT_LE(s, 5);
    float f = r.Float(0.6f, 1.2f);
    ASSERT_GE(f, 0.6f);
    ASSERT_LT(f, 1.2f);
  }
  EXPECT_EQ(seen, (std::set<int>{24, 25, 26}));
  EXPECT_EQ(r.Int(9, 9), 9);
}

TEST(Random, reseeding_replays_the_sequence) {
  cp::Random r(11);
  int first[] = {r.Int(0, 99), r.Int(0, 99), r.Int(0, 99)};
  r.Seed(11);
  for (int v : first) EXPECT_EQ(r.Int(0, 99), v);
}

}  // namespace
