/*
 * Builds sound banks from generated JSON scenes and checks three things: a bank carried into a
 * second scene stays the only one, a random draw plays its fixed row of sounds, and a request
 * without a bank does nothing. Source names carry their list and index, so a line in the trace
 * tells which entry sounded.
 */
#include "shell/sound/sound_bank.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_world.h"

namespace {

// A scene named `scene` with one bank of class `bank` whose every list holds 30 sources, each
// playing a clip named after its list and entry.
std::string BankScene(const std::string& scene, const std::string& bank) {
  std::string objects, fields;
  for (const char* list : {"GameSounds", "Buttons", "OtherzSounds", "TaskSounds", "VoiceSounds"}) {
    std::string entries;
    for (int i = 0; i < 30; ++i) {
      std::string name = std::string(list) + std::to_string(i);
      objects += R"({"name":")" + name + R"(","audio":{"clip":"click"}},)";
      entries += (i ? "," : "") + ("\"./" + name + "\"");
    }
    fields += (fields.empty() ? "" : ",") + ("\"" + std::string(list) + "\":[" + entries + "]");
  }
  // Each object above is written with a comma after it; the last comma must go, or the children
  // array would not be valid JSON.
  objects.pop_back();
  return R"({"scene":")" + scene + R"(","objects":[{"name":")" + bank + R"(","scripts":[{"type":")" + bank +
         R"(","fields":{)" + fields + R"(}}],"children":[)" + objects + "]}]}";
}

TEST(SoundBank, the_first_bank_wins_across_scene_loads) {
  for (const std::string bank : {"SoundController", "SoundController_IceCreamMaking"}) {
    cp::test::TestWorld w;
    w.Load(BankScene("First", bank));
    w.Frame();
    cp::Obj first = w->FindAny(bank);
    ASSERT_TRUE(first);
    w.Load(BankScene("Second", bank));
    w.Frame();
    int banks = 0;
    // The comparison adds 1 for each object with the bank's name, so a second bank brought in by
    // the later scene would make the total 2.
    w->ForEachObject([&](cp::Object& o) { banks += o.Name() == bank; });
    EXPECT_EQ(banks, 1) << bank;
    EXPECT_TRUE(first) << bank << ": the first bank survived the load";
    EXPECT_EQ(w->FindAny(bank), first);
    EXPECT_EQ(w.Faults(), 0) << w.LastFault();
  }
}

TEST(SoundBank, random_draws_play_their_table_row) {
  cp::test::TestWorld w;
  w.Load(BankScene("Bank", "SoundController"));
  w.Frame();
  // Draw 1 plays VoiceSounds 3 and TaskSounds 2; draw 7 only TaskSounds 7. Seeds pick the draws.
  struct Case {
    int draw;
    std::vector<std::string> sounds;
  };
  const std::vector<Case> cases = {
      {1, {"VoiceSounds3", "TaskSounds2"}},
      {2, {"VoiceSounds1", "OtherzSounds23"}},
      {3, {"VoiceSounds18", "OtherzSounds24"}},
      {4, {"VoiceSounds8", "OtherzSounds23"}},
      {5, {"GameSounds16", "OtherzSounds26"}},
      {6, {"GameSounds14", "TaskSounds3"}},
      {7, {"TaskSounds7"}},
      {8, {"OtherzSounds23"}},
      {9, {"OtherzSounds24"}},
      {10, {"OtherzSounds23"}},
      {11, {"OtherzSounds26"}},
      {12, {"TaskSounds6"}},
  };
  for (const Case& c : cases) {
    // Find a seed whose first draw is c.draw, then replay it on the bank.
    uint32_t seed = 1;
    // The search has no upper limit, so it relies on each value from 1 to 12 coming up first for
    // some seed.
    for (;; ++seed) {
      w->Reseed(seed);
      if (w->RandomInt(1, 12) == c.draw) break;
    }
    // The search has already used up the first draw. Seeding again puts the generator back, so the
    // bank's own draw gets c.draw.
    w->Reseed(seed);
    // The trace keeps growing over the cases, so only lines from this count onward belong to the
    // current draw.
    size_t before = w->trace().Lines().size();
    SoundController::Instance()->PlaySoundRadomly();
    std::vector<std::string> played;
    auto lines = w->trace().Lines();
    for (size_t i = before; i < lines.size(); ++i)
      if (lines[i].value("type", "") == "sound") {
        std::string path = lines[i].value("object", "");
        // Keeps the part after the last slash. With no slash, rfind gives npos, and npos + 1 wraps
        // to 0, which keeps the whole name.
        played.push_back(path.substr(path.rfind('/') + 1));
      }
    EXPECT_EQ(played, c.sounds) << "draw " << c.draw;
  }
}

TEST(SoundBank, without_a_bank_a_sound_request_does_nothing) {
  cp::test::TestWorld w;
  w.Load(R"({"objects":[{"name":"Empty"}]})");
  SoundController::Play(SoundList::Buttons, 14);
  SoundController_IceCreamMaking::Play(SoundList::OtherzSounds, 12);
  EXPECT_EQ(w.Faults(), 0);
}

}  // namespace
