#include "shell/gate/grown_up_gate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/components.h"
#include "platform/headless/runner.h"
#include "shell/sound/sound_manager.h"
#include "support/test_world.h"

namespace {

// The burger settings panel (privacy and rate buttons) with the grown-up gate, as the game has it.
struct GateWorld {
  cp::test::TestWorld w;
  cp::ActionRunner runner{w.get(), {}};
  GateWorld() { w.LoadScene("shared_sound"); }

  std::vector<std::string> Lines(const std::string& type, const std::string& field) {
    std::vector<std::string> out;
    for (auto& l : w->trace().Lines())
      if (l.value("type", "") == type) out.push_back(l.value(field, ""));
    return out;
  }
  std::string Text(const std::string& path) { return w->FindPath(path)->Find<cp::Text>()->text; }
};

TEST(GrownUpGate, links_open_only_after_the_gate_is_passed) {
  const std::string privacy = "https://chefpop.example/privacy";
  struct Case {
    const char* script;
    std::vector<std::string> outcomes;  // the gate's trace lines, in order
    bool privacyOpened;
  };
  const Case cases[] = {
      {"tap Privacy\ngate pass", {"open", "passed"}, true},
      {"tap Privacy\ngate fail", {"open", "failed"}, false},
      {"tap Privacy\nwait 19.5", {"open"}, false},
      {"tap Privacy\nwait 20.5", {"open", "timeout"}, false},
      {"tap Privacy\ntap GrownUpGate/Dialog/Panel/Close", {"open", "closed"}, false},
      // Failing ends the attempt; the next tap asks again, with new digits.
      {"tap Privacy\ngate fail\ntap Privacy\ngate pass", {"open", "failed", "open", "passed"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    GateWorld g;
    ASSERT_TRUE(g.runner.Run(c.script, "gate")) << g.runner.Error();
    EXPECT_EQ(g.Lines("gate", "action"), c.outcomes);
    EXPECT_EQ(g.Lines("url", "url"),
              c.privacyOpened ? std::vector<std::string>{privacy} : std::vector<std::string>{});
    EXPECT_EQ(g.w->FindPath("GrownUpGate/Dialog")->IsActive(), c.outcomes.size() % 2 == 1)
        << "open until it ends";
    EXPECT_EQ(g.w.Faults(), 0) << g.w.LastFault();
  }
}

TEST(GrownUpGate, the_dialog_names_its_digits_in_words_plays_its_voice_and_each_link_asks_again) {
  GateWorld g;
  ASSERT_TRUE(g.runner.Run("tap Privacy", "gate")) << g.runner.Error();
  GrownUpGate& gate = *GrownUpGate::instance.get().Get();
  const char* words[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
  std::string expected = "Grown-ups, tap ";
  auto digits = gate.Remaining();
  ASSERT_EQ(digits.size(), 4u);
  for (size_t i = 0; i < digits.size(); ++i) expected += std::string(i ? ", " : "") + words[digits[i]];
  EXPECT_EQ(g.Text("GrownUpGate/Dialog/Panel/Prompt"), expected);
  EXPECT_EQ(g.Lines("sound", "clip").back(), "voice_ask_grown_up");
  // A further request while the gate asks is ignored: passing opens what was asked for first.
  EXPECT_TRUE(g.w->device().OpenAddress("https://chefpop.example/terms"));
  gate.KeyPressed(digits[0]);
  gate.KeyPressed(digits[1]);
  EXPECT_EQ(g.Text("GrownUpGate/Dialog/Panel/Entered"), "* *");
  ASSERT_TRUE(g.runner.Run("gate pass\ntap Rate\nwait 1", "gate")) << g.runner.Error();
  EXPECT_EQ(g.Lines("url", "url"), std::vector<std::string>{"https://chefpop.example/privacy"})
      << "the store page waits for a gate of its own";
  ASSERT_TRUE(g.runner.Run("gate pass", "gate")) << g.runner.Error();
  EXPECT_EQ(g.Lines("url", "url").back(), g.w->FindScript<Setting_BurgerMaking>()->url);
  EXPECT_FALSE(g.runner.Run("gate pass", "gate")) << "no gate is open now";
}

// Twenty thousand taps (some three thousand attempts at the gate). The sanitizer builds tap a tenth
// as often, still some three hundred attempts; CHEFPOP_GATE_TAPS sets the number (scripts/soak runs
// the full count under the sanitizers).
int GateMonkeyTaps() {
  if (const char* env = std::getenv("CHEFPOP_GATE_TAPS")) return std::atoi(env);
  return cp::test::kSanitized ? 2000 : 20000;
}

TEST(GrownUpGate, a_monkey_of_twenty_thousand_taps_never_passes_it) {
  GateWorld g;
  ASSERT_TRUE(g.runner.Run("monkey " + std::to_string(GateMonkeyTaps()) + " 14", "gate")) << g.runner.Error();
  auto outcomes = g.Lines("gate", "action");
  EXPECT_GT(std::count(outcomes.begin(), outcomes.end(), "open"), 10) << "the monkey kept trying";
  EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), "passed"), 0);
  EXPECT_TRUE(g.Lines("url", "url").empty());
}

}  // namespace
