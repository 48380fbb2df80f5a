/*
 * Plays the world-space drag scripts with a simulated pointer, from pick-up to either a snap back
 * or a landing. A generated JSON scene holds two draggable items, one drop zone, a sound bank and
 * a screen controller; a landing shows up as a kitchen flag, a call on the controller and a drag
 * script that is no longer active. Some tests use real rule rows moved onto a test controller,
 * others take the registered game scripts and run them on their own controllers. The flags and the
 * landing list are static, so they outlive a world and each check depends on them starting out
 * clear.
 */
#include "shell/drag/drag_drop.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "kitchens/cake/drag_members.h"
#include "platform/object.h"
#include "shell/state/blackboards.h"
#include "support/test_world.h"

namespace {

// A screen controller with every field the cake rows name, counting the landings it is told
// about. The members below are real rows of the family moved onto it: each keeps its row's
// blackboard, guard, sound bank and rules and only takes this controller type.
class DragTestScreen : public cp::Script {
 public:
  // Static because the world creates the controller from the scene text; tests can read the list
  // without looking the instance up. It survives a change of world, so it has to be cleared by
  // hand.
  static inline std::vector<int> landings;  // item numbers, in call order
  std::vector<std::string> DragItems_Name;
  std::vector<cp::Obj> DragItems, DragItem_TargetOjects, ItemsFaded_Indications, Items_Indications,
      MainBowl_Objects, MainBowl_Ingredients, Knife_Objs, Cream_Objs, Item1_Objects;
  cp::Obj CurrentDragItem_Pivot, MainBowl, MainBowlIndication;

  void Item_1_Dragged() { landings.push_back(1); }
  void Item_2_Dragged() { landings.push_back(2); }

  // The names bound here have to match the keys DragScene writes and the names in the rows' rules
  // letter for letter, including the spelling "Ojects". Correcting it in one place alone would
  // break the link.
  template <class B>
  static void Bind(B& b) {
    using T = DragTestScreen;
    b.field("DragItems_Name", &T::DragItems_Name).field("DragItems", &T::DragItems);
    b.field("DragItem_TargetOjects", &T::DragItem_TargetOjects)
        .field("CurrentDragItem_Pivot", &T::CurrentDragItem_Pivot);
    b.field("ItemsFaded_Indications", &T::ItemsFaded_Indications)
        .field("Items_Indications", &T::Items_Indications);
    b.field("MainBowl", &T::MainBowl).field("MainBowl_Objects", &T::MainBowl_Objects);
    b.field("MainBowl_Ingredients", &T::MainBowl_Ingredients)
        .field("MainBowlIndication", &T::MainBowlIndication);
    b.field("Knife_Objs", &T::Knife_Objs).field("Cream_Objs", &T::Cream_Objs);
    b.field("Item1_Objects", &T::Item1_Objects);
    // A landing reaches the controller through these names, numbered from 1. Two are enough
    // because the scene holds just two draggable items.
    b.op("Item_1_Dragged", &T::Item_1_Dragged).op("Item_2_Dragged", &T::Item_2_Dragged);
  }
};
CP_SCRIPT(DragTestScreen);

// The alias declared here hides the Controller of the row it inherits from, so code that asks the
// row for its controller type gets DragTestScreen while everything else still comes from the real
// row.
template <class Row>
struct OnTestScreen : Row {
  using Controller = DragTestScreen;
};
class ShapeDrag_OnTestScreen : public WorldDrag<ShapeDrag_OnTestScreen, OnTestScreen<ShapeDragRow>> {};
class MixingDrag_OnTestScreen
    : public WorldDrag<MixingDrag_OnTestScreen, OnTestScreen<MixingDragRow_CakeMaking>> {};
class KnifeDrag_OnTestScreen
    : public WorldDrag<KnifeDrag_OnTestScreen, OnTestScreen<KnifeDragRow_CakeMaking>> {};
// Registration lets a scene name these classes as a script type. It also puts them in the registry
// that RealMembers walks, which is why that function has to filter them out.
CP_SCRIPT(ShapeDrag_OnTestScreen);
CP_SCRIPT(MixingDrag_OnTestScreen);
CP_SCRIPT(KnifeDrag_OnTestScreen);

// The registered members of the drag family that play in the game, with their registered names.
struct RealMember {
  std::string script;
  std::shared_ptr<WorldDragScript> drag;
  // Null when the controller's type is not registered, so tests assert it before use.
  const cp::ScriptClass* controller;
};
// Creates one instance of each registered script and keeps those that are drag scripts. The
// instances belong to no scene object and serve only to answer questions about rules, guard and
// controller type.
std::vector<RealMember> RealMembers() {
  std::vector<RealMember> out;
  for (const cp::ScriptClass* c : cp::ScriptRegistry::Get().All()) {
    std::shared_ptr<cp::Script> s = c->create();
    auto drag = std::dynamic_pointer_cast<WorldDragScript>(s);
    // Drops scripts of other kinds, and the drag classes defined above, which are recognised by
    // their test controller.
    if (!drag || drag->ControllerType() == typeid(DragTestScreen)) continue;
    out.push_back({c->name, drag, cp::ScriptRegistry::Get().FindByType(drag->ControllerType())});
  }
  return out;
}

// Every field a member's rules name on its controller.
std::set<std::string> FieldsNamed(const drag::Rules& r) {
  // These three names and the pivot's source are needed whatever the item rules say. Being a set,
  // it absorbs names that several rules repeat.
  std::set<std::string> fields = {"DragItems_Name", "DragItem_TargetOjects", "CurrentDragItem_Pivot",
                                  r.pivotSource};
  for (const drag::ItemRule& i : r.items) {
    for (const auto& s : i.pressSorting) fields.insert(s.part.field);
    for (const auto& s : i.releaseSorting) fields.insert(s.part.field);
    for (const auto& v : i.pressShow) fields.insert(v.part.field);
    for (const auto& v : i.releaseShow) fields.insert(v.part.field);
  }
  return fields;
}

// A sound bank of class `bank` whose Buttons and OtherzSounds lists hold 20 sources each.
std::string Bank(const std::string& bank) {
  std::string children, fields;
  for (const char* list : {"Buttons", "OtherzSounds"}) {
    std::string entries;
    for (int i = 0; i < 20; ++i) {
      // The source objects are children of the bank, so the list entries refer to them by relative
      // path, for example "./Buttons14".
      std::string name = std::string(list) + std::to_string(i);
      children += R"({"name":")" + name + R"(","audio":{"clip":"click"}},)";
      entries += (i ? "," : "") + ("\"./" + name + "\"");
    }
    fields += (fields.empty() ? "" : ",") + ("\"" + std::string(list) + "\":[" + entries + "]");
  }
  // Each child was written with a comma after it; the last comma has to go or the JSON array would
  // be malformed.
  children.pop_back();
  return R"({"name":")" + bank + R"(","scripts":[{"type":")" + bank + R"(","fields":{)" + fields +
         R"(}}],"children":[)" + children + "]}";
}

// A sprite object with children P0..P3 (sprites) at `pos`; `touch` gives it a touch area and a drag script.
std::string Item(const std::string& name, const std::string& pos, const std::string& script) {
  std::string children;
  for (int i = 0; i < 4; ++i)
    children +=
        (i ? "," : "") + (R"({"name":"P)" + std::to_string(i) + R"(","sprite":{"id":"icecream/egg"}})");
  return R"({"name":")" + name + R"(","pos":)" + pos +
         R"(,"sprite":{"id":"icecream/egg"},"touch":{"size":[1,1]},"scripts":[{"type":")" + script +
         R"("}],"children":[)" + children + "]}";
}

// Two items (Bowl at (-4, 0), Egg at (-4, -3)) carrying drag script `script`, one drop zone: the
// 3x3 sprite of Target centred at (3, 0), so the zone is x in (1.5, 4.5), y in (-1.5, 1.5). The
// screen is a `controller` given those of the fields below that its rules name (all by default).
std::string DragScene(const std::string& script, const std::string& bank = "SoundController",
                      const std::string& controller = "DragTestScreen",
                      const std::set<std::string>* named = nullptr) {
  std::string hints, parts;
  for (int i = 0; i < 5; ++i) {
    hints += (i ? "," : "") + (R"({"name":"Hint)" + std::to_string(i) + R"("})");
    parts +=
        (i ? "," : "") + (R"({"name":"Part)" + std::to_string(i) + R"(","sprite":{"id":"icecream/egg"}})");
  }
  std::string list5;
  for (int i = 0; i < 5; ++i) list5 += (i ? "," : "") + ("\"Parts/Part" + std::to_string(i) + "\"");
  std::string hint5;
  for (int i = 0; i < 5; ++i) hint5 += (i ? "," : "") + ("\"Hints/Hint" + std::to_string(i) + "\"");
  // The lists are padded by repeating objects so that the indices used by the rules find an entry.
  // DragItems, for instance, has five entries although only Bowl and Egg exist as items.
  const std::pair<const char*, std::string> values[] = {
      {"DragItems_Name", R"(["Bowl","Egg"])"},
      {"DragItems", R"(["Bowl","Egg","Bowl","Bowl","Bowl"])"},
      {"DragItem_TargetOjects", R"(["Target"])"},
      {"CurrentDragItem_Pivot", R"("Pivot")"},
      {"MainBowl", R"("Bowl")"},
      {"MainBowlIndication", R"("Glow")"},
      {"ItemsFaded_Indications", "[" + hint5 + "]"},
      {"Items_Indications", "[" + hint5 + "]"},
      {"MainBowl_Objects", "[" + list5 + "]"},
      {"MainBowl_Ingredients", "[" + list5 + "]"},
      {"Knife_Objs", "[" + list5 + "]"},
      {"Cream_Objs", "[" + list5 + "]"},
      {"Item1_Objects", R"(["Bowl","Egg","Bowl","Bowl","Bowl","Parts/Part0"])"}};
  std::string fields;
  // With a name set given, only those fields are written, so a real controller is not handed
  // fields that its drag script's rules never mention. A null set writes them all.
  for (const auto& [field, value] : values)
    if (!named || named->count(field))
      fields += (fields.empty() ? "\"" : ",\"") + std::string(field) + "\":" + value;
  return R"({"scene":"DragTest","objects":[)" + Bank(bank) + "," + Item("Bowl", "[-4,0]", script) + "," +
         Item("Egg", "[-4,-3]", script) +
         R"(,{"name":"Target","pos":[3,0],"sprite":{"id":"icecream/glow"}},{"name":"Pivot"},)"
         R"({"name":"Glow","active":false},{"name":"Hints","children":[)" +
         hints + R"(]},{"name":"Parts","children":[)" + parts +
         R"(]},{"name":"Screen","scripts":[{"type":")" + controller + R"(","fields":{)" + fields + "}}]}]}";
}

class DragDrop : public ::testing::Test {
 protected:
  void SetUp() override { DragTestScreen::landings.clear(); }

  // Tests give points in world units, while the input takes screen positions, so each point goes
  // through the camera.
  cp::Vec2 Screen(cp::Vec3 world) { return w->camera().WorldToScreen(world); }
  cp::Object& Get(const std::string& path) { return *w->FindPath(path); }
  // Presses at the centre of `item`, moves the pointer to each world point (one frame each).
  void PressAndMove(const std::string& item, std::vector<cp::Vec3> points) {
    // The press gets a frame of its own, so the item is already held when the first move arrives.
    // It aims at where the item is now, which also works after a snap back or a landing.
    w->input().Press(Screen(Get(item).Position()));
    w.Frame();
    for (cp::Vec3 p : points) {
      w->input().MoveTo(Screen(p));
      w.Frame();
    }
  }
  void MoveTo(cp::Vec3 p) {
    w->input().MoveTo(Screen(p));
    w.Frame();
  }
  void Release() {
    // Lets go where the pointer already is, so the release itself adds no movement.
    w->input().Release(w->input().Position());
    w.Frame();
  }
  std::vector<std::string> Sounds() {
    std::vector<std::string> out;
    for (auto& l : w->trace().Lines())
      if (l.value("type", "") == "sound") {
        std::string path = l.value("object", "");
        // Keeps the last part of the object path, so ".../Buttons14" gives "Buttons14". Without a
        // slash, rfind returns npos, and npos + 1 wraps to 0, which keeps the whole string.
        out.push_back(path.substr(path.rfind('/') + 1));
      }
    return out;
  }
  // The object must have a sprite renderer; the result of Find is used without a null check.
  int Order(const std::string& path) { return Get(path).Find<cp::SpriteRenderer>()->order; }
  // False both when the script has been removed and when it is merely inactive, so either counts
  // as landed.
  bool HasDrag(const std::string& path) {
    for (auto& s : Get(path).Scripts())
      if (dynamic_cast<WorldDragScript*>(s.get()) && s->IsActive()) return true;
    return false;
  }

  // Loops swap a new world in here, since the helpers above all work on this member.
  cp::test::TestWorld w;
};

TEST_F(DragDrop, release_outside_the_zone_snaps_back_to_the_pick_up_point) {
  w.Load(DragScene("ShapeDrag_OnTestScreen"));
  w.Frame();
  // Both points miss the zone: x is below 1.5 each time, and the second also has y = 2.5, above
  // 1.5.
  PressAndMove("Bowl", {{-2, 1, 0}, {0, 2.5f, 0}});
  EXPECT_NEAR(Get("Bowl").Position().x, 0, 1e-4) << "the item follows the finger";
  EXPECT_NEAR(Get("Bowl").Position().y, 2.5f, 1e-4);
  EXPECT_FALSE(Get("Hints/Hint0").IsActive()) << "the drop hint hides while held";
  EXPECT_FALSE(Get("Parts/Part3").IsActive());
  Release();
  EXPECT_EQ(Get("Bowl").Position(), (cp::Vec3{-4, 0, 0}));
  EXPECT_TRUE(Get("Hints/Hint0").IsActive());
  EXPECT_EQ((std::vector<int>{Order("Parts/Part0"), Order("Parts/Part1"), Order("Parts/Part2"),
                              Order("Parts/Part3")}),
            (std::vector<int>{52, 53, 54, 51}));
  // One sound for picking up and one for putting back, in that order. A landing plays only the
  // first.
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"Buttons14", "OtherzSounds12"}));
  EXPECT_FALSE(GameManager_CakeMaking::Item_1_Dragged);
  EXPECT_TRUE(DragTestScreen::landings.empty());
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

TEST_F(DragDrop, a_drop_strictly_inside_lands_once_and_the_item_can_no_longer_be_touched) {
  w.Load(DragScene("ShapeDrag_OnTestScreen"));
  w.Frame();
  // Crosses the zone and keeps moving: the first frame inside lands.
  PressAndMove("Bowl", {{0, 0, 0}, {2, 0.5f, 0}, {3, 0, 0}, {6, 0, 0}});
  // The landing point is (2, 0.5), as 1.5 < 2 < 4.5 and -1.5 < 0.5 < 1.5. The two later moves must
  // neither land again nor carry the item along.
  EXPECT_TRUE(GameManager_CakeMaking::Item_1_Dragged);
  EXPECT_EQ(DragTestScreen::landings, std::vector<int>{1});
  EXPECT_EQ(Get("Bowl").Find<cp::TouchArea>(), nullptr);
  EXPECT_FALSE(HasDrag("Bowl"));
  EXPECT_NEAR(Get("Bowl").Position().x, 2, 1e-4) << "the controller takes over from the landing point";
  Release();
  EXPECT_NEAR(Get("Bowl").Position().x, 2, 1e-4) << "no snap back after a landing";
  // A second attempt at the landed item: with its touch area gone, the press finds nothing to pick
  // up, so neither the landings nor the sounds grow.
  PressAndMove("Bowl", {{3, 0, 0}});
  Release();
  EXPECT_EQ(DragTestScreen::landings, std::vector<int>{1});
  EXPECT_EQ(Sounds(), std::vector<std::string>{"Buttons14"});
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

TEST_F(DragDrop, a_pivot_on_the_edge_of_the_zone_does_not_land) {
  for (cp::Vec3 edge :
       {cp::Vec3{1.5f, 0, 0}, cp::Vec3{4.5f, 0, 0}, cp::Vec3{3, 1.5f, 0}, cp::Vec3{3, -1.5f, 0}}) {
    SCOPED_TRACE(std::to_string(edge.x) + "," + std::to_string(edge.y));
    // SetUp runs once per test and not once per pass of this loop, so the list is cleared here.
    DragTestScreen::landings.clear();
    cp::test::TestWorld fresh;
    // The member receives the new world and the old one is destroyed with `fresh` at the end of
    // the pass.
    std::swap(w, fresh);
    w.Load(DragScene("ShapeDrag_OnTestScreen"));
    w.Frame();
    PressAndMove("Bowl", {edge});
    // Compared exactly and not within a margin: a rounding error that moved the point off the edge
    // would make the check below meaningless.
    EXPECT_EQ(Get("Bowl").Position(), edge) << "the pivot point is exactly on the edge";
    EXPECT_FALSE(GameManager_CakeMaking::Item_1_Dragged);
    Release();
    EXPECT_EQ(Get("Bowl").Position(), (cp::Vec3{-4, 0, 0}));
    EXPECT_TRUE(DragTestScreen::landings.empty());
  }
}

TEST_F(DragDrop, two_items_each_set_only_their_own_flag) {
  w.Load(DragScene("MixingDrag_OnTestScreen"));
  w.Frame();
  PressAndMove("Bowl", {{0, 0, 0}});
  EXPECT_EQ(Order("Bowl"), 50);
  EXPECT_EQ(Order("Bowl/P2"), 53);
  EXPECT_TRUE(Get("Glow").IsActive());
  EXPECT_FALSE(Get("Hints/Hint0").IsActive());
  MoveTo({3, 0, 0});
  Release();
  EXPECT_TRUE(GameManager_CakeMaking::Item_1_Dragged);
  EXPECT_FALSE(GameManager_CakeMaking::Item_2_Dragged);
  // The second item: held, put back, then dropped.
  PressAndMove("Egg", {{0, -3, 0}});
  EXPECT_EQ(Order("Egg"), 50);
  EXPECT_FALSE(Get("Hints/Hint1").IsActive());
  Release();
  // The release rule gives Egg its resting order 21 again, down from the 50 it had while held.
  EXPECT_EQ(Order("Egg"), 21);
  EXPECT_FALSE(Get("Glow").IsActive());
  EXPECT_TRUE(Get("Hints/Hint1").IsActive());
  EXPECT_EQ(Get("Egg").Position(), (cp::Vec3{-4, -3, 0}));
  // Inside the zone although below its centre: y = -0.5 lies between -1.5 and 1.5.
  PressAndMove("Egg", {{3, -0.5f, 0}});
  Release();
  EXPECT_TRUE(GameManager_CakeMaking::Item_2_Dragged);
  EXPECT_EQ(DragTestScreen::landings, (std::vector<int>{1, 2}));
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

TEST_F(DragDrop, the_knife_keeps_its_touch_area_and_sets_no_flag) {
  w.Load(DragScene("KnifeDrag_OnTestScreen"));
  w.Frame();
  GameManager_CakeMaking::Knife_FruitCutting_Dragged = true;  // a raised guard blocks the landing
  // This is the centre of the zone, so only the raised guard can be what stops the landing. The
  // release then puts the bowl back for the second try.
  PressAndMove("Bowl", {{3, 0, 0}});
  EXPECT_TRUE(DragTestScreen::landings.empty());
  Release();
  GameManager_CakeMaking::Knife_FruitCutting_Dragged = false;
  PressAndMove("Bowl", {{3, 0, 0}});
  EXPECT_EQ(DragTestScreen::landings, std::vector<int>{1});
  EXPECT_FALSE(GameManager_CakeMaking::Item_1_Dragged);
  EXPECT_NE(Get("Bowl").Find<cp::TouchArea>(), nullptr);
  EXPECT_FALSE(HasDrag("Bowl"));
  Release();
  // The bowl now rests at (3, 0) and still has its touch area, so this press does hit it. Its drag
  // script is inactive, so x stays 3 and does not become -2.
  PressAndMove("Bowl", {{-2, 0, 0}});
  EXPECT_NEAR(Get("Bowl").Position().x, 3, 1e-4) << "touchable, but it no longer moves";
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

// Every member of the game, on a screen of its own controller's class: it picks its first item up
// and puts it back (the fields its rules name exist there), its kitchen's bank plays, and a drop
// sets its kitchen's flag (or, guarded, none) and hands over to the controller.
TEST_F(DragDrop, every_member_picks_up_puts_back_and_lands_on_its_own_controller) {
  std::vector<RealMember> members = RealMembers();
  // Without a lower bound, an empty registry would let the loop pass without checking anything.
  EXPECT_GE(members.size(), 6u);
  for (const RealMember& m : members) {
    SCOPED_TRACE(m.script);
    ASSERT_TRUE(m.controller) << "the controller type is a registered script";
    cp::test::TestWorld fresh;
    std::swap(w, fresh);
    const std::set<std::string> named = FieldsNamed(m.drag->Rules());
    // The script's name decides which sound bank the scene gets and which kitchen's flag is
    // expected to rise.
    const bool ice = m.script.find("IceCream") != std::string::npos;
    w.Load(DragScene(m.script, ice ? "SoundController_IceCreamMaking" : "SoundController", m.controller->name,
                     &named));
    w.Frame();
    PressAndMove("Bowl", {{0, 3, 0}});
    Release();
    EXPECT_EQ(Get("Bowl").Position(), (cp::Vec3{-4, 0, 0}));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Buttons14", "OtherzSounds12"}));
    PressAndMove("Bowl", {{3, 0, 0}});
    Release();
    EXPECT_FALSE(HasDrag("Bowl")) << "landed";
    bool iceFlag = GameManager_IceCreamMaking::Item_1_Dragged,
         cakeFlag = GameManager_CakeMaking::Item_1_Dragged;
    // Together the two checks say that an unguarded member raises the flag of its own kitchen
    // alone, and a guarded one raises neither. A flag left up by the previous member would fail
    // them.
    EXPECT_EQ(iceFlag, ice && !m.drag->HasGuard());
    EXPECT_EQ(cakeFlag, !ice && !m.drag->HasGuard());
    // The landing is the controller's from here on: only its own operation may find its fixture thin.
    for (auto& l : w->trace().Lines()) {
      if (l.value("type", "") == "fault") {
        EXPECT_NE(l.value("script", ""), m.script) << l.value("text", "");
      }
    }
  }
}

TEST_F(DragDrop, the_fruit_bowl_sprite_rises_only_in_the_ice_cream_mixing_station) {
  for (auto [script, controller, order] :
       {std::tuple{"MixingMode_Drag_IceCreamMaking", "MixingMode_IceCreamMaking", 50},
        {"MixingMode_Drag_CakeMaking", "MixingMode_CakeMaking", 0}}) {
    cp::test::TestWorld fresh;
    std::swap(w, fresh);
    // The fruit bowl (item 4) is the object named in entry 3 of the names.
    const std::set<std::string> named = FieldsNamed(MixingDragRow_CakeMaking::Rules());
    // Both scripts get the fields named by the cake row's rules, so the scenes differ only in
    // script and controller.
    std::string scene = DragScene(script, "SoundController", controller, &named);
    // The searched text is 14 characters long, and its closing bracket matters: DragItems also
    // begins with Bowl and Egg but goes on, so only DragItems_Name matches. The names x, y and z
    // belong to no object and merely move Bowl to index 3.
    scene.replace(scene.find(R"(["Bowl","Egg"])"), 14, R"(["x","y","z","Bowl"])");
    w.Load(scene);
    w.Frame();
    PressAndMove("Bowl", {{0, 3, 0}});
    EXPECT_EQ(Order("Bowl"), order) << script;
    EXPECT_EQ(Order("Bowl/P0"), 52) << script;
    EXPECT_EQ(Order("Bowl/P1"), 53) << script;
  }
}

TEST(CharacterDrag, the_character_stays_inside_its_box) {
  // The first target is too far right, so x = 4 becomes 1.3 while y stays 1. The second is too
  // low, so y = -4 becomes 0.5.
  for (auto [to, expected] :
       {std::pair{cp::Vec3{4, 1, 0}, cp::Vec3{1.3f, 1, 0}}, {cp::Vec3{0, -4, 0}, cp::Vec3{0, 0.5f, 0}}}) {
    cp::test::TestWorld w;
    w.Load(R"({"objects":[{"name":"Char","pos":[0,1],"sprite":{"id":"icecream/egg"},"touch":{"size":[1,1]},)"
           R"("scripts":[{"type":"CharacterDrag2_IceCreamDecoration"}]}]})");
    w.Frame();
    w->input().Press(w->camera().WorldToScreen({0, 1, 0}));
    w.Frame();
    w->input().MoveTo(w->camera().WorldToScreen(to));
    w.Frame();
    cp::Vec3 p = w->FindPath("Char")->LocalPosition();
    EXPECT_NEAR(p.x, expected.x, 1e-4);
    EXPECT_NEAR(p.y, expected.y, 1e-4);
    w->input().Release(w->input().Position());
    w.Frame();
    EXPECT_NEAR(w->FindPath("Char")->LocalPosition().x, expected.x, 1e-4) << "stays where released";
    EXPECT_EQ(w.Faults(), 0) << w.LastFault();
  }
}

}  // namespace

namespace {

// Every member's controller binds what its rules read and the landings it is told about.
TEST(DragTable, each_controller_binds_the_fields_and_landings_its_member_names) {
  for (const RealMember& m : RealMembers()) {
    SCOPED_TRACE(m.script);
    ASSERT_TRUE(m.controller);
    for (const std::string& f : FieldsNamed(m.drag->Rules()))
      EXPECT_TRUE(m.controller->fields.count(f)) << "field " << f;
    // Rules are stored from index 0 but operations are numbered from 1, so the first rule needs
    // Item_1_Dragged. This covers every item of a member, where the landing test above plays only
    // the first.
    for (size_t i = 1; i <= m.drag->Rules().items.size(); ++i) {
      std::string op = "Item_" + std::to_string(i) + "_Dragged";
      EXPECT_TRUE(m.controller->FindOp(op)) << op;
    }
  }
}

}  // namespace
