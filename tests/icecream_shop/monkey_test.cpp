// Random taps and drags all over the ice cream shop, the way a small child plays it: whatever the
// order, the shop neither crashes nor trips the sanitizers (the sanitizer build runs this test too)
// and no script fault is reported. Four thousand actions in four shards of their own seeds, so
// that ctest runs them side by side; scripts/soak runs far longer monkeys on every scene. Ads fill
// and pay out, so both Skips and every interstitial are reached as well; when the checkout has
// loaded the ice cream kitchen, the shop is played again.
#include <iostream>
#include <map>
#include <string>

#include "icecream/kitchen_fixture.h"
#include "platform/headless/runner.h"

namespace {

constexpr int kShards = 4, kActionsPerShard = 1000, kRound = 100;

class IceCreamShopMonkey : public ::testing::TestWithParam<int> {
 protected:
  cp::test::TestWorld w;
};

TEST_P(IceCreamShopMonkey, random_taps_and_drags_on_the_shop_end_without_a_crash_or_a_fault) {
  const std::string kScene = "09_IceCreamShopping";
  w->trace().KeepLines(false);
  std::map<std::string, int> faults;
  w->trace().OnLine([&](const nlohmann::json& l) {
    if (l.value("type", "") == "fault")
      ++faults[l.value("script", "") + " on " + l.value("object", "") + ", " + l.value("operation", "") +
               ": " + l.value("message", "")];
  });
  w.Load(R"({"scene":"First","objects":[
    {"name":"Ads","keep":true,"scripts":[{"type":"KitchenTestAds"}]},
    {"name":"showAD","scripts":[{"type":"showAD"}]}]})");
  w.LoadScene(kScene);
  cp::ActionRunner::Options options;
  options.maxSeconds = 1e9;
  cp::ActionRunner runner(*w, options);
  int replays = 0;
  for (int done = 0; done < kActionsPerShard; done += kRound) {
    if (w->SceneName() != kScene) {
      w.LoadScene(kScene);
      ++replays;
    }
    uint32_t seed = static_cast<uint32_t>(GetParam() * kActionsPerShard + done + 1);
    ASSERT_TRUE(runner.Run("monkey " + std::to_string(kRound) + " " + std::to_string(seed), "monkey"))
        << runner.Error();
  }
  std::cout << kActionsPerShard << " actions, " << w->Time() << " s of game time, the shop replayed "
            << replays << " times\n";
  for (const auto& [fault, n] : faults) ADD_FAILURE() << "fault (" << n << "x): " << fault;
}

INSTANTIATE_TEST_SUITE_P(FourThousandActions, IceCreamShopMonkey, ::testing::Range(0, kShards));

}  // namespace
