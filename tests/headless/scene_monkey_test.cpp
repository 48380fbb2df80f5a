// Random taps and drags all over each kitchen and shop, the way a small child plays it: whatever
// the order, the game neither crashes nor trips the sanitizers (the sanitizer build runs this test
// too, each shard for the first half of its actions), and no script fault is reported. Each scene's actions
// are split into shards of their own seeds so that ctest runs them side by side. Ads fill and pay out, so
// locked items, Skips and interstitials are reached as well. The house button is hidden before each round, so
// the run stays in the scene; the popup's buttons lead to other scenes, and the scene is then loaded again
// and played from its start. Longer runs on every scene are
// scripts/soak's.
#include <array>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "icecream/kitchen_fixture.h"
#include "platform/headless/runner.h"

namespace {

struct SceneRow {
  const char* name;
  const char* scene;
  int shards, actionsPerShard;
  uint32_t firstSeed;
  // Step events logged at most once per visit of the scene (from one load of it to the next),
  // however the taps fall during their screen's hand-over.
  std::array<const char*, 3> oncePerVisit{};
};

constexpr SceneRow kScenes[] = {
    {"icecream",
     "03_IceCreamMaking",
     4,
     1000,
     1,
     {"IceCreamMaking_BowlSelection", "IceCreamMaking_BeaterSelection", "IceCreamMaking_FreezerSelection"}},
    {"burger", "BurgerMaking", 4, 1000, 7919},
    {"pizza", "PizzaMakingMode", 4, 1000, 1},
    {"cake", "04_CakeMakingMode", 4, 1000, 104729},
    {"pancake_shop", "10_PanCakeShopping", 4, 1000, 1},
    {"icecream_shop", "09_IceCreamShopping", 4, 1000, 1},
};
constexpr int kRound = 100;

// The sanitizer builds, some five times slower, play the first half of each shard's rounds.
int ActionsToPlay(const SceneRow& k) {
  return cp::test::kSanitized ? k.actionsPerShard / 2 : k.actionsPerShard;
}

struct Shard {
  const SceneRow* scene;
  int index;
};

// How ctest names a shard.
void PrintTo(const Shard& s, std::ostream* os) {
  *os << s.scene->name << " shard " << s.index;
}

std::vector<Shard> Shards() {
  std::vector<Shard> all;
  for (const SceneRow& k : kScenes)
    for (int i = 0; i < k.shards; ++i) all.push_back({&k, i});
  return all;
}

class SceneMonkey : public ::testing::TestWithParam<Shard> {
 protected:
  cp::test::TestWorld w;
};

TEST_P(SceneMonkey, random_taps_and_drags_end_without_a_crash_or_a_fault) {
  const SceneRow& k = *GetParam().scene;
  w->trace().KeepLines(false);
  std::map<std::string, int> faults, visit, reached;
  std::set<std::string> twice;
  auto oncePerVisit = [&](const std::string& name) {
    for (const char* e : k.oncePerVisit)
      if (e && name == e) return true;
    return false;
  };
  w->trace().OnLine([&](const nlohmann::json& l) {
    std::string type = l.value("type", ""), name = l.value("name", "");
    if (type == "scene" && !l.contains("phase")) visit.clear();
    if (type == "event" && oncePerVisit(name)) {
      ++reached[name];
      if (++visit[name] > 1) twice.insert(name);
    }
    if (type == "fault")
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
  const int actions = ActionsToPlay(k);
  for (int done = 0; done < actions; done += kRound) {
    if (w->SceneName() != k.scene) {
      w.LoadScene(k.scene);
      ++loads;
    }
    uint32_t seed = k.firstSeed + static_cast<uint32_t>(GetParam().index * k.actionsPerShard + done);
    // The monkey keeps to the scene: the house button would take it to the mode selection.
    ASSERT_TRUE(runner.Run("hide HomeButton", "house")) << runner.Error();
    ASSERT_TRUE(runner.Run("monkey " + std::to_string(kRound) + " " + std::to_string(seed), "monkey"))
        << runner.Error();
  }
  std::cout << actions << " actions, " << w->Time() << " s of game time, the scene loaded " << loads
            << " times; step events reached:";
  for (const auto& [name, n] : reached) std::cout << " " << name << " " << n;
  std::cout << "\n";
  for (const auto& name : twice) ADD_FAILURE() << name << " was logged more than once in one visit";
  for (const auto& [fault, n] : faults) ADD_FAILURE() << "fault (" << n << "x): " << fault;
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneMonkey, ::testing::ValuesIn(Shards()),
                         [](const ::testing::TestParamInfo<Shard>& i) {
                           return std::string(i.param.scene->name) + "_" + std::to_string(i.param.index);
                         });

}  // namespace
