/*
 * Checks how the game moves between scenes: loading bars, the mode selection buttons, the
 * level-complete popup, the burger level loader and the header tabs. Most results are read from
 * the world's trace, where scene requests, log lines and events appear in the order they happened.
 * Scripts are started either by running game time or by calling their operations directly, and
 * each case gets a new world so that its trace starts empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/facade/show_ad.h"
#include "platform/object.h"
#include "shell/fake_ads.h"
#include "shell/flow/header_selection.h"
#include "shell/flow/level_complete_popup.h"
#include "shell/flow/loading_bar.h"
#include "shell/state/keys.h"
#include "support/test_world.h"

namespace {

// Game times at which a scene load was requested, and the names asked for.
struct Requests {
  // The two lists run in parallel: entry i of each belongs to the same request.
  std::vector<double> times;
  std::vector<std::string> names;
};
// Counts requests and not completed loads, so a scene that does not exist still shows up here.
Requests SceneRequests(cp::World& w) {
  Requests r;
  for (auto& l : w.trace().Lines())
    if (l.value("type", "") == "scene" && l.value("phase", "") == "requested") {
      r.times.push_back(l.value("t", 0.0));
      r.names.push_back(l.value("name", ""));
    }
  return r;
}

// Passing the trace length taken just before an action limits the result to what that action
// caused. Lines other than logs and events are skipped.
std::vector<std::string> TraceOf(cp::World& w, size_t from) {
  std::vector<std::string> out;
  auto lines = w.trace().Lines();
  for (size_t i = from; i < lines.size(); ++i) {
    const std::string type = lines[i].value("type", "");
    if (type == "log") out.push_back("log " + lines[i].value("text", ""));
    if (type == "event") out.push_back("event " + lines[i].value("name", ""));
  }
  return out;
}

// A scene with one bar of class `bar` (fields given as JSON members) and the object it may show.
std::string BarScene(const std::string& bar, const std::string& fields) {
  // The text in `fields` is appended after an existing member, so it has to be empty or begin with
  // a comma.
  return R"({"scene":"BarTest","objects":[{"name":"Canvas","canvas":{},"children":[
    {"name":"Bar","scripts":[{"type":")" +
         bar + R"(","fields":{"imageComp":"./Fill","Active_NextObject":"Canvas/Next")" + fields + R"(}}],
     "children":[{"name":"Fill","image":{"sprite":"ui/bar_fill","filled":true,"fill":0}}]},
    {"name":"Next","active":false}]}]})";
}

const char* const kBars[] = {"Splash", "LoadingScript_CakeMaker", "LoadingScript_IceCreamMaking",
                             "LoadingScript_PizzaMakingMode", "LoadingScript"};

TEST(LoadingBar, fills_in_10_s_by_default_and_2_s_at_half_speed_then_requests_its_scene) {
  struct Case {
    const char* speedField;
    double seconds;
  };
  // Speed is the share of the bar filled per second: at 0.5 a full bar takes 1 / 0.5 = 2 s, and
  // the default 10 s corresponds to 0.1.
  const Case cases[] = {{"", 10.0}, {R"(,"speed":0.5)", 2.0}};
  for (const char* bar : kBars)
    for (const Case& c : cases) {
      cp::test::TestWorld w;
      w.Load(BarScene(bar, std::string(R"(,"LoadNextScene":"NextScene")") + c.speedField));
      // Stops 0.1 s short of the expected moment, and the next run ends 0.1 s past it, so a
      // request that comes too early or too late is caught.
      w.Run(c.seconds - 0.1);
      EXPECT_TRUE(SceneRequests(*w).times.empty()) << bar << " at " << c.seconds;
      w.Run(0.2);
      Requests r = SceneRequests(*w);
      ASSERT_FALSE(r.times.empty()) << bar << " at " << c.seconds;
      // Allows two and a half frames, about 0.04 s. Only the first request is compared, because
      // LoadingScript keeps asking on every full frame.
      EXPECT_NEAR(r.times[0], c.seconds, 2.5 / 60) << bar;
      EXPECT_EQ(r.names[0], "NextScene");
      EXPECT_FALSE(w->FindAny("Next")->IsActive()) << "a named scene is loaded, nothing is shown";
    }
}

TEST(LoadingBar, requests_once_with_oneTime_and_on_every_full_frame_without_it) {
  // The scene does not exist, so the load fails and the full bar stays on screen.
  for (const std::string bar : kBars) {
    const bool everyFrame = bar == "LoadingScript";
    cp::test::TestWorld w;
    w.Load(BarScene(bar, R"(,"LoadNextScene":"NoSuchScene","speed":0.5)"));
    // The bar is full after 2 s, which leaves 0.5 s or about 30 frames with a full bar; the bound
    // of 25 below leaves some slack.
    w.Run(2.5);
    size_t requests = SceneRequests(*w).times.size();
    if (everyFrame) {
      EXPECT_GE(requests, 25u) << bar;
    } else {
      EXPECT_EQ(requests, 1u) << bar;
      // The cast is unchecked, so each class listed in kBars has to derive from LoadingBar.
      auto* script = static_cast<LoadingBar*>(w->FindScriptByClass(bar, true));
      EXPECT_TRUE(script->oneTime) << bar;
    }
    // Shown a second time without the scene changing: it fills again from empty.
    cp::Obj o = w->FindAny("Bar");
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(w->FindAny("Fill")->Need<cp::Image>().fill, 0.0f) << bar;
    w.Run(1.0);
    EXPECT_NEAR(w->FindAny("Fill")->Need<cp::Image>().fill, 0.5f, 0.02f) << bar;
    // With the second before it this makes 2.5 s again, so the bar is full for another 30 frames
    // or so. The trace still holds the first round, hence the comparison with the earlier count.
    w.Run(1.5);
    size_t after = SceneRequests(*w).times.size();
    if (everyFrame) {
      EXPECT_GT(after, requests + 25) << bar;
    } else {
      EXPECT_EQ(after, 1u) << bar << " requests no second load";
    }
  }
}

TEST(LoadingBar, with_no_scene_named_shows_Active_NextObject_and_hides_itself) {
  for (const char* bar : kBars) {
    cp::test::TestWorld w;
    w.Load(BarScene(bar, R"(,"speed":0.5)"));
    w.Run(2.1);
    EXPECT_TRUE(w->FindAny("Next")->IsActive()) << bar;
    EXPECT_FALSE(w->FindAny("Bar")->IsActive()) << bar;
    EXPECT_TRUE(SceneRequests(*w).times.empty()) << bar;
    EXPECT_EQ(w.Faults(), 0) << w.LastFault();
  }
}

TEST(ModeSelection, each_button_writes_its_line_logs_its_event_then_the_ad_gate_and_starts_the_bar) {
  struct Case {
    const char* op;
    std::vector<std::string> lines;  // before the ad gate
    const char* scene;
  };
  const Case cases[] = {
      {"CakeMaking_ButtonClicked", {"event CakeMaking_ModeSelected"}, "04_CakeMakingMode"},
      {"IceCreamMaking_ButtonClicked",
       {"log IceCream_ButtonClicked", "event IceCream_ModeSelected"},
       "03_IceCreamMaking"},
      {"BurgerMaking_ButtonClicked",
       {"log BurgerMaking_ButtonClicked", "event BurgerMaking_ModeSelected"},
       "BurgerMaking"},
      {"Shopping_ButtonClicked",
       {"log Shopping_ButtonClicked", "event Shopping_ModeSelected"},
       "10_PanCakeShopping"},
      {"Pizza_ButtonClicked", {"log Pizza_ButtonClicked", "event Pizza_ModeSelected"}, "PizzaMakingMode"},
  };
  for (bool withShowAd : {true, false})
    for (const Case& c : cases) {
      cp::test::TestWorld w;
      w.LoadScene("ModeSelection");
      // The buttons have to work with and without the ad object; only the ad event at the end of
      // the trace may differ.
      if (withShowAd) w->Create("showAD")->AddScript<showAD>();
      w.Frame();
      EXPECT_EQ(w->trace().EventCount("Mode_Selection_Started"), 1);
      // Taken after the scene's own start event, which would otherwise appear in front of the
      // button's lines.
      size_t from = w->trace().Lines().size();
      w->FindAny("ModeSelection")->Call(c.op);
      std::vector<std::string> want = c.lines;
      if (withShowAd) want.push_back("event interstitial_Ad_is_Called");
      // The whole list is compared, so a missing line, an extra one or a changed order fails.
      EXPECT_EQ(TraceOf(*w, from), want) << c.op << (withShowAd ? " with showAD" : " without showAD");
      cp::Obj loading = w->FindAny("LoadingObj");
      EXPECT_TRUE(loading->IsActiveInScene()) << c.op;
      auto& bar = loading->NeedScript<LoadingScript_CakeMaker>();
      EXPECT_EQ(bar.LoadNextScene, c.scene);
      // The bar prefers a named scene, and the button also clears the object it could show
      // instead.
      EXPECT_FALSE(bar.Active_NextObject);
      EXPECT_EQ(w.Faults(), 0) << w.LastFault();
    }
}

TEST(
    LevelCompletePopup,
    in_a_scene_of_another_name_asks_for_an_interstitial_without_event_starts_no_bar_and_hides_but_for_ice_cream) {
  struct Case {
    const char* op;
    bool staysShown;
  };
  const Case cases[] = {{"Click_icreambtn", true},    {"Click_cakebtn", false},
                        {"Click_Burgerbtn", false},   {"Click_shoppinggbtn", false},
                        {"Click_Pizzabutton", false}, {"Replay", false}};
  for (const Case& c : cases) {
    cp::test::TestWorld w;
    // The counters are static and outlive the world, so without this each case would add to the
    // one before.
    FakeAds::Reset();
    w.Load(R"({"scene":"SomeOtherScene","objects":[
      {"name":"Ads","scripts":[{"type":"FakeAds"}]},
      {"name":"showAD","scripts":[{"type":"showAD"}]},
      {"name":"Level_completepop","scripts":[{"type":"Level_completepop"}]}]})");
    w.Frame();
    w->FindAny("Level_completepop")->Call(c.op);
    EXPECT_EQ(FakeAds::interstitials, 1) << c.op;
    EXPECT_TRUE(w->trace().Events().empty()) << c.op << " logs no event";
    // Longer than the 10 s a bar takes by default, so a bar started by mistake would have made its
    // request by now.
    w.Run(12);
    EXPECT_EQ(w->FindAny("Level_completepop")->IsActive(), c.staysShown) << c.op;
    EXPECT_TRUE(SceneRequests(*w).times.empty()) << c.op;
    EXPECT_EQ(w.Faults(), 0) << c.op << ": " << w.LastFault();
  }
}

TEST(BurgerLoading, SelectionScene_loads_the_level_named_by_GotoLvl_and_nothing_otherwise) {
  struct Case {
    int gotoLvl;
    const char* scene;  // nullptr: nothing loads
  };
  // Besides the five levels, the cases try 0 and 6, just outside the range, and a negative number.
  const Case cases[] = {{0, nullptr}, {1, "01Cake"},  {2, "02Burger"}, {3, "03Pizza"},
                        {4, "04Pie"}, {5, "05Pasta"}, {6, nullptr},    {-1, nullptr}};
  for (const Case& c : cases) {
    cp::test::TestWorld w;
    w.Load(R"({"scene":"BurgerMaking","objects":[
      {"name":"Loadinghome","scripts":[{"type":"ForLoading_BurgerMaking"}]}]})");
    // The operation reads the setting when called, so it has to be written first. No frame is run
    // afterwards: the request is expected in the trace at once.
    w->settings().SetInt(keys::GotoLvl, c.gotoLvl);
    w->FindAny("Loadinghome")->Call("SelectionScene");
    Requests r = SceneRequests(*w);
    if (c.scene) {
      ASSERT_EQ(r.names.size(), 1u) << c.gotoLvl;
      EXPECT_EQ(r.names[0], c.scene);
    } else {
      EXPECT_TRUE(r.names.empty()) << c.gotoLvl;
    }
  }
}

TEST(HeaderSelection, the_pressed_tab_grows_and_locks_the_one_before_shrinks_and_reopens) {
  cp::test::TestWorld w;
  w.Load(R"({"scene":"Tabs","objects":[{"name":"Canvas","canvas":{},"children":[
    {"name":"Header","scripts":[{"type":"HeaderSelection","fields":{"ParentObj":"./Row",
      "SelectedImage":"ui/star","PreviousImage":"ui/btn_cake","CurrentCharacter":"./Row/Tab1"}}],
     "children":[{"name":"Row","children":[
       {"name":"Tab1","image":{"sprite":"ui/btn_cake"},"button":{}},
       {"name":"Tab2","image":{"sprite":"ui/btn_cake"},"button":{}},
       {"name":"Tab3","image":{"sprite":"ui/btn_cake"},"button":{}}]}]}]}]})");
  // Gives the starting tab time to reach its full size, so later changes come from the press
  // alone.
  w.Run(1);
  auto& header = *HeaderSelection::instance.get().Get();
  ASSERT_EQ(header.AllButtons.size(), 3u);
  cp::Obj tab1 = w->FindAny("Tab1"), tab2 = w->FindAny("Tab2");
  EXPECT_NEAR(tab1->LocalScale().x, 1.05f, 1e-3);
  EXPECT_FALSE(tab1->Need<cp::UiButton>().interactable);
  EXPECT_EQ(tab1->Need<cp::Image>().sprite, "ui/star");

  // Calls the listeners directly, without a pointer or a frame, so the selection can be checked
  // before any scaling starts.
  for (auto& press : tab2->Need<cp::UiButton>().listeners) press();  // the press handler wired at start
  EXPECT_EQ(header.SelectedObject, tab2);
  EXPECT_EQ(header.PreviousObject, tab1);
  w.Frame();
  float firstStep = tab2->LocalScale().x;
  // The way from 1 to 1.05 is 0.05, and a sixth of that is about 0.0083, so one frame brings the
  // scale to roughly 1.0083.
  EXPECT_NEAR(firstStep, 1 + 0.05f / 6, 1e-4) << "a sixth of the way at 60 Hz";
  w.Run(1);
  EXPECT_NEAR(tab2->LocalScale().x, 1.05f, 1e-3);
  EXPECT_NEAR(tab1->LocalScale().x, 1.0f, 1e-3);
  EXPECT_FALSE(tab2->Need<cp::UiButton>().interactable);
  EXPECT_TRUE(tab1->Need<cp::UiButton>().interactable);
  EXPECT_EQ(tab1->Need<cp::Image>().sprite, "ui/btn_cake");

  cp::Obj headerObj = w->FindAny("Header");
  // Switching off and on again is enough to reset the selection; the check follows without a frame
  // in between.
  headerObj->SetActive(false);
  headerObj->SetActive(true);
  EXPECT_EQ(header.SelectedObject, tab1) << "back to CurrentCharacter on each activation";
}

}  // namespace
