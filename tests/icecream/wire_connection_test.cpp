/*
 * Plays the four-wire plug puzzle with simulated touches, for the kitchen's member and then the
 * shop's. WireScene writes the scene as JSON text, the fixture loads it into its world, and Drag
 * and Drop send press, move and release through the input one frame at a time. The tests read the
 * outcome from the manager classes' static flags, from which objects are active and from the
 * world's trace. Loops over cases load the scene again into the same world, so the shop test
 * counts its events from a baseline.
 */
#include "kitchens/icecream/wire_connection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "icecream/fake_ads.h"
#include "platform/object.h"
#include "shell/flow/loading_bar.h"
#include "shops/icecream/wire_shop.h"
#include "support/test_world.h"

namespace {

// End k starts at (x, y) below; zone k is a plug picture where end k starts. Ends 0-3 on the left,
// 4-7 on the right.
cp::Vec3 EndStart(int k) {
  // The remainder picks the row: y is 3, 1, -1 or -3 for k % 4 of 0 to 3, so end 5 sits at (4, 1),
  // level with end 1.
  return {k < 4 ? -4.f : 4.f, 3.f - 2.f * static_cast<float>(k % 4), 0};
}

// The puzzle of `member` (its classes named "WireConnection_" and "WireDrag_" + member) with its
// flags class `flags`, and `extra` root objects after it.
std::string WireScene(const std::string& member = "IceCreamMaking",
                      const std::string& flags = "WireManager_IceCreamMaking",
                      const std::string& extra = "") {
  std::string ends, zones, wires, items, names, zoneList, wireList;
  for (int k = 0; k < 8; ++k) {
    cp::Vec3 p = EndStart(k);
    std::string pos = "[" + std::to_string(p.x) + "," + std::to_string(p.y) + "]";
    std::string end = "End" + std::to_string(k), zone = "Zone" + std::to_string(k);
    // The comma goes before each entry but the first, as JSON allows no trailing one. The outer
    // parentheses build a std::string before the comma is joined on; without them two literals
    // would be added, which does not compile.
    ends += (k ? "," : "") + (R"({"name":")" + end + R"(","pos":)" + pos +
                              R"(,"sprite":{"id":"icecream/plug_red","order":5},"touch":{"size":[0.6,0.6]},)"
                              R"("scripts":[{"type":"WireDrag_)" +
                              member +
                              R"("}],)"
                              R"("children":[{"name":"Glow","active":false}]})");
    zones += (k ? "," : "") +
             (R"({"name":")" + zone + R"(","pos":)" + pos + R"(,"sprite":{"id":"icecream/plug_blue"}})");
    // The item, name and zone lists are filled in one pass, so entry k of each belongs to end k or
    // zone k. Items and zones are given as paths, names as the bare object name.
    items += (k ? "," : "") + ("\"Puzzle/" + end + "\"");
    names += (k ? "," : "") + ("\"" + end + "\"");
    zoneList += (k ? "," : "") + ("\"Puzzle/" + zone + "\"");
  }
  // Wires are named from 1 to 4, matching the numbers the tests pass to the flags class's Wire().
  for (int n = 0; n < 4; ++n) {
    wires += (n ? "," : "") + (R"({"name":"Wire)" + std::to_string(n + 1) + R"(","active":false})");
    wireList += (n ? "," : "") + ("\"Puzzle/Wire" + std::to_string(n + 1) + "\"");
  }
  // `extra` is pasted straight after the brace that closes Puzzle, so text that isn't empty must
  // begin with a comma.
  return R"({"scene":"Wires","objects":[
    {"name":"WireManager","scripts":[{"type":")" +
         flags + R"("}]},
    {"name":"Puzzle","scripts":[{"type":"WireConnection_)" +
         member + R"(","fields":{
      "WirePopup":"Puzzle/Popup","Items":[)" +
         items + R"(],"DragItems_Name":[)" + names + R"(],
      "DragItem_TargetOjects":[)" +
         zoneList + R"(],"CurrentDragItem_Pivot":"Puzzle/Pivot","Wires":[)" + wireList + R"(],
      "Sounds":["Puzzle/Snap","Puzzle/Drag"],"Particles":["Puzzle/Burst"],
      "NextButton":"Puzzle/Next","HandIndication":"Puzzle/Hand"}}],
     "children":[
      {"name":"Popup","tweens":[{"id":"ScaleOn","kind":"scale","to":[1,1],"duration":0.3},
                                {"id":"ScaleOff","kind":"scale","to":[0,0],"duration":0.3}]},
      {"name":"Pivot"},{"name":"Snap","audio":{"clip":"click"}},{"name":"Drag","audio":{"clip":"slide"}},
      {"name":"Burst","particles":{}},{"name":"Next","active":false},{"name":"Hand"},)" +
         zones + "," + ends + "," + wires + "]}" + extra + "]}";
}

class WirePuzzle_ : public ::testing::Test {
 protected:
  // Runs before each test; some bodies call it again to put a newly loaded board in the same
  // world.
  void SetUp() override { Open(); }
  void Open(const std::string& member = "IceCreamMaking",
            const std::string& flags = "WireManager_IceCreamMaking", const std::string& extra = "") {
    w.Load(WireScene(member, flags, extra));
    w.Frame();
  }
  cp::Obj Get(const std::string& path) { return w->FindPath(path); }
  cp::Vec2 Screen(cp::Vec3 p) { return w->camera().WorldToScreen(p); }
  // Presses on end `from`, moves in small steps to world point `to`, holds a frame, releases.
  void Drag(int from, cp::Vec3 to) {
    // The path starts where the end is now, not at EndStart, so the press lands on it even if it
    // has moved.
    cp::Vec3 start = Get("Puzzle/End" + std::to_string(from))->Position();
    w->input().Press(Screen(start));
    w.Frame();
    // Ten equal steps, the last exactly on the target: from end 0 to zone 5 each one moves by
    // (0.8, -0.2). The cast to float keeps i / 10 from being cut to 0 by integer division.
    for (int i = 1; i <= 10; ++i) {
      w->input().MoveTo(Screen(Lerp(start, to, static_cast<float>(i) / 10)));
      w.Frame();
    }
    w->input().Release(Screen(to));
    w.Frame();
  }
  void Drop(int from, int zone) { Drag(from, EndStart(zone)); }
  // Counts over the whole trace, so the result grows from drop to drop. The empty defaults make
  // lines that lack one of the keys fail the match.
  int DragSoundStops() {
    int n = 0;
    for (auto& l : w->trace().Lines())
      n += l.value("type", "") == "sound" && l.value("object", "") == "Puzzle/Drag" &&
           l.value("action", "") == "stop";
    return n;
  }
  cp::test::TestWorld w;
};

// Each order uses each of the eight ends once, as the end dragged or as the zone, because a join
// hides both. The second row makes the same four pairs, three of them dragged from the right.
TEST_F(WirePuzzle_, wires_join_in_any_order_from_either_end_and_next_shows_after_the_fourth) {
  // Each row: which end is dragged onto which zone, and the wire that joins.
  const std::vector<std::vector<std::pair<int, int>>> orders = {
      {{0, 5}, {1, 6}, {2, 7}, {3, 4}},
      {{4, 3}, {7, 2}, {5, 0}, {1, 6}},
  };
  for (const auto& order : orders) {
    // The second order needs its wires unjoined again, since a drop for a wire already joined does
    // nothing.
    SetUp();
    for (size_t i = 0; i < order.size(); ++i) {
      auto [end, zone] = order[i];
      EXPECT_FALSE(Get("Puzzle/Next")->IsActive()) << "before drop " << i;
      Drop(end, zone);
      // Finds the wire whose two ends are this pair. Sorting both sides with minmax makes the
      // direction irrelevant: (5, 0) and (0, 5) both compare as (0, 5).
      int wire = 0;
      for (int n = 0; n < 4; ++n)
        if (std::minmax(end, zone) == std::minmax(kWireEnds[n][0], kWireEnds[n][1])) wire = n + 1;
      ASSERT_TRUE(WireManager_IceCreamMaking::Wire(wire)) << end << " onto " << zone;
      EXPECT_TRUE(Get("Puzzle/Wire" + std::to_string(wire))->IsActive());
      EXPECT_FALSE(Get("Puzzle/End" + std::to_string(end))->IsActive());
      EXPECT_FALSE(Get("Puzzle/End" + std::to_string(zone))->IsActive());
      EXPECT_FALSE(Get("Puzzle/Hand")->IsActive());
    }
    EXPECT_TRUE(Get("Puzzle/Next")->IsActive());
    // One start after four joins: the burst plays once for the board, not once per wire.
    EXPECT_EQ(Get("Puzzle/Burst")->Find<cp::Particles>()->starts, 1);
    EXPECT_EQ(w.Faults(), 0) << w.LastFault();
  }
}

// Zone 6 is the partner of end 1, so end 0 must not join there.
TEST_F(WirePuzzle_, a_wrong_drop_springs_back_and_the_drag_sound_stops_on_release_and_on_join) {
  Drop(0, 6);
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(WireManager_IceCreamMaking::Wire(n));
  cp::Vec3 back = Get("Puzzle/End0")->Position();
  EXPECT_FLOAT_EQ(back.x, EndStart(0).x);
  EXPECT_FLOAT_EQ(back.y, EndStart(0).y);
  EXPECT_FALSE(Get("Puzzle/End0/Glow")->IsActive());
  EXPECT_EQ(DragSoundStops(), 1);
  EXPECT_FALSE(Get("Puzzle/Drag")->Find<cp::AudioSource>()->loop);

  Drop(0, 5);
  EXPECT_TRUE(WireManager_IceCreamMaking::Item_1_Dragged);
  EXPECT_EQ(DragSoundStops(), 2);
  // A joined end loses both its drag script and its touch area, so it can't be picked up again.
  EXPECT_EQ(Get("Puzzle/End0")->FindScript<WireDrag_IceCreamMaking>(), nullptr);
  EXPECT_EQ(Get("Puzzle/End0")->Find<cp::TouchArea>(), nullptr);

  // End 5 shown again and dropped on zone 0: wire 1 is already joined, so nothing happens.
  Get("Puzzle/End5")->SetActive(true);
  // Hidden by hand so that a second join would give itself away by showing the wire again.
  Get("Puzzle/Wire1")->SetActive(false);
  Drop(5, 0);
  EXPECT_FALSE(Get("Puzzle/Wire1")->IsActive());
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

// Leaving takes two calls: the first hides Next and starts the popup's scaling, the second hides
// the puzzle.
TEST_F(WirePuzzle_, next_scales_the_popup_off_and_logs_its_step_only_with_an_ad_handler) {
  for (bool ads : {false, true}) {
    SetUp();
    FakeAds_IceCreamTests* fake = ads ? &FakeAds_IceCreamTests::AddTo(*w) : nullptr;
    w.Frame();
    // Shown by hand, which spares the test the four joins.
    Get("Puzzle/Next")->SetActive(true);
    Get("Puzzle")->Call("NextButton_WireConnection_IceCreamMaking");
    EXPECT_FALSE(Get("Puzzle/Next")->IsActive());
    // Plain totals work here because the pass without ads comes first and logs neither event.
    EXPECT_EQ(w->trace().EventCount("IceCreamMaking_WireConnection"), ads ? 1 : 0);
    EXPECT_EQ(w->trace().EventCount("interstitial_Ad_is_Called"), ads ? 1 : 0);
    if (fake) {
      EXPECT_EQ(fake->interstitials, 1);
    }
    // Longer than the 0.3 second ScaleOff tween, so the scale has reached 0.
    w.Run(0.5);
    EXPECT_FLOAT_EQ(Get("Puzzle/Popup")->LocalScale().x, 0);
    Get("Puzzle")->Call("NextButton_WireConnection");
    EXPECT_FALSE(Get("Puzzle")->IsActive());
    EXPECT_EQ(w.Faults(), 0) << w.LastFault();
  }
}

// The ice cream shop's member, the family's second: the shops' flags rather than the kitchen's, no
// closing event (so no ad when the board closes), and each copy's Next leaving through the shop's
// loading screen for its own screen of the chain, with its step event and an interstitial when
// there is an ad handler.
TEST_F(WirePuzzle_, the_shop_member_keeps_its_own_flags_and_each_copy_hands_over_to_its_own_screen) {
  // Puzzle stands at entries 2 and 4 of ShoppingModes, so one board plays both copies: the first
  // handler leads on to entry 3, the second to entry 5.
  const std::string shop = R"(,{"name":"Shop","scripts":[{"type":"IceCreamShoppingManager","fields":{
      "ShoppingModes":["Mode0","Mode1","Puzzle","Mode3","Puzzle","Mode5"],"LoadingObj":"Canvas/Loading"}}]},
    {"name":"Mode0"},{"name":"Mode1"},{"name":"Mode3","active":false},{"name":"Mode5","active":false},
    {"name":"Canvas","canvas":{},"children":[{"name":"Loading","active":false,
      "scripts":[{"type":"LoadingScript","fields":{"imageComp":"Canvas/Loading/Fill"}}],
      "children":[{"name":"Fill","image":{"sprite":"ui/bar_fill","filled":true}}]}]})";
  struct Copy {
    const char* handler;
    const char* event;
    const char* next;
  };
  for (bool ads : {false, true}) {
    for (Copy c :
         {Copy{"NextButton_WireConnection", "IceCreamShopping_WeightMode_WireConnection", "Mode3"},
          Copy{"NextButton_WireConnection2", "IceCreamShopping_PaymentMode_WireConnection", "Mode5"}}) {
      SCOPED_TRACE(std::string(c.handler) + (ads ? " with ads" : " without ads"));
      Open("IceCreamShop", "WireManager", shop);
      // Taken after the load and before the first drop, so the checks below measure only what this
      // case adds.
      const int faults = w.Faults(), called = w->trace().EventCount("interstitial_Ad_is_Called"),
                steps = w->trace().EventCount(c.event);
      Drop(0, 5);
      EXPECT_TRUE(WireManager::Item_1_Dragged);
      EXPECT_FALSE(WireManager_IceCreamMaking::Item_1_Dragged);
      EXPECT_FALSE(Get("Puzzle/End0")->IsActive());
      FakeAds_IceCreamTests* fake = ads ? &FakeAds_IceCreamTests::AddTo(*w) : nullptr;
      w.Frame();
      Get("Puzzle/Next")->SetActive(true);
      Get("Puzzle")->Call("NextButton_WireConnection_IceCreamMaking");
      EXPECT_FALSE(Get("Puzzle/Next")->IsActive());
      EXPECT_EQ(w->trace().EventCount("interstitial_Ad_is_Called"), called)
          << "closing the board shows no ad";
      w.Run(0.5);
      Get("Puzzle")->Call(c.handler);
      EXPECT_FALSE(Get("Puzzle")->IsActive());
      // An assert, because the next line reads the loading screen's script. The case ends with
      // that screen up and checks only which object it is set to show next.
      ASSERT_TRUE(Get("Canvas/Loading")->IsActive());
      EXPECT_EQ(Get("Canvas/Loading")->NeedScript<LoadingScript>().Active_NextObject, Get(c.next));
      EXPECT_EQ(w->trace().EventCount(c.event) - steps, ads ? 1 : 0);
      EXPECT_EQ(w->trace().EventCount("interstitial_Ad_is_Called") - called, ads ? 1 : 0);
      if (fake) {
        EXPECT_EQ(fake->interstitials, 1);
      }
      EXPECT_EQ(w.Faults(), faults) << w.LastFault();
    }
  }
}

}  // namespace
