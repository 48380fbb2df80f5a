// The screen walk's touch-area check: a control smaller than a fingertip fails, so does one with
// another picture drawn over its middle; its own children, pictures under it or at its edge, a
// control hidden behind something that takes the touches and an excepted control pass.
#include "platform/headless/touch_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/headless/runner.h"
#include "support/test_world.h"

namespace {

// Something that answers a touch area's presses, so that it is a control.
class Pressable : public cp::Script {
 public:
  template <class B>
  static void Bind(B&) {}
};
CP_SCRIPT(Pressable);

// World units are 108 screen pixels (the camera shows 10 units of height on 1080 pixels), so a
// fingertip (75.6 px) is 0.7 units. test/square is 100 px: one unit drawn. A control's touch area
// is answered by a script or its taps' calls; the popup's only takes the touches.
constexpr const char* kScene = R"({"scene":"TouchScene","objects":[
  {"name":"Tiny","pos":[-6,3],"touch":{"size":[0.6,2]},"scripts":[{"type":"Pressable"}]},
  {"name":"Covered","pos":[-3,3],"sprite":{"id":"test/square","order":1},"touch":{"size":[1,1]},
   "scripts":[{"type":"Pressable"}]},
  {"name":"Sticker","pos":[-3.2,3.1],"scale":[0.3,0.3],"sprite":{"id":"test/square","order":5}},
  {"name":"OnTop","pos":[0,3],"sprite":{"id":"test/square","order":5},"touch":{"size":[1,1]},
   "scripts":[{"type":"Pressable"}],
   "children":[{"name":"Label","scale":[0.5,0.5],"sprite":{"id":"test/square","order":6}}]},
  {"name":"Shelf","pos":[0,3],"scale":[2,2],"sprite":{"id":"test/square","order":1}},
  {"name":"Edged","pos":[3,3],"sprite":{"id":"test/square","order":1},"touch":{"size":[1.4,1.4]},
   "scripts":[{"type":"Pressable"}]},
  {"name":"Corner","pos":[3.6,3.6],"scale":[0.3,0.3],"sprite":{"id":"test/square","order":5}},
  {"name":"Behind","pos":[-3,-2],"sprite":{"id":"test/square","order":1},"touch":{"size":[0.5,0.5]},
   "scripts":[{"type":"Pressable"}]},
  {"name":"Popup","pos":[-3,-2],"scale":[3,3],"sprite":{"id":"test/square","order":20},"touch":{"size":[1,1]}},
  {"name":"Off","pos":[3,-2],"touch":{"size":[0.2,0.2],"enabled":false},"scripts":[{"type":"Pressable"}]},
  {"name":"Zone","pos":[5,-2],"touch":{"size":[0.2,0.2],"trigger":true},"scripts":[{"type":"Pressable"}]},
  {"name":"OpenDoor","pos":[7,-2],"touch":{"size":[0.2,0.2]},"touchButton":{"message":"","enabled":false},
   "scripts":[{"type":"Pressable"}]},
  {"name":"Growing","pos":[7,0],"touch":{"size":[0.2,0.2]},"scripts":[{"type":"Pressable"}],
   "tweens":[{"id":"Grow","kind":"scale","to":[1,1],"duration":5,"autoPlay":true}]}]})";

struct TouchFixture {
  cp::test::TestWorld w;
  TouchFixture() {
    w->content().AddSprite("test/square", {100, 100});
    w.Load(kScene);
    w.Frame();
  }
};

bool Names(const std::vector<std::string>& found, const std::string& start) {
  return std::any_of(found.begin(), found.end(),
                     [&](const std::string& f) { return f.rfind(start, 0) == 0; });
}

TEST(TouchCheck, small_and_covered_controls_fail_and_the_rest_pass) {
  TouchFixture f;
  std::vector<std::string> found = cp::FindTouchFaults(f.w.get(), {});
  ASSERT_EQ(found.size(), 2u) << ::testing::PrintToString(found);
  EXPECT_TRUE(Names(found, "Tiny is 65 by 216 px, smaller than a fingertip (76 px)"));
  EXPECT_TRUE(Names(found, "Covered has Sticker drawn over it"));
  // OnTop: its own child is over it, the shelf under it. Edged: the corner picture lies outside
  // the middle of its touch area. Behind: small, but under a popup that takes the touches.
  // Off and Zone take no touches, OpenDoor's switched-off touch button silences it, and Growing
  // is judged once its tween has settled it.
}

TEST(TouchCheck, an_excepted_control_passes_in_its_scene_only) {
  TouchFixture f;
  std::vector<cp::TouchException> here = {{"TouchScene", "Tiny", "a size the layout fixes"}};
  std::vector<cp::TouchException> elsewhere = {{"OtherScene", "Tiny", "a size the layout fixes"}};
  EXPECT_FALSE(Names(cp::FindTouchFaults(f.w.get(), here), "Tiny"));
  EXPECT_TRUE(Names(cp::FindTouchFaults(f.w.get(), elsewhere), "Tiny"));
}

TEST(TouchCheck, the_screen_walk_fails_the_line_before_which_a_fault_shows) {
  TouchFixture f;
  cp::ActionRunner::Options o;
  o.checkScreens = true;
  cp::ActionRunner runner(f.w.get(), o);
  EXPECT_FALSE(runner.Run("wait 0.1\n", "case"));
  EXPECT_NE(
      runner.Error().find("case:1: wait 0.1: before this line, the touch areas check: Tiny is 65 by 216 px"),
      std::string::npos)
      << runner.Error();
  // Once the faults are gone the walk goes on.
  f.w->Find("Tiny")->SetActive(false);
  f.w->Find("Sticker")->SetActive(false);
  EXPECT_TRUE(runner.Run("wait 0.1\n", "case")) << runner.Error();
  // A screen the script puts together with show (or hide, or call) is not one play reaches.
  cp::ActionRunner composing(f.w.get(), o);
  EXPECT_TRUE(composing.Run("show Tiny\nwait 0.1\n", "case")) << composing.Error();
}

}  // namespace
