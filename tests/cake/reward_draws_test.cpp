// The reward draw table that the cake decoration step and both kitchen controllers share.
#include "kitchens/common/reward_draws.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

TEST(RewardDraws, draws_twelve_and_thirteen_repeat_five_and_four_and_six_of_thirteen_end_on_burst_five) {
  std::map<int, int> bursts;
  for (int n = 1; n <= 13; ++n) ++bursts[kitchen::RewardDrawOf(n).particle];
  EXPECT_EQ(bursts, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 6}}));
  for (auto [draw, same] : {std::pair{12, 5}, std::pair{13, 4}}) {
    const kitchen::RewardDraw &a = kitchen::RewardDrawOf(draw), &b = kitchen::RewardDrawOf(same);
    EXPECT_EQ(a.soundCount, b.soundCount);
    EXPECT_EQ(a.sounds[0].list, b.sounds[0].list);
    EXPECT_EQ(a.sounds[0].index, b.sounds[0].index);
  }
}

}  // namespace
