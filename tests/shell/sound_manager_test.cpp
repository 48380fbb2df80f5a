/*
 * Drives the sound managers, the burger settings panel and the random voice players through
 * generated scenes, and reads the outcome from stored settings, source volumes and the trace. The
 * SoundOn and MusicOn settings work in reverse: 1 means muted, and 0, which an unset key also
 * gives, means audible. Effects then stand at volume 0 or 1 and music at 0 or 0.3. Tests that need
 * stored values write them before loading the scene, so that start-up finds them.
 */
#include "shell/sound/sound_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object.h"
#include "shell/sound/sound_bank.h"
#include "shell/state/keys.h"
#include "support/test_world.h"

namespace {

// A manager of class `manager` with effects E0..E9 (clip "click" for effect 5, "pop" otherwise),
// a music source, and optionally the burger settings panel and a voice player.
std::string ManagerScene(const std::string& scene, const std::string& manager, bool panel = false) {
  std::string sources, paths, clips;
  for (int i = 0; i < 10; ++i) {
    sources += (i ? "," : "") + (R"({"name":"E)" + std::to_string(i) + R"(","audio":{"clip":"pop"}})");
    paths += (i ? "," : "") + ("\"./E" + std::to_string(i) + "\"");
    clips += (i ? "," : "") + std::string(i == 5 ? "\"click\"" : "\"pop\"");
  }
  // The objects array and the scene object stay open at the end of this string, so the panel can
  // be added as a second root object; the return line closes both.
  std::string s = R"({"scene":")" + scene + R"(","objects":[{"name":")" + manager +
                  R"(","scripts":[{"type":")" + manager + R"(","fields":{"EffectsSource":[)" + paths +
                  R"(],"audioClips":[)" + clips +
                  R"(],"MusicSource":"./Music","musicClip":"music_kitchen"}}],"children":[)" + sources +
                  R"(,{"name":"Music","audio":{"clip":"music_kitchen","music":true}}]})";
  // The music and sound pairs list their off object first, while Vibrate lists its on object
  // first. The visibility checks in the tests depend on these orders.
  if (panel)
    s += R"(,{"name":"Panel","scripts":[{"type":"Setting_BurgerMaking","fields":{)"
         R"("musicBtnSprite":["./MusicOff","./MusicOn"],"soundBtnSprite":["./SoundOff","./SoundOn"],)"
         R"("Vibrate":["./VibOn","./VibOff"],"PrivacyPolicyUrl":"https://example.org/privacy"}}],)"
         R"("children":[{"name":"MusicOff"},{"name":"MusicOn"},{"name":"SoundOff"},{"name":"SoundOn"},)"
         R"({"name":"VibOn"},{"name":"VibOff"}]})";
  return s + "]}";
}

// Gives "action clip" for each sound line whose object path ends with `object`, in trace order. It
// reads from the start of the trace, so counts add up over a whole test. A leading slash, as in
// "/B", keeps out longer names that merely end in the same letters.
std::vector<std::string> SoundLines(cp::test::TestWorld& w, const std::string& object) {
  std::vector<std::string> out;
  for (auto& l : w->trace().Lines())
    if (l.value("type", "") == "sound" && l.value("object", "").ends_with(object))
      out.push_back(l.value("action", "") + " " + l.value("clip", ""));
  return out;
}
float Volume(cp::test::TestWorld& w, const std::string& path) {
  return w->FindPath(path)->Need<cp::AudioSource>().volume;
}

TEST(SoundManager, a_fresh_install_plays_effects_at_full_volume_and_turns_vibration_on) {
  cp::test::TestWorld w;
  w.Load(ManagerScene("Burger", "SoundManager_BurgerMaking", true));
  w.Frame();
  EXPECT_EQ(Volume(w, "SoundManager_BurgerMaking/E3"), 1);
  EXPECT_FLOAT_EQ(Volume(w, "SoundManager_BurgerMaking/Music"), 0.3f);
  // An unset key reads 0, so a 1 here shows that start-up wrote the value itself.
  EXPECT_EQ(w->settings().GetInt(keys::Vibrate), 1);
  EXPECT_EQ(w->settings().GetInt(keys::IsStart), 1);
  EXPECT_TRUE(w->FindPath("Panel/VibOn")->IsActive());
  EXPECT_FALSE(w->FindPath("Panel/VibOff")->IsActive());
  EXPECT_FALSE(w->FindPath("Panel/SoundOff")->IsActive()) << "sound on: entry 1 shows";
  EXPECT_TRUE(w->FindPath("Panel/SoundOn")->IsActive());
  auto& panel = w->FindPath("Panel")->NeedScript<Setting_BurgerMaking>();
  EXPECT_EQ(panel.url, "market://details?id=" + w->device().PackageId());
}

TEST(SoundManager, a_later_visit_keeps_the_stored_switches) {
  cp::test::TestWorld w;
  // IsStart at 1 marks an install that has started before. The stored Vibrate value of 0 must then
  // survive, where a first start would turn it to 1.
  w->settings().SetInt(keys::IsStart, 1);
  w->settings().SetInt(keys::Vibrate, 0);
  w->settings().SetInt(keys::SoundOn, 1);
  w->settings().SetInt(keys::MusicOn, 1);
  w.Load(ManagerScene("Burger", "SoundManager_BurgerMaking", true));
  w.Frame();
  EXPECT_EQ(w->settings().GetInt(keys::Vibrate), 0);
  EXPECT_FALSE(w->FindPath("Panel/VibOn")->IsActive());
  EXPECT_TRUE(w->FindPath("Panel/VibOff")->IsActive());
  // SoundOn and MusicOn were stored as 1, which mutes, so both the effects and the music start at
  // volume 0.
  EXPECT_EQ(Volume(w, "SoundManager_BurgerMaking/E0"), 0);
  EXPECT_EQ(Volume(w, "SoundManager_BurgerMaking/Music"), 0);
  EXPECT_TRUE(w->FindPath("Panel/MusicOff")->IsActive());
}

TEST(SoundManager, the_sound_switch_pressed_twice_returns_and_clicks_both_times) {
  cp::test::TestWorld w;
  w.Load(ManagerScene("Burger", "SoundManager_BurgerMaking", true));
  w.Frame();
  // The first press takes the unset 0 to 1 and mutes; the second takes it back to 0 and full
  // volume. Effect 5 logs its click on both presses, although its volume reads 0 after the first
  // one.
  w->FindPath("Panel")->Call("ForSound");
  EXPECT_EQ(w->settings().GetInt(keys::SoundOn), 1);
  EXPECT_EQ(Volume(w, "SoundManager_BurgerMaking/E5"), 0);
  w->FindPath("Panel")->Call("ForSound");
  EXPECT_EQ(w->settings().GetInt(keys::SoundOn), 0);
  EXPECT_EQ(Volume(w, "SoundManager_BurgerMaking/E5"), 1);
  EXPECT_EQ(SoundLines(w, "/E5"), (std::vector<std::string>{"once click", "once click"}));
  w->FindPath("Panel")->Call("ForMusic");
  EXPECT_EQ(w->settings().GetInt(keys::MusicOn), 1);
  EXPECT_EQ(Volume(w, "SoundManager_BurgerMaking/Music"), 0);
  w->FindPath("Panel")->Call("ForMusic");
  EXPECT_FLOAT_EQ(Volume(w, "SoundManager_BurgerMaking/Music"), 0.3f);
  // The count covers the whole test: two presses of the sound switch and two of the music switch
  // make four clicks.
  EXPECT_EQ(SoundLines(w, "/E5").size(), 4u);
}

TEST(SoundManager, the_panel_links_open_their_addresses) {
  cp::test::TestWorld w;
  w.Load(ManagerScene("Burger", "SoundManager_BurgerMaking", true));
  w.Frame();
  // A gate that a grown-up always passes (the gate itself has its own tests).
  w->device().SetAddressGate([&](const std::string& url) { return w->device().OpenPassedAddress(url); });
  // The call order fixes the order of the opened addresses. Each of the three calls clicks once,
  // so three clicks are expected below even though Term opens nothing.
  for (const char* op : {"PP", "Term", "RateUs"}) w->FindPath("Panel")->Call(op);
  std::vector<std::string> opened;
  for (auto& l : w->trace().Lines())
    if (l.value("type", "") == "url") opened.push_back(l.value("url", ""));
  // The terms address is empty by default and is refused.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy",
                                              "market://details?id=" + w->device().PackageId()}));
  EXPECT_EQ(SoundLines(w, "/E5").size(), 3u);
}

TEST(SoundManager, effects_complete_and_loop_only_when_their_source_is_idle) {
  cp::test::TestWorld w;
  w.Load(ManagerScene("Pizza", "SoundManager_PizzaMakingMode"));
  w.Frame();
  auto& m = *SoundManager_PizzaMakingMode::Instance();
  m.PlayEffect_Complete(2);
  // No frame runs between the two calls, so the source is still busy with the first one and the
  // repeat must leave no line in the trace. The same holds for the pair of loop calls.
  m.PlayEffect_Complete(2);
  m.PlayEffect_Loop(9);
  m.PlayEffect_Loop(9);
  EXPECT_EQ(SoundLines(w, "/E2"), std::vector<std::string>{"play pop"});
  EXPECT_EQ(SoundLines(w, "/E9"), std::vector<std::string>{"loop pop"});
  // A loop does not end by itself, so effect 9 falls silent only through this call.
  m.StopAllSounds();
  EXPECT_FALSE(w->FindPath("SoundManager_PizzaMakingMode/E9")->Need<cp::AudioSource>().IsPlaying());
}

TEST(SoundManager, a_second_manager_in_a_later_scene_is_destroyed) {
  for (const std::string manager : {"SoundManager_BurgerMaking", "SoundManager_PizzaMakingMode"}) {
    cp::test::TestWorld w;
    w.Load(ManagerScene("First", manager));
    w.Frame();
    cp::Obj first = w->FindAny(manager);
    // The second scene brings its own manager of the same name. One object left, with the handle
    // `first` still valid, means that the newcomer was the one removed.
    w.Load(ManagerScene("Second", manager));
    w.Frame();
    int count = 0;
    w->ForEachObject([&](cp::Object& o) { count += o.Name() == manager; });
    EXPECT_EQ(count, 1) << manager;
    EXPECT_TRUE(first) << manager;
  }
}

// One scene with a voice player of class `player` on the object "Voice" and a sound bank with a
// single button sound. Both live in the same world, so a test can compare how they treat the same
// stored switch.
std::string VoiceScene(const std::string& player) {
  return R"({"objects":[{"name":"Voice","audio":{"clip":"voice_wow"},"scripts":[{"type":")" + player +
         R"(","fields":{"TaskSounds":["voice_wow","voice_yummy"],"Itemssounds":["voice_apple"],)"
         R"("VoiceSounds":["voice_great","voice_super"]}}]},)" +
         R"({"name":"SoundController","scripts":[{"type":"SoundController","fields":{"Buttons":["./B"]}}],)"
         R"("children":[{"name":"B","audio":{"clip":"click"}}]}]})";
}

TEST(RandomVoices, muted_sound_silences_the_voices_but_not_the_sound_banks) {
  for (const std::string player : {"RandomTasksounds_BurgerMaking", "RandomTasksounds_PizzaMakingMode"}) {
    cp::test::TestWorld w;
    w->settings().SetInt(keys::SoundOn, 1);
    w.Load(VoiceScene(player));
    w.Frame();
    for (const char* op : {"PlayTaskSound", "PlayItemSound"}) w->FindPath("Voice")->Call(op);
    w->FindPath("Voice")->Call("PlayVoicesound", 1);
    EXPECT_TRUE(SoundLines(w, "Voice").empty()) << player;
    // The switch is still at 1 here, yet the bank must log its button sound, while the three voice
    // calls above logged nothing.
    SoundController::Play(SoundList::Buttons, 0);
    EXPECT_EQ(SoundLines(w, "/B").size(), 1u) << player;
  }
}

TEST(RandomVoices, a_speaking_player_does_not_start_a_random_line_but_a_voice_cuts_in) {
  cp::test::TestWorld w;
  w.Load(VoiceScene("RandomTasksounds_BurgerMaking"));
  w.Frame();
  w->FindPath("Voice")->Call("PlayTaskSound");
  // The player is still speaking, as no frame has run since the task line, so this call is
  // dropped. The voice call after it is not, which leaves two lines instead of three.
  w->FindPath("Voice")->Call("PlayItemSound");
  w->FindPath("Voice")->Call("PlayVoicesound", 1);
  auto lines = SoundLines(w, "Voice");
  ASSERT_EQ(lines.size(), 2u);
  // The task line is drawn at random from two clips, so either is accepted. The voice line is
  // chosen by index: 1 gives voice_super.
  EXPECT_TRUE(lines[0] == "play voice_wow" || lines[0] == "play voice_yummy") << lines[0];
  EXPECT_EQ(lines[1], "play voice_super");
  // Index 1 picks the second entry of TaskSounds, voice_yummy, and like the voice call it cuts in
  // on a speaking player.
  w->FindPath("Voice")->Call("PlayMySound", 1);
  EXPECT_EQ(SoundLines(w, "Voice").back(), "play voice_yummy");
}

}  // namespace
