// Pointer routing to touch areas and interface elements, touch buttons, drop-zone bounds and
// trigger zones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_world.h"

namespace {

using EventLog = std::vector<std::string>;

// Records the pointer events its object receives, as "Name:event".
class PointerProbe : public cp::Script {
 public:
  // One log is shared by the probes of all objects, so the order of events between objects can be
  // checked too. Several tests compare the whole log without clearing it first, so it has to be
  // empty when a test starts.
  static inline cp::ClassWide<EventLog> Events;
  void OnPointerDown() override { Note("down"); }
  void OnPointerDrag() override { Note("drag"); }
  void OnPointerUp() override { Note("up"); }
  void OnUiPointerDown(const cp::PointerEvent&) override { Note("ui-down"); }
  void OnUiPointerUp(const cp::PointerEvent&) override { Note("ui-up"); }
  void OnTriggerEntered(cp::Obj other) override { Note("entered " + other->Name()); }
  void Ping() { Note("Ping"); }
  void Pong() { Note("Pong"); }
  // Gives Ping and Pong the names by which a touch button's message or a scene's onPress call
  // finds them; without these entries the JSON could not reach the methods.
  template <class B>
  static void Bind(B& b) {
    b.op("Ping", &PointerProbe::Ping).op("Pong", &PointerProbe::Pong);
  }

 private:
  void Note(const std::string& what) { Events.get().push_back(object().Name() + ":" + what); }
};
CP_SCRIPT(PointerProbe);

// In pixels. With the camera these scenes use, this point falls on the world origin, which is why
// objects left without a position are the ones pressed here.
constexpr cp::Vec2 kCentre{cp::Camera::kScreenW / 2, cp::Camera::kScreenH / 2};

// Runs a frame after the press and another after the release, so that the two are handled in
// separate frames and give separate down and up events.
void Tap(cp::test::TestWorld& w, cp::Vec2 at) {
  w->input().Press(at);
  w.Frame();
  w->input().Release(at);
  w.Frame();
}

// Three overlapping 2x2 touch areas at the origin; the sorting decides who gets the press.
constexpr const char* kStackScene = R"({"objects":[
  {"name":"Low","sprite":{"order":5},"touch":{"size":[2,2]},"scripts":[{"type":"PointerProbe"}]},
  {"name":"High","sprite":{"order":10},"touch":{"size":[2,2]},"scripts":[{"type":"PointerProbe"}]},
  {"name":"Group","sortingGroup":{"order":20},"children":[
    {"name":"InGroup","sprite":{"order":-3},"touch":{"size":[2,2]},"scripts":[{"type":"PointerProbe"}]}]},
  {"name":"Canvas","canvas":{},"children":[
    {"name":"Panel","active":false,"pos":[0,0],"size":[300,300],"image":{},"scripts":[{"type":"PointerProbe"}]}]}]})";

// The steps share one world and build on each other: by the last one InGroup's area is off, Low
// has order 11 and is inactive, and Panel covers the centre. Reordering the rows would change who
// receives a press.
TEST(PointerRouting, a_press_goes_to_the_topmost_enabled_touch_area_interface_first) {
  cp::test::TestWorld w;
  w.Load(kStackScene);
  struct Step {
    const char* change;
    const char* receiver;
  };
  const Step steps[] = {
      {"", "InGroup"},                 // the sorting group's order beats the sprites' own
      {"disable InGroup", "High"},     // a disabled touch area is skipped
      {"sort Low above High", "Low"},  // sorting order, not hierarchy order
      {"hide Low", "High"},            // an inactive object is skipped
      {"show Panel", "Panel"},         // interface elements come before world objects
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.change);
    std::string c = s.change;
    if (c == "disable InGroup") w->FindPath("Group/InGroup")->Need<cp::TouchArea>().enabled = false;
    if (c == "sort Low above High") w->Find("Low")->Need<cp::SpriteRenderer>().order = 11;
    if (c == "hide Low") w->Find("Low")->SetActive(false);
    if (c == "show Panel") w->FindPath("Canvas/Panel")->SetActive(true);
    PointerProbe::Events.get().clear();
    Tap(w, kCentre);
    std::string r = s.receiver;
    EventLog expected =
        r == "Panel" ? EventLog{"Panel:ui-down", "Panel:ui-up"} : EventLog{r + ":down", r + ":up"};
    EXPECT_EQ(PointerProbe::Events.get(), expected);
  }
}

// The object that took the press keeps it until the release, wherever the pointer goes. The four
// frames give one event each: down, a drag for the move, a drag although the pointer stood still,
// then up without a further drag.
TEST(PointerRouting, a_held_press_drags_its_object_every_frame_and_releases_it_anywhere) {
  cp::test::TestWorld w;
  w.Load(kStackScene);
  w->input().Press(kCentre);
  w.Frame();
  w->input().MoveTo({10, 10});  // far outside every touch area
  w.Frame();
  w.Frame();
  w->input().Release({10, 10});
  w.Frame();
  EXPECT_EQ(PointerProbe::Events.get(),
            (EventLog{"InGroup:down", "InGroup:drag", "InGroup:drag", "InGroup:up"}));
  EXPECT_FALSE(w->input().Held());
}

// The message goes out on release, after the up event, and follows the current value of
// pressMessage rather than the one loaded: the first tap ends in Ping, the second in Pong.
TEST(TouchButton, calls_its_press_message_and_the_message_can_change_at_run_time) {
  cp::test::TestWorld w;
  w.Load(R"({"objects":[{"name":"Picker","touch":{"size":[2,2]},"touchButton":{"message":"Ping"},
    "scripts":[{"type":"PointerProbe"}]}]})");
  Tap(w, kCentre);
  w->Find("Picker")->Need<cp::TouchButton>().pressMessage = "Pong";
  Tap(w, kCentre);
  // A release off the button is not a press.
  w->input().Press(kCentre);
  w.Frame();
  // {5, 5} is near a corner of the screen, far from the centre. The object still gets its up
  // event, but no third message follows.
  w->input().Release({5, 5});
  w.Frame();
  EXPECT_EQ(PointerProbe::Events.get(), (EventLog{"Picker:down", "Picker:up", "Picker:Ping", "Picker:down",
                                                  "Picker:up", "Picker:Pong", "Picker:down", "Picker:up"}));
}

TEST(UiButton, runs_its_scene_calls_and_listeners_only_when_interactable) {
  cp::test::TestWorld w;
  w.Load(R"({"objects":[{"name":"Target","scripts":[{"type":"PointerProbe"}]},
    {"name":"Canvas","canvas":{},"children":[
      {"name":"Play","size":[200,100],"image":{},"button":{"onPress":[{"target":"Target","call":"Ping"}]}}]}]})");
  auto& button = w->FindPath("Canvas/Play")->Need<cp::UiButton>();
  int heard = 0;
  button.listeners.push_back([&] { ++heard; });
  Tap(w, kCentre);
  button.interactable = false;
  Tap(w, kCentre);
  EXPECT_EQ(PointerProbe::Events.get(), (EventLog{"Target:Ping"}));
  EXPECT_EQ(heard, 1);
}

// Where the finger lifts decides the press, not where it has been. The first half ends off the
// button and logs nothing; the second leaves the same way but returns before lifting, and that
// counts.
TEST(UiButton, a_finger_that_slides_off_before_lifting_presses_nothing) {
  cp::test::TestWorld w;
  w.Load(R"({"objects":[{"name":"Target","scripts":[{"type":"PointerProbe"}]},
    {"name":"Canvas","canvas":{},"children":[
      {"name":"Play","size":[200,100],"image":{},"button":{"onPress":[{"target":"Target","call":"Ping"}]}}]}]})");
  const cp::Vec2 away{kCentre.x + 600, kCentre.y + 300};
  w->input().Press(kCentre);
  w.Frame();
  w->input().MoveTo(away);
  w.Frame();
  w->input().Release(away);
  w.Frame();
  EXPECT_TRUE(PointerProbe::Events.get().empty()) << "released far from Play";
  w->input().Press(kCentre);
  w.Frame();
  w->input().MoveTo(away);
  w.Frame();
  w->input().MoveTo(kCentre);  // back on the button before lifting
  w.Frame();
  w->input().Release(kCentre);
  w.Frame();
  EXPECT_EQ(PointerProbe::Events.get(), (EventLog{"Target:Ping"}));
}

// Scale 2 turns the 2 x 1 sprite into 4 x 2 around (3, 1), which gives the edges 1, 5, 0 and 2.
// The cases sit on each edge, a hundredth inside two corners and a tenth beyond two sides.
TEST(DropZone, sprite_bounds_are_strict_so_a_point_on_the_edge_is_outside) {
  cp::test::TestWorld w;
  w->content().AddSprite("test/zone", {200, 100});  // 2 x 1 world units
  w.Load(R"({"objects":[{"name":"Zone","pos":[3,1],"scale":[2,2],"sprite":{"id":"test/zone"}}]})");
  cp::Bounds b = w->Find("Zone")->SpriteBounds();  // x 1..5, y 0..2
  struct Case {
    cp::Vec3 p;
    bool inside;
  };
  const Case cases[] = {
      {{3, 1, 0}, true},  {{1.01f, 0.01f, 0}, true}, {{4.99f, 1.99f, 0}, true},
      {{1, 1, 0}, false}, {{5, 1, 0}, false},        {{3, 0, 0}, false},
      {{3, 2, 0}, false}, {{0.9f, 1, 0}, false},     {{3, 2.1f, 0}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(b.StrictlyContains2D(c.p), c.inside) << c.p.x << "," << c.p.y;
  w->Guard(nullptr, "test", [&] { w->Create("Bare")->SpriteBounds(); });
  EXPECT_EQ(w.Faults(), 1);  // bounds of an object without a sprite is a fault
}

// Basket reaches 1 from its centre and Apple 0.5, so along x they overlap while their centres are
// less than 1.5 apart. Each new overlap logs two events, one per side, giving totals of 2, 4 and
// 6.
TEST(Triggers, entered_fires_once_per_overlap_and_again_after_separating) {
  cp::test::TestWorld w;
  w.Load(R"({"objects":[
    {"name":"Basket","touch":{"size":[2,2],"trigger":true},"scripts":[{"type":"PointerProbe"}]},
    {"name":"Apple","pos":[5,0],"touch":{"size":[1,1]},"scripts":[{"type":"PointerProbe"}]}]})");
  auto apple = w->Find("Apple");
  w.Frame();
  EXPECT_TRUE(PointerProbe::Events.get().empty());
  apple->SetPosition({0.5f, 0, 0});
  // Half a second holds several frames of unbroken overlap; a repeated entry would show as extra
  // events.
  w.Run(0.5);
  EXPECT_EQ(PointerProbe::Events.get(), (EventLog{"Basket:entered Apple", "Apple:entered Basket"}));
  apple->SetPosition({1.5f, 0, 0});  // edges touch: not an overlap
  w.Frame();
  apple->SetPosition({0, 0, 0});
  w.Frame();
  EXPECT_EQ(PointerProbe::Events.get().size(), 4u);
  apple->Need<cp::TouchArea>().enabled = false;  // a disabled area leaves the zone
  // This frame has to run with the area off: the overlap must be seen to end before it can begin
  // again.
  w.Frame();
  apple->Need<cp::TouchArea>().enabled = true;
  w.Frame();
  EXPECT_EQ(PointerProbe::Events.get().size(), 6u);
}

// Bowl and Basket are both triggers, yet each is told of the other once. Bowl comes first in the
// scene, so its pairs are ordered by the partner's place: Basket, then Apple.
TEST(Triggers, two_zones_meeting_each_other_and_a_third_are_told_once_per_pair_in_hierarchy_order) {
  cp::test::TestWorld w;
  w.Load(R"({"objects":[
    {"name":"Bowl","pos":[9,0],"touch":{"size":[2,2],"trigger":true},"scripts":[{"type":"PointerProbe"}]},
    {"name":"Basket","touch":{"size":[2,2],"trigger":true},"scripts":[{"type":"PointerProbe"}]},
    {"name":"Apple","pos":[-0.5,0],"touch":{"size":[1,1]},"scripts":[{"type":"PointerProbe"}]}]})");
  w.Frame();
  EXPECT_EQ(PointerProbe::Events.get(), (EventLog{"Basket:entered Apple", "Apple:entered Basket"}));
  PointerProbe::Events.get().clear();
  // Bowl now spans x -0.5 to 1.5, which overlaps Basket's -1 to 1 and Apple's -1 to 0. Basket and
  // Apple were already overlapping, so their pair logs nothing new.
  w->Find("Bowl")->SetPosition({0.5f, 0, 0});  // meets the basket and the apple at once
  w.Run(0.5);
  EXPECT_EQ(PointerProbe::Events.get(), (EventLog{"Bowl:entered Basket", "Basket:entered Bowl",
                                                  "Bowl:entered Apple", "Apple:entered Bowl"}));
}

// The touch areas a frame tests and picks from are kept by the world: one given to an object,
// moved under a new parent or taken away at run time counts from the next frame on.
TEST(Triggers, touch_areas_added_moved_and_removed_at_run_time_count_from_the_next_frame) {
  cp::test::TestWorld w;
  w.Load(R"({"objects":[
    {"name":"Basket","touch":{"size":[2,2],"trigger":true},"scripts":[{"type":"PointerProbe"}]},
    {"name":"Shelf","pos":[20,0],"active":false}]})");
  auto apple = w->Create("Apple");
  apple->AddScript<PointerProbe>();
  w.Frame();
  EXPECT_TRUE(PointerProbe::Events.get().empty());
  apple->Add<cp::TouchArea>().size = {1, 1};
  w.Frame();
  EXPECT_EQ(PointerProbe::Events.get(), (EventLog{"Basket:entered Apple", "Apple:entered Basket"}));
  PointerProbe::Events.get().clear();
  apple->SetParent(w->FindPath("Shelf"), false);  // inactive there: out of touch
  w.Frame();
  apple->SetParent({}, false);
  w.Frame();
  EXPECT_EQ(PointerProbe::Events.get(), (EventLog{"Basket:entered Apple", "Apple:entered Basket"}));
  PointerProbe::Events.get().clear();
  apple->Remove<cp::TouchArea>();
  w.Frame();
  EXPECT_EQ(w->PickAt(kCentre).Get(), nullptr) << "the basket is a trigger and the apple has no area";
  // The frame without an area ended the overlap, so the new area logs the pair again and also
  // makes Apple the object picked at the centre.
  apple->Add<cp::TouchArea>().size = {1, 1};
  w.Frame();
  EXPECT_EQ(w->PickAt(kCentre).Get(), apple.Get());
  EXPECT_EQ(PointerProbe::Events.get(), (EventLog{"Basket:entered Apple", "Apple:entered Basket"}));
}

}  // namespace
