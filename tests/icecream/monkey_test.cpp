// Random taps and drags all over the ice cream kitchen, the way a small child plays it: whatever
// the order, the game neither crashes nor trips the sanitizers (the sanitizer build runs this test
// too). Twenty thousand actions in eight shards of their own seeds, so that ctest runs them side by
// side. Ads fill and pay out, so locked items and interstitials are reached as well. No script fault
// may be reported: whatever a child does, every operation the kitchen runs must succeed.
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "icecream/kitchen_fixture.h"
#include "platform/headless/runner.h"

namespace {

constexpr int kShards = 8, kActionsPerShard = 2500, kRound = 100;

class KitchenMonkey : public icecream_test::Kitchen, public ::testing::WithParamInterface<int> {};

TEST_P(KitchenMonkey, random_taps_and_drags_on_the_kitchen_end_without_a_crash_or_a_fault) {
  const std::string kScene = "03_IceCreamMaking";
  w->trace().KeepLines(false);
  std::map<std::string, int> faults;
  // Each tool selection screen logs its step event at most once per visit of the kitchen (from one
  // load of its scene to the next), however the taps fall during its hand-over.
  std::map<std::string, int> visit, reached;
  std::set<std::string> twice;
  w->trace().OnLine([&](const nlohmann::json& l) {
    std::string type = l.value("type", ""), name = l.value("name", "");
    if (type == "scene" && !l.contains("phase")) visit.clear();
    if (type == "event" &&
        (name == "IceCreamMaking_BowlSelection" || name == "IceCreamMaking_BeaterSelection" ||
         name == "IceCreamMaking_FreezerSelection")) {
      ++reached[name];
      if (++visit[name] > 1) twice.insert(name);
    }
    if (l.value("type", "") == "fault")
      ++faults[l.value("script", "") + " on " + l.value("object", "") + ", " + l.value("operation", "") +
               ": " + l.value("message", "")];
  });
  Open(true);
  cp::ActionRunner::Options options;
  options.maxSeconds = 1e9;
  cp::ActionRunner runner(*w, options);
  // The level-complete popup leads to other scenes; the kitchen is then played again.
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
  std::cout << kActionsPerShard << " actions, " << w->Time() << " s of game time, the kitchen replayed "
            << replays << " times; selection screens handed over:";
  for (const auto& [name, n] : reached) std::cout << " " << name << " " << n;
  std::cout << "\n";
  for (const auto& name : twice) ADD_FAILURE() << name << " was logged more than once in one visit";
  for (const auto& [fault, n] : faults) ADD_FAILURE() << "fault (" << n << "x): " << fault;
}

INSTANTIATE_TEST_SUITE_P(TwentyThousandActions, KitchenMonkey, ::testing::Range(0, kShards));

}  // namespace
