#include "shell/sound/step_prompt.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/settings.h"
#include "shell/flow/home_control.h"
#include "shell/state/keys.h"
#include "support/test_world.h"

namespace {

// Two steps, each with a prompt; the second step starts hidden.
std::string PromptScene(const std::string& firstFields) {
  return R"({"scene":"PromptTest","objects":[
    {"name":"StepA","children":[{"name":"Prompt","audio":{"clip":"prompt_pick_one"},
      "scripts":[{"type":"StepPrompt","fields":{"Clip":"prompt_pick_one","Line":"Pick one!")" +
         firstFields + R"(}}]}]},
    {"name":"StepB","active":false,"children":[{"name":"Prompt","audio":{"clip":"prompt_wires"},
      "scripts":[{"type":"StepPrompt","fields":{"Clip":"prompt_wires","Line":"Join the wires!"}}]}]}]})";
}

// "t action clip" of each sound line of the objects whose path starts with `prefix`.
std::vector<std::string> Said(cp::test::TestWorld& w, const std::string& prefix) {
  std::vector<std::string> out;
  for (auto& l : w->trace().Lines())
    if (l.value("type", "") == "sound" && l.value("object", "").rfind(prefix, 0) == 0 &&
        l.value("action", "") == "play") {
      char t[16];
      std::snprintf(t, sizeof t, "%.1f", l.value("t", 0.0));
      out.push_back(std::string(t) + " " + l.value("clip", ""));
    }
  return out;
}

TEST(StepPrompt, says_its_line_when_the_step_begins_and_again_only_while_nobody_touches) {
  cp::test::TestWorld w;
  w.Load(PromptScene(R"(,"RepeatSeconds":2,"Repeats":2)"));
  w.Run(4.5);  // said at once, then at 2 and 4 s
  w.Run(3);    // two repeats are the most without a touch
  EXPECT_EQ(Said(w, "StepA"),
            (std::vector<std::string>{"0.0 prompt_pick_one", "2.0 prompt_pick_one", "4.0 prompt_pick_one"}));
  // A touch starts the count again: the next repeat comes two untouched seconds after it.
  w->input().Press({100, 100});
  w.Frame();
  w->input().Release({100, 100});
  w.Run(1.9);
  EXPECT_EQ(Said(w, "StepA").size(), 3u);
  w.Run(0.3);
  EXPECT_EQ(Said(w, "StepA").size(), 4u);
}

TEST(StepPrompt, says_the_tools_name_after_its_line_and_stops_when_the_next_step_speaks) {
  cp::test::TestWorld w;
  w.Load(PromptScene(R"(,"Then":"voice_bowl","RepeatSeconds":0)"));
  w.Run(1.0);  // "Pick one!" is 0.68 s long; the name follows 0.15 s after it
  EXPECT_EQ(Said(w, "StepA"), (std::vector<std::string>{"0.0 prompt_pick_one", "0.8 voice_bowl"}));

  // Shown again, it starts over; the next step then speaks over it before the name is due, and
  // the name is not said.
  w->FindPath("StepA")->SetActive(false);
  w->FindPath("StepA")->SetActive(true);
  w.Frame();
  w->FindPath("StepB")->SetActive(true);
  w.Run(1.5);
  EXPECT_EQ(Said(w, "StepA").size(), 3u);
  EXPECT_EQ(Said(w, "StepB").size(), 1u);
  bool stopped = false;
  for (auto& l : w->trace().Lines())
    stopped |= l.value("type", "") == "sound" && l.value("object", "") == "StepA/Prompt" &&
               l.value("action", "") == "stop";
  EXPECT_TRUE(stopped);
}

TEST(StepPrompt, is_silent_while_the_stored_sound_switch_mutes_the_effects) {
  cp::test::TestWorld w;
  w->settings().SetInt(keys::SoundOn, 1);
  w.Load(PromptScene(R"(,"RepeatSeconds":1)"));
  w.Run(3);
  EXPECT_TRUE(Said(w, "StepA").empty());
  EXPECT_EQ(w.Faults(), 0);
}

TEST(HomeControl, without_a_target_or_a_scene_controller_it_faults_and_loads_nothing) {
  struct Case {
    const char* fields;
  };
  for (const Case& c : {Case{R"({"Target":""})"}, Case{R"({})"}}) {
    cp::test::TestWorld w;
    w.Load(
        std::string(R"({"scene":"HomeTest","objects":[{"name":"HomeButton","scripts":[{"type":"HomeControl",)"
                    R"("fields":)") +
        c.fields + "}]}]}");
    auto& home = w->FindPath("HomeButton")->NeedScript<HomeControl>();
    EXPECT_THROW(home.GoHome(), cp::ScriptFault) << c.fields;
    EXPECT_TRUE(w->FindPath("HomeButton")->IsActive()) << c.fields;
  }
}

}  // namespace
