// Random taps and drags all over each kitchen, the way a small child plays it: whatever the order,
// the game neither crashes nor trips the sanitizers (the sanitizer build runs this test too), and
// no script fault is reported. Each kitchen's actions are split into shards of their own seeds so
// that ctest runs them side by side. Ads fill and pay out, so locked items and interstitials are
// reached as well. The popup and the home buttons lead to other scenes; the kitchen is then loaded
// again and played from its start. Longer runs on every scene are scripts/soak's.
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "icecream/kitchen_fixture.h"
#include "platform/headless/runner.h"

namespace {

struct MonkeyRow {
  const char* name;
  const char* scene;
  int shards, actionsPerShard;
  uint32_t firstSeed;
};

constexpr MonkeyRow kKitchens[] = {
    {"icecream", "03_IceCreamMaking", 8, 2500, 1},
    {"burger", "BurgerMaking", 4, 1000, 7919},
    {"pizza", "PizzaMakingMode", 8, 2500, 1},
    {"cake", "04_CakeMakingMode", 4, 1000, 104729},
};
constexpr int kRound = 100;

struct Shard {
  const MonkeyRow* kitchen;
  int index;
};

std::vector<Shard> Shards() {
  std::vector<Shard> all;
  for (const MonkeyRow& k : kKitchens)
    for (int i = 0; i < k.shards; ++i) all.push_back({&k, i});
  return all;
}

class KitchenMonkey : public ::testing::TestWithParam<Shard> {
 protected:
  cp::test::TestWorld w;
};

TEST_P(KitchenMonkey, random_taps_and_drags_end_without_a_crash_or_a_fault) {
  const MonkeyRow& k = *GetParam().kitchen;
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
  cp::ActionRunner::Options options;
  options.maxSeconds = 1e9;
  cp::ActionRunner runner(*w, options);
  int loads = 0;
  for (int done = 0; done < k.actionsPerShard; done += kRound) {
    if (w->SceneName() != k.scene) {
      w.LoadScene(k.scene);
      ++loads;
    }
    uint32_t seed = k.firstSeed + static_cast<uint32_t>(GetParam().index * k.actionsPerShard + done);
    ASSERT_TRUE(runner.Run("monkey " + std::to_string(kRound) + " " + std::to_string(seed), "monkey"))
        << runner.Error();
  }
  std::cout << k.actionsPerShard << " actions, " << w->Time() << " s of game time, the kitchen loaded "
            << loads << " times\n";
  for (const auto& [fault, n] : faults) ADD_FAILURE() << "fault (" << n << "x): " << fault;
}

INSTANTIATE_TEST_SUITE_P(Kitchens, KitchenMonkey, ::testing::ValuesIn(Shards()),
                         [](const ::testing::TestParamInfo<Shard>& i) {
                           return std::string(i.param.kitchen->name) + "_" + std::to_string(i.param.index);
                         });

}  // namespace
