#include "kitchens/icecream/pouring_mode.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "icecream/fake_ads.h"
#include "platform/object.h"
#include "shell/state/blackboards.h"
#include "support/test_world.h"

namespace {

using nlohmann::json;
using GM = GameManager_IceCreamMaking;

json Sprite(const char* id = "icecream/cone_1") {
  return {{"id", id}};
}
// Takes the keys by value and adds the name to that copy. A name already among them is
// overwritten.
json Named(const std::string& name, json extra = json::object()) {
  extra["name"] = name;
  return extra;
}
// A list of n objects named prefix0..prefix(n-1) under `parent`, with `each(i)` extra keys.
template <class F>
void List(json& children, json& field, const std::string& parent, const std::string& prefix, int n, F each) {
  // Replaces whatever the field held. Object and path are then added in the same step, so entry i
  // of the field is always the object with number i, which the screen's indexed access depends on.
  field = json::array();
  for (int i = 0; i < n; ++i) {
    children.push_back(Named(prefix + std::to_string(i), each(i)));
    field.push_back(parent + "/" + prefix + std::to_string(i));
  }
}
// Every id gets the same short scale tween, even those named after a movement: the screen only
// needs to find a tween under that id, and no test here looks at where these objects go.
json Tweens(std::initializer_list<const char*> ids) {
  json t = json::array();
  for (const char* id : ids) t.push_back({{"id", id}, {"kind", "scale"}, {"to", {1, 1}}, {"duration", 0.3}});
  return t;
}
// Builds a hidden picker with its background, character, cross and a row of buttons. The item
// paths start with Machine, so the result only works as a direct child of that object.
json Popup(const std::string& name, const std::string& type, const std::string& buttonType, int buttons,
           json extraFields) {
  json children = json::array(), items;
  children.push_back(
      Named("ShopBG", {{"tweens", Tweens({"ScaleOn_SelectionPopup", "ScaleOff_SelectionPopup"})}}));
  children.push_back(Named("Character", {{"tweens", Tweens({"MoveOn_Character", "MoveOff_Character"})}}));
  children.push_back(Named("Cross", {{"active", false}, {"touch", {{"size", {1, 1}}}}}));
  List(children, items, "Machine/" + name, name + "Item", buttons, [&](int i) {
    // Three buttons stand at x -3, -1 and 1. The script's index counts from 1 while the object's
    // name counts from 0, so ConesItem1 chooses cone 2.
    return json{{"pos", {-3 + 2 * i, 0}},
                {"sprite", Sprite()},
                {"touch", {{"size", {1, 1}}}},
                {"touchButton", {{"message", "ItemSelected"}}},
                {"scripts", {{{"type", buttonType}, {"fields", {{"index", i + 1}}}}}},
                {"children", {Named("Lock")}}};
  });
  json fields = {
      {"ShopBG", "./ShopBG"}, {"Character", "./Character"}, {"CrossButton", "./Cross"}, {"Items", items}};
  // Extra fields are merged last and win over a common field of the same name.
  fields.update(extraFields);
  return Named(
      name, {{"active", false}, {"scripts", {{{"type", type}, {"fields", fields}}}}, {"children", children}});
}

// The cone machine screen with every entry the screen addresses, a controller whose decoration
// screen is `Decoration`, and the kitchen's loading bar.
std::string PouringScene() {
  // Children and script fields are gathered side by side and joined into the Machine object only
  // at the end. Every path in the fields must name a child added here, so the two have to be
  // changed together.
  json c = json::array(), f = json::object();
  auto plain = [](int) { return json::object(); };
  auto sprite = [](int) { return json{{"sprite", Sprite()}}; };
  // The animator starts disabled, so a test can tell the moment the screen switches it on.
  c.push_back(Named("Bowl", {{"sprite", Sprite("icecream/bowl_1")},
                             {"animator", {{"states", {{"Pour", "PourClip"}}}, {"enabled", false}}},
                             {"tweens",
                              {{{"id", "MoveBowlIOut_PouringMode"},
                                {"kind", "moveLocal"},
                                {"to", {-15, 0, 0}},
                                {"duration", 0.5}}}}}));
  // Cannot be dragged at first: the screen enables this touch area once the pack has been cut
  // open.
  c.push_back(Named("Pack", {{"sprite", Sprite("icecream/sugar_pack")},
                             {"touch", {{"size", {1, 1}}, {"enabled", false}}}}));
  // Both lists run in step: entry 0 is the bowl with the batter, entry 1 the sugar pack.
  f["DragItems"] = {"Machine/Bowl", "Machine/Pack"};
  f["DragItems_Name"] = {"Bowl", "Pack"};
  c.push_back(Named("Opening", {{"sprite", Sprite()}}));
  f["DragItem_TargetOjects"] = {"Machine/Opening"};
  c.push_back(Named("Pivot"));
  f["CurrentDragItem_Pivot"] = "Machine/Pivot";
  List(c, f["ItemsFaded_Indications"], "Machine", "Hint", 6, plain);
  List(c, f["MainBowl_Objects"], "Machine", "BowlPart", 4, sprite);
  // Sugar1 and Sugar2 carry the cutting animations, and Sugar2 is also the scissors button, hence
  // its touch area, which stays off until the screen enables it.
  List(c, f["Item1_Objects"], "Machine", "Sugar", 6, [](int i) {
    json j = {{"sprite", Sprite()}};
    if (i == 1 || i == 2) j["animator"] = {{"states", {{"Cut", "PourClip"}}}, {"enabled", false}};
    if (i == 2) j["touch"] = {{"size", {1, 1}}, {"enabled", false}};
    return j;
  });
  // The cubes start hidden and are shown one after another while the sugar pours.
  List(c, f["SugarCube_Objs"], "Machine", "Cube", 6, [](int) { return json{{"active", false}}; });
  // The numbers are roles: 0 is the shaking machine, 1 the On button, 9 the Off button and 11 the
  // flavour button. Part7 and Part8 are painted with the fruit's or flavour's sprites.
  List(c, f["ConeMachine_Objects"], "Machine", "Part", 12, [](int i) {
    json j = {{"sprite", Sprite()}};
    if (i == 0)
      j["tweens"] = {
          {{"id", "Shake_ConeMachine"}, {"kind", "shakeRotation"}, {"to", {0, 0, 5}}, {"duration", 10}}};
    if (i == 1 || i == 9 || i == 10 || i == 11) j["touch"] = {{"size", {1, 1}}, {"enabled", false}};
    if (i == 9 || i == 10) j["active"] = false;
    return j;
  });
  // Cone4 is the ice cream in the cone, hidden until the handle is pressed and tinted with the
  // fruit's or flavour's colour.
  List(c, f["Cone_Objects"], "Machine", "Cone", 5, [](int i) {
    json j = {{"sprite", Sprite()}};
    if (i == 4) j["active"] = false;
    return j;
  });
  // Handle1 is the button and Handle2 appears when it is pressed.
  List(c, f["MachineHandle_Objects"], "Machine", "Handle", 3, [](int i) {
    json j = json::object();
    if (i == 1) j["touch"] = {{"size", {1, 1}}, {"enabled", false}};
    if (i == 2) j["active"] = false;
    return j;
  });
  for (const char* n : {"Timer", "Clock"})
    c.push_back(Named(n, {{"active", false}, {"tweens", Tweens({"MoveIn_ClockTimer"})}}));
  c.push_back(Named("IceCreamBowl", {{"sprite", Sprite()}}));
  c.push_back(Named("IceCreamBowlFront", {{"sprite", Sprite()}}));
  c.push_back(
      Popup("Cones", "ConeSelection_IceCreamMaking", "ConesItemSelection_IceCreamMaking", 3, json::object()));
  c.push_back(
      Popup("Flavours", "FlavourSelection_IceCreamMaking", "FlavourItemSelection_IceCreamMaking", 3,
            {{"Flavours_Sprites", {"icecream/flavour_1", "icecream/flavour_2", "icecream/flavour_3"}}}));
  // These lists are indexed by choice minus one. Fruit 2, which the fixture sets, therefore means
  // banana, flavour_2 on the rack, flavour_4 as cream and the yellow tint.
  f.update(
      {{"Fruits_MixingAnims", {"icecream/apple", "icecream/banana"}},
       {"ConeSprites", {"icecream/cone_1", "icecream/cone_2", "icecream/cone_3"}},
       {"ConeFront_Sprites", {"icecream/bowl_1_front", "icecream/bowl_2_front", "icecream/bowl_3_front"}},
       {"MachineRackFlavour_Sprites", {"icecream/flavour_1", "icecream/flavour_2"}},
       {"FruitCream_Sprites", {"icecream/flavour_3", "icecream/flavour_4"}},
       {"Fruits_ConeIceCreamAnim_Colors", {{1, 0, 0, 1}, {1, 1, 0, 1}}},
       {"Flavours_ConeIceCream_Anim_Colors", {{0, 0, 1, 1}, {0, 1, 0, 1}, {1, 0, 1, 1}}},
       {"FlavourSelection", "Machine/Flavours"},
       {"ConeSelection", "Machine/Cones"},
       {"Timer_ConeMachine", "Machine/Timer"},
       {"ClockTimer", "Machine/Clock"},
       {"LoadingObj", "Canvas/Loading"},
       {"IceCreamBowl", "Machine/IceCreamBowl"},
       {"IceCreamBowl_FrontImage", "Machine/IceCreamBowlFront"},
       {"NotSelectedImages", "ui/panel_small"}});
  // The machine and the decoration screen start inactive, so the tests decide when the first one
  // runs and can see the second one appear. All seven task particles point to one emitter, since
  // no test here tells them apart. The loading bar fills at 0.5 per second.
  json scene = {
      {"scene", "Pouring"},
      {"clips", {{"PourClip", {{"length", 1}, {"tracks", json::array()}}}}},
      {"objects",
       {Named("Controller",
              {{"scripts",
                {{{"type", "IceCream_MakingMode"},
                  {"fields",
                   {{"DecorationMode", "Decoration"},
                    {"TaskParticles",
                     {"Controller/P", "Controller/P", "Controller/P", "Controller/P", "Controller/P",
                      "Controller/P", "Controller/P"}},
                    {"IceCreamBowl_Sprites", {"icecream/bowl_1", "icecream/bowl_2", "icecream/bowl_3"}},
                    {"IceCreamBowlFront_Sprites",
                     {"icecream/bowl_1_front", "icecream/bowl_2_front", "icecream/bowl_3_front"}}}}}}},
               {"children", {Named("P", {{"particles", json::object()}})}}}),
        Named("Machine", {{"active", false},
                          {"scripts", {{{"type", "PouringMode_IceCreamMaking"}, {"fields", f}}}},
                          {"children", c}}),
        Named("Decoration", {{"active", false}}),
        Named(
            "Canvas",
            {{"canvas", json::object()},
             {"children",
              {Named("Loading",
                     {{"active", false},
                      {"image", {{"sprite", "ui/loading_bg"}}},
                      {"scripts",
                       {{{"type", "LoadingScript_IceCreamMaking"},
                         {"fields", {{"imageComp", "./Fill"}, {"speed", 0.5}}}}}},
                      {"children",
                       {Named("Fill", {{"image", {{"sprite", "ui/bar_fill"}, {"filled", true}}}})}}})}}})}}};
  return scene.dump();
}

// Each test starts with the machine on screen, fruit 2 chosen and one frame played.
class ConeMachine : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  // Can be called again inside a test: settings written in between are kept and read by the newly
  // loaded screen, which is how the tests vary the stored choices.
  void Start() {
    w.Load(PouringScene());
    w.Run(0.05);  // the controller's scene start picks fruit 1; the fruit picker then chooses 2
    GM::FruitSelected_IceCreamMakng = 2;
    // The machine is inactive in the scene, so its screen first runs here, after the fruit is
    // known. Switching it on earlier would paint fruit 1.
    Root()->SetActive(true);
    w.Frame();
  }
  cp::Obj Get(const std::string& path) { return w->FindPath("Machine/" + path); }
  cp::Obj Root() { return w->FindPath("Machine"); }
  PouringMode_IceCreamMaking& Screen() { return *PouringMode_IceCreamMaking::instance.get(); }
  // Follows the found touch area without a check, so it may only be asked about objects that the
  // scene gives one.
  bool Collider(const std::string& path) { return Get(path)->Find<cp::TouchArea>()->enabled; }
  // Counts the vibrations in the whole trace so far. To learn what one step adds, compare the
  // values before and after it.
  int Vibrations() {
    int n = 0;
    for (auto& l : w->trace().Lines()) n += l.value("type", "") == "vibrate";
    return n;
  }
  cp::test::TestWorld w;
};

// The stored bowl counts from 0 and the fruit from 1: bowl 2 gives bowl_3, while fruit 2 takes the
// second entry of each fruit list.
TEST_F(ConeMachine, first_run_paints_the_chosen_fruit_and_bowl) {
  w->settings().SetInt("CurrentBowlSelected_IceCream", 2);
  // The set-up has already painted the screen with the default bowl, so it has to be loaded again
  // for the setting to count.
  Start();
  EXPECT_EQ(Get("BowlPart1")->Find<cp::SpriteRenderer>()->sprite, "icecream/banana");
  EXPECT_EQ(Get("Part8")->Find<cp::SpriteRenderer>()->sprite, "icecream/flavour_2");
  EXPECT_EQ(Get("Part7")->Find<cp::SpriteRenderer>()->sprite, "icecream/flavour_4");
  EXPECT_EQ(Get("Cone4")->Find<cp::SpriteRenderer>()->color, (cp::Color{1, 1, 0, 1}));
  EXPECT_EQ(Get("IceCreamBowl")->Find<cp::SpriteRenderer>()->sprite, "icecream/bowl_3");
  EXPECT_EQ(Get("IceCreamBowlFront")->Find<cp::SpriteRenderer>()->sprite, "icecream/bowl_3_front");
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

// Walks the whole route from the batter's landing to the On button. Where the game would wait for
// an animation to finish, the test calls the follow-up operation itself; the delays and tweens in
// between are really played.
TEST_F(ConeMachine, batter_and_sugar_run_through_their_tweens_to_the_on_button) {
  Screen().Item_1_Dragged();
  EXPECT_FALSE(Get("Hint0")->IsActive());
  EXPECT_FALSE(Get("BowlPart3")->IsActive());
  EXPECT_EQ(Get("BowlPart2")->Find<cp::SpriteRenderer>()->order, 49);
  // 0.4 s and then 0.6 s bracket the half second between the landing and the start of pouring.
  w.Run(0.4);
  EXPECT_FALSE(Get("Bowl")->Find<cp::Animator>()->enabled);
  w.Run(0.2);
  EXPECT_TRUE(Get("Bowl")->Find<cp::Animator>()->enabled) << "the pouring animation starts after 0.5 s";
  EXPECT_NEAR(Get("Bowl")->LocalScale().x, 0.3f, 1e-4);

  Root()->Call("MixingAnimCompleted_PouringMode");  // the relay, at the end of pouring
  EXPECT_FALSE(Get("Bowl")->Find<cp::Animator>()->enabled);
  EXPECT_FALSE(Get("BowlPart1")->IsActive());
  w.Run(1.3);
  EXPECT_NEAR(Get("Bowl")->LocalPosition().x, -15, 1e-3) << "the bowl has moved out";

  // The cutting chain must run in this order: each call switches on what the next one needs, and
  // the pack can be dragged only after the last.
  Screen().Enabled_ScissorButton();
  EXPECT_TRUE(Collider("Sugar2"));
  Screen().ScissorButtonClicked();
  EXPECT_FALSE(Collider("Sugar2"));
  EXPECT_TRUE(Get("Sugar2")->Find<cp::Animator>()->enabled);
  Screen().PlayAnimation_SugarPackCut();
  EXPECT_TRUE(Get("Sugar1")->Find<cp::Animator>()->enabled);
  Screen().ScissorAnimCompleted_PouringSugar();
  EXPECT_FALSE(Get("Sugar2")->IsActive());
  EXPECT_TRUE(Collider("Pack")) << "the pack becomes draggable";

  Screen().Item_2_Dragged();
  w.Run(0.5 + 1.0 + 0.7 + 0.1);  // moved over the machine, shrunk, tipped to 90 degrees
  EXPECT_NEAR(Get("Pack")->LocalEuler().z, 90, 1e-3);
  EXPECT_EQ(Get("Sugar5")->Find<cp::SpriteRenderer>()->order, 49);
  // The cubes appear in index order. At 2.3 s after the landing Cube1 is out and Cube2 is not; 0.3
  // s later Cube3 is out and Cube4 is not, so the pouring has a steady pace and does not come all
  // at once.
  EXPECT_TRUE(Get("Cube1")->IsActive());
  EXPECT_FALSE(Get("Cube2")->IsActive());
  w.Run(0.3);
  EXPECT_TRUE(Get("Cube3")->IsActive());
  EXPECT_FALSE(Get("Cube4")->IsActive());
  w.Run(0.5);
  EXPECT_TRUE(Get("Cube5")->IsActive());
  w.Run(0.5);
  // Once the sugar is in, all six cubes are hidden again, yet On stays dead until the empty pack
  // has been carried away.
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(Get("Cube" + std::to_string(i))->IsActive());
  EXPECT_FALSE(Collider("Part1"));
  w.Run(1.5 + 1.0 + 0.1);
  EXPECT_NEAR(Get("Pack")->LocalPosition().x, -12, 1e-3);
  EXPECT_TRUE(Collider("Part1")) << "On is enabled when the pack has left";
  EXPECT_TRUE(Get("Hint3")->IsActive());
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

// Two clocks run from the same press: the countdown is gone by 10.5 s, but Off works only at 11 s.
// The half second between them is checked on purpose, and so is the end of the vibrations.
TEST_F(ConeMachine, the_machine_vibrates_about_every_second_until_off_is_enabled_at_eleven_seconds) {
  Screen().OnButtonClicked();
  EXPECT_FALSE(Get("Part1")->IsActive());
  EXPECT_TRUE(Get("Part9")->IsActive());
  EXPECT_FALSE(Collider("Part9"));
  EXPECT_TRUE(Get("Timer")->IsActive());
  EXPECT_TRUE(Get("Clock")->IsActive());
  w.Frame();
  EXPECT_EQ(Vibrations(), 1) << "at once";
  w.Run(10.5);
  EXPECT_FALSE(Get("Timer")->IsActive());
  EXPECT_FALSE(Get("Clock")->IsActive()) << "no empty countdown box is left on the screen";
  EXPECT_FALSE(Collider("Part9"));
  EXPECT_FALSE(Collider("Part11"));
  int before = Vibrations();
  // One vibration at once and then about one per second gives 10 or 11 in 10.5 s. The range leaves
  // room for intervals that are not exact.
  EXPECT_GE(before, 10);
  EXPECT_LE(before, 11);
  w.Run(0.6);
  EXPECT_TRUE(Collider("Part9")) << "Off enabled 11 s after On";
  EXPECT_TRUE(Collider("Part11")) << "and the flavour button with it";
  // Taken after Off is enabled, so a last vibration in the 0.6 s before it is still allowed.
  int atOff = Vibrations();
  w.Run(3);
  EXPECT_EQ(Vibrations(), atOff) << "no vibration after Off is enabled";

  // On and Off trade places, but On comes back without its touch area, so the machine cannot be
  // started a second time. The cone picker opens in the same call.
  Screen().OffButtonClicked();
  EXPECT_FALSE(Get("Part9")->IsActive());
  EXPECT_TRUE(Get("Part1")->IsActive());
  EXPECT_FALSE(Collider("Part1"));
  EXPECT_TRUE(Get("Cones")->IsActive());
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

// Tries the same locked button under six conditions. A chosen cone must change everything
// together: the selection, the lock, the stored key, the painted cone and the cross that closes
// the picker. A refused one must change none of them.
TEST_F(ConeMachine, cone_buttons_unlock_by_switch_key_or_paid_reward_and_stay_locked_otherwise) {
  struct Case {
    const char* setting;  // written before the screen starts, or nullptr
    bool ads, pays;
    bool chosen;
  };
  const Case cases[] = {
      {nullptr, false, false, false},
      {nullptr, true, false, false},
      {nullptr, true, true, true},
      {"UnlockItems", false, false, true},
      {"unlockEverything", false, false, true},
      {"Cones/ConesItem1", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.setting ? c.setting : "locked") + (c.ads ? " with ads" : "") +
                 (c.pays ? " paying" : ""));
    cp::test::TestWorld fresh;
    // After the swap the old world sits in the local variable and is destroyed at the end of this
    // round. Each case thus begins with its own settings, and a key stored by one cannot open the
    // button for the next.
    std::swap(w, fresh);
    // Only the part after the last slash is the key: Cones/ConesItem1 writes ConesItem1. Without a
    // slash rfind returns npos, and adding 1 wraps it to 0, so UnlockItems is used whole.
    if (c.setting)
      w->settings().SetInt(std::string(c.setting).substr(std::string(c.setting).rfind('/') + 1), 1);
    Start();
    if (c.ads) FakeAds_IceCreamTests::AddTo(*w).pays = c.pays;
    cp::Obj button = Get("Cones/ConesItem1");
    Root()->Call("OffButtonClicked");  // opens the picker
    w.Frame();
    // Read before the press, to tell a button that a setting had already opened from one that the
    // paid reward opens.
    bool openAtStart = !Get("Cones/ConesItem1/Lock")->IsActive();
    // Sends the message the button holds at this moment instead of naming ItemSelected, so it does
    // what a real press would do even if the screen has changed the message of a locked button.
    button->Call(button->Find<cp::TouchButton>()->pressMessage);
    EXPECT_EQ(openAtStart, c.setting != nullptr);
    EXPECT_EQ(GM::CurrentConeSelected == 2, c.chosen);
    EXPECT_EQ(!Get("Cones/ConesItem1/Lock")->IsActive(), c.chosen);
    // The button's own key is stored in every case where the cone is chosen, also when one of the
    // general switches had opened it.
    EXPECT_EQ(w->settings().GetInt("ConesItem1"), c.chosen ? 1 : 0);
    EXPECT_EQ(Get("Cone1")->Find<cp::SpriteRenderer>()->sprite,
              c.chosen ? "icecream/cone_2" : "icecream/cone_1");
    EXPECT_EQ(Get("Cones/Cross")->IsActive(), c.chosen);
  }
}

// Chooses cone 3 and then cone 1. The cone, its front and the selection must follow the later
// choice, and the first button must go back to the image for unselected ones.
TEST_F(ConeMachine, a_second_cone_choice_wins_and_marks_only_its_button) {
  w->settings().SetInt("UnlockItems", 1);
  Start();
  Get("Cones")->SetActive(true);
  w.Frame();
  Get("Cones/ConesItem2")->Call("ItemSelected");
  Get("Cones/ConesItem0")->Call("ItemSelected");
  EXPECT_EQ(GM::CurrentConeSelected, 1);
  EXPECT_EQ(Get("Cone1")->Find<cp::SpriteRenderer>()->sprite, "icecream/cone_1");
  EXPECT_EQ(Get("Cone3")->Find<cp::SpriteRenderer>()->sprite, "icecream/bowl_1_front");
  EXPECT_EQ(Get("Cones/ConesItem2")->Find<cp::SpriteRenderer>()->sprite, "ui/panel_small");
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

TEST_F(ConeMachine, the_flavour_button_opens_the_picker_once_and_a_flavour_retints_even_a_filled_cone) {
  // The handle is pressed before any flavour is chosen, so the cone is already filled with the
  // fruit's colour when the flavour has to replace it.
  Screen().EnableButton_FlavourSelection();
  Screen().EnableOnButton_MachineHandle();
  Screen().OnButtonClicked_MachineHandle();
  EXPECT_TRUE(Get("Cone4")->IsActive());
  EXPECT_TRUE(Get("Handle2")->IsActive());
  EXPECT_FALSE(Collider("Handle1"));

  Screen().FlavourSelectionButtonClicked();
  EXPECT_FALSE(Collider("Part11"));
  EXPECT_TRUE(Get("Flavours")->IsActive());
  w.Frame();
  EXPECT_TRUE(Collider("Flavours/Cross"));
  // The third button has index 3, which takes the third entry of the flavour lists: the colour 1,
  // 0, 1 and flavour_3, in place of the fruit's yellow and flavour_4. The buttons not chosen fade
  // to half opacity.
  Get("Flavours/FlavoursItem2")->Call("ItemSelected");
  EXPECT_EQ(GM::FlavourCreamSelected, 3);
  EXPECT_TRUE(GM::Flavour_CreamSelected);
  EXPECT_EQ(Get("Cone4")->Find<cp::SpriteRenderer>()->color, (cp::Color{1, 0, 1, 1}));
  EXPECT_EQ(Get("Part7")->Find<cp::SpriteRenderer>()->sprite, "icecream/flavour_3");
  EXPECT_FLOAT_EQ(Get("Part7")->LocalPosition().y, 0.4f);
  EXPECT_FLOAT_EQ(Get("Flavours/FlavoursItem0")->Find<cp::SpriteRenderer>()->color.a, 0.5f);
  EXPECT_FLOAT_EQ(Get("Flavours/FlavoursItem2")->Find<cp::SpriteRenderer>()->color.a, 1);
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

// The machine disappears within the press itself, while the decoration screen waits for the bar.
// At 0.5 per second the bar needs 2 s, so the checks stand at 1.9 s and 2.1 s.
TEST_F(ConeMachine, next_hides_the_screen_at_once_and_decoration_shows_when_the_bar_is_full) {
  FakeAds_IceCreamTests& ads = FakeAds_IceCreamTests::AddTo(*w);
  w.Frame();
  Screen().NextButtonClicked_PouringMode();
  EXPECT_FALSE(w->FindPath("Machine")->IsActive());
  EXPECT_TRUE(w->FindPath("Canvas/Loading")->IsActive());
  EXPECT_EQ(w->trace().EventCount("IceCreamMaking_PouringMode"), 1);
  EXPECT_EQ(ads.interstitials, 1);
  w.Run(1.9);
  EXPECT_FALSE(w->FindPath("Decoration")->IsActive());
  w.Run(0.2);
  EXPECT_TRUE(w->FindPath("Decoration")->IsActive());
  EXPECT_FALSE(w->FindPath("Canvas/Loading")->IsActive());
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

}  // namespace
