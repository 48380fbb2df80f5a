/*
 * Exercises the decoration screen against a small scene written as JSON instead of the game's own.
 * DecorationScene builds the object tree and the script fields that refer to it by path, and the
 * fixture loads the scene, sets the class-wide choices and only then activates the screen. Tests
 * open a category, send the button's own press message or tap in world coordinates, and read
 * sprites, active flags, stored settings and ad counts. Some of the state is class-wide and
 * outlives a scene load, so tests call Start again to play a second visit, or swap in a new world
 * to begin with empty settings.
 */
#include "kitchens/icecream/decoration.h"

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

// `extra` is taken by value, so the caller's object is untouched, and the name is written last,
// replacing any "name" already in it.
json Named(const std::string& name, json extra = json::object()) {
  extra["name"] = name;
  return extra;
}
// Every entry is the same 0.3 second scale to 1, because only the ids matter here: the scripts
// look their tweens up by id.
json Tweens(std::initializer_list<const char*> ids) {
  json t = json::array();
  for (const char* id : ids) t.push_back({{"id", id}, {"kind", "scale"}, {"to", {1, 1}}, {"duration", 0.3}});
  return t;
}
json Sprite(const std::string& id = "icecream/cone_1") {
  return {{"id", id}};
}

struct Kind {
  const char* popupType;
  const char* buttonType;
  const char* name;    // prefix of the popup and its buttons
  const char* sprite;  // topping picture prefix
};
// The order is the category order: category k is kKinds[k - 1], and the tests pair it with
// kToppings[k - 1]. The sprite prefixes end in an underscore so that a number can be appended
// directly.
const Kind kKinds[] = {
    {"ChocolateSelection_IceCreamDecoration", "ChocolateItemSelection_IceCreamDecoration", "Chocolate",
     "icecream/chocolate_"},
    {"SprinklesSelection_IceCreamDecoration", "SprinkleItemSelection_IceCreamDecoration", "Sprinkles",
     "icecream/sprinkle_"},
    {"FruitSelection_IceCreamDecoration", "FruitItemSelection_IceCreamDecoration", "Fruit",
     "icecream/fruit_topping_"},
    {"CandiesSelection_IceCreamDecoration", "CandiesItemSelection_IceCreamDecoration", "Candies",
     "icecream/candy_"},
};

// The decoration screen: categories 1-4 are chocolate, sprinkles, fruit and candies, each popup
// with three buttons (object names Chocolate1..3 and so on); the eating stage offers eating again
// after two bites.
std::string DecorationScene() {
  // `c` collects the children of Screen and `f` the fields of its script. They are filled side by
  // side because each path in `f` must match the name of an object put into `c`.
  json c = json::array(), f = json::object();
  c.push_back(Named("MainCategory", {{"tweens", Tweens({"MoveOutside_MainCategory"})}}));
  c.push_back(Named("SubCategory", {{"tweens", Tweens({"MoveOutside_SubCategoryCategory"})}}));
  json cone = json::array();
  const char* layers[] = {"icecream/cone_1",     "icecream/flavour_1",       "icecream/chocolate_1",
                          "icecream/sprinkle_1", "icecream/fruit_topping_1", "icecream/candy_1"};
  // Layers 0 and 1 are the cone and the cream and start visible. Layers 2 to 5 are the toppings in
  // category order, so category k paints layer k + 1: candies, category 4, paint Layer5. They
  // start inactive, which lets a test read a choice from the layer's active flag.
  for (int i = 0; i < 6; ++i) {
    json layer = {{"sprite", Sprite(layers[i])}, {"pos", {0, 0.5 * i}}};
    if (i >= 2) {
      layer["active"] = false;
      layer["tweens"] = Tweens({"Animate"});
    }
    cone.push_back(Named("Layer" + std::to_string(i), layer));
    // The field does not exist on the first pass; push_back on a null JSON value turns it into an
    // array. The other lists in `f` grow the same way.
    f["ConeObjects"].push_back("Screen/Cone/Layer" + std::to_string(i));
  }
  c.push_back(Named("Cone", {{"tweens", Tweens({"MoveCone_ForTapToEat"})}, {"children", cone}}));
  for (int k = 0; k < 4; ++k) {
    const Kind& kind = kKinds[k];
    std::string popup = std::string(kind.name) + "Popup";
    json buttons = json::array();
    // The button's name is also its settings key, for example "Chocolate1", and its `index` field
    // carries the same number, which selects the picture of the topping.
    for (int i = 1; i <= 3; ++i)
      buttons.push_back(Named(
          kind.name + std::to_string(i),
          {{"sprite", Sprite("ui/panel_small")},
           {"touch", {{"size", {1, 1}}}},
           {"touchButton", {{"message", "ItemSelected"}}},
           {"scripts",
            {{{"type", kind.buttonType},
              {"fields", {{"index", i}, {"ButtonDownSprite", "ui/tick"}, {"ButtonUPSprite", "ui/star"}}}}}},
           {"children", {Named("Lock")}}}));
    // The popup and its cross start switched off, so a test that finds them on knows the screen
    // did it. The extra pair of braces around the script makes "scripts" an array of one object;
    // without it the value would be the object itself.
    c.push_back(Named(
        popup, {{"active", false},
                {"scripts",
                 {{{"type", kind.popupType},
                   {"fields", {{"ShopBG", "./BG"}, {"CrossButton", "./Cross"}, {"Parent", "./Buttons"}}}}}},
                {"children",
                 {Named("BG", {{"tweens", Tweens({"ScaleOn_SelectionPopup", "ScaleOff_SelectionPopup"})}}),
                  Named("Cross", {{"touch", {{"size", {1, 1}}, {"enabled", false}}}}),
                  Named("Buttons", {{"children", buttons}})}}}));
    f["SubCategoryPopups"].push_back("Screen/" + popup);
    c.push_back(Named("Category" + std::to_string(k + 1), {{"pos", {6, k}},
                                                           {"touch", {{"size", {1, 1}}}},
                                                           {"tweens", Tweens({"Pulse"})},
                                                           {"sprite", Sprite("ui/star")}}));
    f["MainCategoryButtons"].push_back("Screen/Category" + std::to_string(k + 1));
    // One marker per category, apart from the button itself, so the selected and unselected icons
    // can be checked without touching the button's own sprite.
    c.push_back(Named("Marker" + std::to_string(k + 1), {{"sprite", Sprite("ui/star")}}));
    f["FadeImages_MainCategoryButtons"].push_back("Screen/Marker" + std::to_string(k + 1));
    std::string list = k == 0   ? "Chocolates_Cone_Sprites"
                       : k == 1 ? "Sprinkles_Cone_Sprites"
                       : k == 2 ? "Fruit_Cone_Sprites"
                                : "Candies_Cone_Sprites";
    // Button i must lead to picture i, so the list runs from 1 to 3: for candies it holds candy_1,
    // candy_2 and candy_3, and pressing Candies2 paints candy_2.
    for (int i = 1; i <= 3; ++i) f[list].push_back(kind.sprite + std::to_string(i));
  }
  c.push_back(Named("Next", {{"active", false}}));
  c.push_back(Named("FLive"));
  // "#Bite" refers to the template declared with the scene below, and `index` 2 is the bite at
  // which the offer to eat again appears.
  c.push_back(Named("Stage", {{"active", false},
                              {"pos", {0, 1.25}},
                              {"touch", {{"size", {3, 4}}}},
                              {"scripts",
                               {{{"type", "TapToEatScript_IceCreamDecoration"},
                                 {"fields",
                                  {{"Mask", "#Bite"},
                                   {"TapToEatText", "Screen/TapText"},
                                   {"EatAgainText", "Screen/EatAgainText"},
                                   {"index", 2}}}}}}}));
  c.push_back(Named("TapText", {{"active", false}, {"tweens", Tweens({"ShowText"})}}));
  c.push_back(Named("EatAgainText", {{"active", false}, {"tweens", Tweens({"ShowText"})}}));
  // update merges these keys into `f` and keeps the arrays built above. The sprite lists are read
  // with choices that count from 1, so cone 2 is icecream/cone_2, the second entry.
  f.update({{"MainCategory_Obj", "Screen/MainCategory"},
            {"SubCategory_Obj", "Screen/SubCategory"},
            {"Cone_Obj", "Screen/Cone"},
            {"Cone_Sprites", {"icecream/cone_1", "icecream/cone_2", "icecream/cone_3"}},
            {"Cream_Cone_Sprites", {"icecream/flavour_1", "icecream/flavour_2", "icecream/flavour_3"}},
            {"FruitCream_Cone_Sprites", {"icecream/apple", "icecream/banana"}},
            {"NextButton", "Screen/Next"},
            {"TapToEat", "Screen/Stage"},
            {"IceCreamMaking_F_Live_Obj", "Screen/FLive"},
            {"Selected_icon", "ui/tick"},
            {"NotSelected_icon", "ui/panel_small"}});
  json controller = {{"LevelCompletepopup", "Popup"}, {"DecoreParticles", json::array()}};
  // All six entries point at the one particle object, which is enough because no test here tells
  // the bursts apart.
  for (int i = 0; i < 6; ++i) controller["DecoreParticles"].push_back("Controller/P");
  json scene = {
      {"scene", "Decoration"},
      {"templates", {Named("Bite", {{"mask", {{"radius", 0.8}}}, {"scale", {0.5, 0.5}}})}},
      {"objects",
       {Named("Controller", {{"scripts", {{{"type", "IceCream_MakingMode"}, {"fields", controller}}}},
                             {"children", {Named("P", {{"particles", json::object()}})}}}),
        Named("Screen", {{"active", false},
                         {"scripts", {{{"type", "Decoration_IceCreamMaking"}, {"fields", f}}}},
                         {"children", c}}),
        Named("Popup", {{"active", false}})}}};
  return scene.dump();
}

// Owns the world and reloads the scene on demand. `w.` drives the test harness, while `w->`
// reaches the running world behind it.
class Decoration : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  // Also called by tests in the middle of a run: the scene is built afresh, while settings of the
  // same world and class-wide values outside the two set here are not cleared by this function.
  void Start() {
    w.Load(DecorationScene());
    w.Run(0.05);
    // Set before the screen is activated, since it paints the cone from these values as it starts.
    // Screen is inactive in the scene for that reason; setting them after SetActive would leave
    // the wrong pictures.
    GM::CurrentConeSelected = 2;
    GM::FruitSelected_IceCreamMakng = 2;
    Root()->SetActive(true);
    w.Frame();
  }
  cp::Obj Root() { return w->FindPath("Screen"); }
  cp::Obj Get(const std::string& path) { return w->FindPath("Screen/" + path); }
  // Looks the instance up on each call, because Start replaces the screen. Do not keep the
  // returned reference across a reload.
  Decoration_IceCreamMaking& Screen() { return *Decoration_IceCreamMaking::instance.get(); }
  // Opens category k (from 1) and presses button i of its popup through its press message.
  void Choose(int k, int i) {
    // The frame after opening lets the popup and its buttons start before one of them is pressed.
    Screen().MainCategorySelection(k);
    w.Frame();
    cp::Obj b =
        Get(std::string(kKinds[k - 1].name) + "Popup/Buttons/" + kKinds[k - 1].name + std::to_string(i));
    // Sends whatever message the button holds at this moment, as a real press would, instead of
    // naming a method here.
    b->Call(b->Find<cp::TouchButton>()->pressMessage);
    w.Frame();
  }
  // Takes a world position and converts it for the input. Press and release fall in separate
  // frames so that the screen sees both phases of the tap.
  void Tap(cp::Vec3 at) {
    w->input().Press(w->camera().WorldToScreen(at));
    w.Frame();
    w->input().Release(w->camera().WorldToScreen(at));
    w.Frame();
  }
  cp::test::TestWorld w;
};

// The fixture's fruit 2 gives banana, the second fruit cream. On the second start the fruit is
// still 2, yet flavour 3 is painted, so the flag decides between the two lists.
TEST_F(Decoration, first_run_paints_the_cone_and_the_flavour_cream_wins_over_the_fruit) {
  EXPECT_EQ(Get("Cone/Layer0")->Find<cp::SpriteRenderer>()->sprite, "icecream/cone_2");
  EXPECT_EQ(Get("Cone/Layer1")->Find<cp::SpriteRenderer>()->sprite, "icecream/banana");
  EXPECT_FALSE(Get("FLive")->IsActive());
  GM::Flavour_CreamSelected = true;  // picked on an earlier ice cream of this run
  GM::FlavourCreamSelected = 3;
  Start();
  EXPECT_EQ(Get("Cone/Layer1")->Find<cp::SpriteRenderer>()->sprite, "icecream/flavour_3");
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

// Repeated choices matter as much as the order: in 3, 3, 4, 1, 2 a plain count of choices would
// reach four at the 1 and show Next while the sprinkles are still missing.
TEST_F(Decoration, next_shows_only_when_all_four_categories_are_done_in_any_order) {
  // Each kind comes last once, so a kind missing from the rule shows Next one choice early.
  for (std::vector<int> order :
       {std::vector<int>{1, 2, 3, 4}, {4, 2, 1, 3}, {3, 3, 4, 1, 2}, {2, 4, 3, 1}, {3, 3, 1, 2, 4}}) {
    cp::test::TestWorld fresh;
    // Gives each order a world with empty settings and a fresh scene. The used world moves into
    // `fresh` and is destroyed at the end of the iteration.
    std::swap(w, fresh);
    w->settings().SetInt("IceCreamToppings_unlock", 1);
    Start();
    for (size_t i = 0; i < order.size(); ++i) {
      EXPECT_FALSE(Get("Next")->IsActive()) << "before choice " << i;
      Choose(order[i], 2);
    }
    EXPECT_TRUE(Get("Next")->IsActive());
    for (int layer = 2; layer <= 5; ++layer)
      EXPECT_TRUE(Get("Cone/Layer" + std::to_string(layer))->IsActive());
    EXPECT_EQ(Get("Cone/Layer5")->Find<cp::SpriteRenderer>()->sprite, "icecream/candy_2");
    EXPECT_EQ(GM::CurrentSprinkle_Decoration, 2);
    EXPECT_EQ(w.Faults(), 0) << w.LastFault();
  }
}

// The first pass sets all four kinds as done, and each replay then leaves one out. With missing =
// 2 the choices are 1, 3 and 4; a sprinkles flag surviving from the pass before would complete the
// set and show Next.
TEST_F(Decoration, a_replay_starts_with_no_kind_done) {
  w->settings().SetInt("IceCreamToppings_unlock", 1);
  for (int k = 1; k <= 4; ++k) Choose(k, 1);
  ASSERT_TRUE(Get("Next")->IsActive());
  // The kitchen played again in the same run: every class-wide flag must start clear, so any
  // three kinds of four leave Next hidden.
  for (int missing = 1; missing <= 4; ++missing) {
    Start();
    for (int k = 1; k <= 4; ++k)
      if (k != missing) Choose(k, 1);
    EXPECT_FALSE(Get("Next")->IsActive()) << "replayed without kind " << missing;
  }
}

// While a popup is open only its own category keeps its touch area, and only its marker shows the
// selected icon. Closing is checked without running a frame, so the buttons must come back within
// the call itself.
TEST_F(Decoration, a_category_opens_alone_and_its_close_button_gives_every_category_back) {
  Screen().MainCategorySelection(3);
  w.Frame();
  EXPECT_TRUE(Get("FruitPopup")->IsActive());
  for (int k = 1; k <= 4; ++k) {
    cp::Obj button = Get("Category" + std::to_string(k));
    EXPECT_EQ(button->Find<cp::TouchArea>()->enabled, k == 3) << k;
    EXPECT_EQ(Get("Marker" + std::to_string(k))->Find<cp::SpriteRenderer>()->sprite,
              k == 3 ? "ui/tick" : "ui/panel_small");
  }
  EXPECT_TRUE(Get("FruitPopup/Cross")->Find<cp::TouchArea>()->enabled);
  Get("FruitPopup")->Call("CrossButton_ConePopupClicked");
  EXPECT_FALSE(Get("FruitPopup/Cross")->Find<cp::TouchArea>()->enabled);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_TRUE(Get("Category" + std::to_string(k))->Find<cp::TouchArea>()->enabled) << k;
    EXPECT_EQ(Get("Marker" + std::to_string(k))->Find<cp::SpriteRenderer>()->sprite, "ui/panel_small");
  }
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

TEST_F(Decoration, toppings_unlock_by_switch_key_or_paid_reward_and_stay_locked_otherwise) {
  // One way of meeting a locked button. `chosen` expects the topping on the cone and the lock
  // gone; `keyStored` expects the button's own settings key to be 1 afterwards.
  struct Case {
    const char* setting;  // written before the screen starts, or nullptr
    bool ads, pays;
    bool chosen, keyStored;
  };
  const Case cases[] = {
      {nullptr, false, false, false, false},
      {nullptr, true, false, false, false},
      {nullptr, true, true, true, true},
      {"IceCreamToppings_unlock", false, false, true, true},
      {"unlockEverything", false, false, true, true},
      {"@", false, false, true, true},  // its own key
  };
  for (int k = 1; k <= 4; ++k) {
    for (const Case& c : cases) {
      const std::string button = std::string(kKinds[k - 1].name) + "1";
      SCOPED_TRACE(button + " " + (c.setting ? c.setting : "locked") + (c.ads ? " with ads" : "") +
                   (c.pays ? " paying" : ""));
      // A successful case stores the button's key, which would unlock the same button in the next
      // case, so each case needs its own world.
      cp::test::TestWorld fresh;
      std::swap(w, fresh);
      // "@" stands for the name of the button under test, which differs per kind: with k = 2 the
      // key written is "Sprinkles1".
      if (c.setting) w->settings().SetInt(std::string(c.setting) == "@" ? button : c.setting, 1);
      Start();
      // The handler goes in after Start because loading a scene comes first; without it the case
      // runs with no ads at all.
      if (c.ads) FakeAds_IceCreamTests::AddTo(*w).pays = c.pays;
      Choose(k, 1);
      cp::Obj layer = Get("Cone/Layer" + std::to_string(kToppings[k - 1].layer));
      EXPECT_EQ(layer->IsActive(), c.chosen);
      EXPECT_EQ(!Get(std::string(kKinds[k - 1].name) + "Popup/Buttons/" + button + "/Lock")->IsActive(),
                c.chosen);
      // The sprinkles' direct choice leaves a switch-unlocked button's key alone.
      bool sprinklesDirect = k == 2 && c.setting && std::string(c.setting) != "@";
      EXPECT_EQ(w->settings().GetInt(button), c.keyStored && !sprinklesDirect ? 1 : 0);
    }
  }
}

// The rewarded press does not count towards the pair. For presses 2, 3, 4 and 5 the integer
// division (press - 1) / 2 gives 0, 1, 1 and 2, so the second and fourth direct choices each add
// one request.
TEST_F(Decoration, every_second_direct_chocolate_asks_for_an_interstitial_and_a_rewarded_one_never) {
  FakeAds_IceCreamTests& ads = FakeAds_IceCreamTests::AddTo(*w);
  w.Frame();
  Choose(1, 1);  // locked: the reward puts it on
  EXPECT_TRUE(GM::ChocolateIconClicked);
  EXPECT_EQ(ads.rewarded, 1);
  EXPECT_EQ(ads.interstitials, 0);
  for (int press = 2; press <= 5; ++press) {
    Choose(1, 1);  // now unlocked by its key: ItemSelected runs the direct choice
    EXPECT_EQ(ads.interstitials, (press - 1) / 2) << "press " << press;
  }
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

// Next is switched on by hand, so no topping has to be chosen. The first press logs the event and
// swaps Next for the eating stage; the second hides the screen, shows the popup and stores the
// pancake unlock without logging again.
TEST_F(Decoration, the_first_next_starts_eating_and_only_the_second_ends_the_kitchen) {
  FakeAds_IceCreamTests::AddTo(*w);
  w.Frame();
  Get("Next")->SetActive(true);
  Screen().NextButtonClicked_DecorationMode();
  EXPECT_EQ(w->trace().EventCount("IceCreamMaking_DecorationMode"), 1);
  EXPECT_TRUE(Get("Stage")->IsActive());
  EXPECT_FALSE(Get("Next")->IsActive());
  EXPECT_TRUE(Root()->IsActive());
  EXPECT_FALSE(w->FindPath("Popup")->IsActive());
  EXPECT_EQ(w->settings().GetInt("UnlockPanCakeMode"), 0);
  // The stage has only just become active, so its prompt is looked for after a frame.
  w.Frame();
  EXPECT_TRUE(Get("TapText")->IsActive());

  Screen().NextButtonClicked_2_DecorationMode();
  EXPECT_FALSE(Root()->IsActive());
  EXPECT_TRUE(w->FindPath("Popup")->IsActive());
  EXPECT_EQ(w->settings().GetInt("UnlockPanCakeMode"), 1);
  EXPECT_EQ(w->trace().EventCount("IceCreamMaking_DecorationMode"), 1);
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

TEST_F(Decoration, bites_cut_the_cone_the_offer_shows_once_per_series_and_eating_again_clears_them) {
  Screen().NextButtonClicked_DecorationMode();
  w.Frame();
  auto& stage = Get("Stage")->NeedScript<TapToEatScript_IceCreamDecoration>();
  // A reference into the cone's renderer, so it follows every later cut and clear. It stays good
  // because Layer0 itself is never destroyed in this test.
  auto& cone = Get("Cone/Layer0")->Find<cp::SpriteRenderer>()->bites;
  Tap({0.2f, 0.1f, 0});
  EXPECT_FALSE(Get("TapText")->IsActive());
  ASSERT_EQ(stage.BiteMasks_TapToEat.size(), 1u);
  ASSERT_EQ(cone.size(), 1u);
  // The tap is at 0.2, 0.1 in the world and the picture has 100 pixels per unit, giving 20 and 10.
  // The mark's radius is 0.8 at scale 0.5, that is 0.4 units or 40 pixels.
  EXPECT_NEAR(cone[0].x, 20, 1e-3) << "in the cone picture's own pixels";
  EXPECT_NEAR(cone[0].y, 10, 1e-3);
  EXPECT_NEAR(cone[0].z, 40, 1e-3) << "the mark's radius at its scale";
  EXPECT_NEAR(stage.BiteMasks_TapToEat[0]->Position().x, 0.2f, 1e-4);
  EXPECT_FALSE(Get("EatAgainText")->IsActive());

  Tap({-0.2f, 0.6f, 0});
  EXPECT_TRUE(Get("EatAgainText")->IsActive()) << "at the second bite";
  // Hidden by hand so that the third bite can show whether the offer is made again; left visible,
  // the next check would prove nothing.
  Get("EatAgainText")->SetActive(false);
  Tap({0, 0.3f, 0});
  EXPECT_FALSE(Get("EatAgainText")->IsActive()) << "once per series";
  EXPECT_EQ(stage.BiteMasks_TapToEat.size(), 3u);

  // Keeps a handle to a mark from the first series. It tests false once the mark is destroyed,
  // which shows that the objects are gone and not merely dropped from the list.
  cp::Obj first = stage.BiteMasks_TapToEat[0];
  stage.EatAginButtonClciked();
  w.Frame();
  EXPECT_TRUE(stage.BiteMasks_TapToEat.empty());
  EXPECT_FALSE(first);
  EXPECT_TRUE(cone.empty());
  Tap({0, 0.3f, 0});
  Tap({0, 0.5f, 0});
  EXPECT_TRUE(Get("EatAgainText")->IsActive()) << "a new series offers it again";
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

// The candy has to be chosen before eating starts, since a topping layer is inactive until then.
TEST_F(Decoration, a_bite_whose_tooth_marks_reach_a_topping_cuts_it_as_it_cuts_the_cream) {
  w->settings().SetInt("IceCreamToppings_unlock", 1);
  Choose(4, 1);  // the candy on top
  Screen().NextButtonClicked_DecorationMode();
  w.Frame();
  cp::Obj candy = Get("Cone/Layer5");
  ASSERT_TRUE(candy->IsActiveInScene());
  auto& bites = candy->Find<cp::SpriteRenderer>()->bites;
  cp::Bounds b = candy->SpriteBounds();
  // Tapping at mid-height makes the horizontal gap the whole distance to the candy's box. A gap of
  // 0.45 is just past the 0.4 radius and within reach of the rim, while 0.6 is past the rim too,
  // so the count stays at 1.
  float y = (b.min.y + b.max.y) / 2;
  // The bite's radius is 0.4: beyond it the scalloped rim still reaches, beyond the rim nothing.
  Tap({b.max.x + 0.45f, y, 0});
  EXPECT_EQ(bites.size(), 1u) << "the rim's tooth marks reach the candy's edge";
  Tap({b.max.x + 0.6f, y, 0});
  EXPECT_EQ(bites.size(), 1u) << "a bite that misses the candy leaves it whole";
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

}  // namespace
