/*
 * Checks the item selection screens and the rewarded-video lock by driving them inside small
 * generated worlds. For each screen, a row from the script registry picks the class name and icon
 * kind, a JSON scene is built around them, and the tests call the handlers by name as a scene
 * button would. Results are read back from the stored settings, the trace lines, the active flags
 * and the components. The fake ad facade keeps static state and the screens' choice fields are
 * class-wide, so both outlive a world and have to be reset between cases.
 */
#include "shell/selection/selection_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/object.h"
#include "shell/fake_ads.h"
#include "shell/flow/loading_bar.h"
#include "shell/state/keys.h"
#include "support/test_world.h"

// The generated scenes name this type in their JSON, so the class has to be known to the script
// registry before any of them is loaded.
CP_SCRIPT(FakeAds);

namespace {

// The registered selection screens of the game: class name and row.
std::vector<std::pair<std::string, const selection::Member*>> Screens() {
  // Finds the screens by creating one instance of each registered class and keeping those that
  // cast to SelectionScreen, so a newly registered screen turns up here without a list to
  // maintain.
  std::vector<std::pair<std::string, const selection::Member*>> out;
  for (const cp::ScriptClass* c : cp::ScriptRegistry::Get().All()) {
    std::unique_ptr<cp::Script> s = c->create();
    // The instance dies at the end of this iteration while the row's address is kept, so Row()
    // must refer to data that outlives the screen object.
    if (auto* screen = dynamic_cast<SelectionScreen*>(s.get())) out.emplace_back(c->name, &screen->Row());
  }
  return out;
}
// An unknown name throws, so a misspelled or unregistered screen stops the test with its name
// instead of handing back a null row.
const selection::Member& RowOf(const std::string& script) {
  for (const auto& [name, row] : Screens())
    if (name == script) return *row;
  throw std::runtime_error("no selection screen " + script);
}
// Matches by address, not by content: pass the row obtained from RowOf or Screens, since a copy of
// it would give an empty name.
std::string ScriptOf(const selection::Member& m) {
  for (const auto& [name, row] : Screens())
    if (row == &m) return name;
  return {};
}

// Faults other than those of the cake mixing station, which the beater screen hands over to and
// which finds the rest of its screen missing here.
int FaultsOutsideTheStation(cp::test::TestWorld& w) {
  // Each line adds 0 or 1. Fields a trace line lacks read as empty, so lines of other kinds simply
  // do not count.
  int n = 0;
  for (auto& l : w->trace().Lines())
    n += l.value("type", "") == "fault" && l.value("script", "") != "MixingMode_CakeMaking";
  return n;
}

// The entries differ so that a painted sprite reveals which index was used: index 0 gives bowl_1,
// index 2 gives bowl_3 and index 3 gives the egg.
const char* kSprites = R"(["icecream/bowl_1","icecream/bowl_2","icecream/bowl_3","icecream/egg"])";

// Yields bare objects separated by commas, without the enclosing brackets, so the caller can
// splice them into a children list. Named("R", 2, 4) gives the objects R2, R3 and R4.
std::string Named(const std::string& prefix, int from, int to) {
  std::string s;
  for (int i = from; i <= to; ++i)
    s += (i > from ? "," : "") + (R"({"name":")" + prefix + std::to_string(i) + "\"}");
  return s;
}
// Unlike Named, this includes the brackets, because the result is a whole field value:
// Paths("Rewards", "R", 2, 4) gives ["Rewards/R2","Rewards/R3","Rewards/R4"]. The parent and
// prefix must agree with where the scene puts the objects.
std::string Paths(const std::string& parent, const std::string& prefix, int from, int to) {
  std::string s = "[";
  for (int i = from; i <= to; ++i)
    s += (i > from ? ",\"" : "\"") + parent + "/" + prefix + std::to_string(i) + "\"";
  return s + "]";
}
// Like Named, but each object also carries a sprite. All start as the egg, so a test that expects
// a bowl, the star or the panel sees a real repaint.
std::string Sprites(const std::string& prefix, int from, int to) {
  std::string s;
  for (int i = from; i <= to; ++i)
    s += (i > from ? "," : "") +
         (R"({"name":")" + prefix + std::to_string(i) + R"(","sprite":{"id":"icecream/egg"}})");
  return s;
}

// One scene that serves every member: the screen `script` with every field of both layouts, the
// ad facade (when `ads`), the showAD singleton, and the controllers the screens reach by name.
// Icons 2 to 4 start untouchable: user-interface buttons for `uiIcons`, touch areas otherwise.
std::string SelectionScene(const std::string& script, bool uiIcons, bool ads = true) {
  // Only one of the two strings gets filled. The interface icons each begin with a comma because
  // they follow the Loading object among the canvas children; the touch icons stand alone in their
  // list, so the first has none.
  std::string icons, uiIconsJson;
  for (int i = 1; i <= 4; ++i) {
    std::string on = i == 1 ? "true" : "false";
    if (uiIcons)
      uiIconsJson += R"(,{"name":"Icon)" + std::to_string(i) +
                     R"(","image":{"sprite":"ui/star"},"button":{"enabled":)" + on + "}}";
    else
      icons += (i > 1 ? "," : "") + (R"({"name":"Icon)" + std::to_string(i) +
                                     R"(","sprite":{"id":"icecream/egg"},"touch":{"enabled":)" + on + "}}");
  }
  // The paths have to follow the same switch as the icons above, or the screen's fields would
  // point at objects that this scene does not contain.
  std::string iconPaths = uiIcons ? Paths("Canvas", "Icon", 1, 4) : Paths("Icons", "Icon", 1, 4);
  // Eleven modes, M0 to M10, so that the entries at index 8 and 10, which the loading bar hands
  // over to, both exist.
  std::string modes = Named("M", 0, 10);
  std::string tween = R"({"id":"%","kind":"scale","to":[1,1],"duration":0.2})";
  // Copies the template once per id and puts the id in place of the percent sign. The template
  // must keep exactly that one placeholder, as the position found is used unchecked.
  auto tweens = [&](std::initializer_list<const char*> ids) {
    std::string s;
    for (const char* id : ids) {
      std::string t = tween;
      t.replace(t.find('%'), 1, id);
      s += (s.empty() ? "" : ",") + t;
    }
    return "[" + s + "]";
  };
  // Every screen receives this same set of fields. The lists do not all start at the same icon:
  // the icon, highlight and Ok lists begin at icon 1, while the reward lists begin at icon 2, so
  // their element 0 belongs to icon 2.
  std::string fields =
      R"("MainItems":)" + iconPaths + R"(,"Iconz_Objs":)" + iconPaths + R"(,"RewardIconz_Objs":)" +
      Paths("Rewards", "R", 2, 4) + R"(,"Buttons_Objs":)" + Paths("Highlights", "B", 1, 4) +
      R"(,"SelectedImage_Button":"ui/star","NotSelectedImage_Button":"ui/panel_small",)"
      R"("Particle":"Fx","ParticleSound":"Snd","RewardSound":"RSnd","NextButton":"Next",)"
      R"("NextMode":"NextMode","ItemSelection_Obj":"Shapes","LoadingObj":"Canvas/Loading",)"
      R"("Particles":)" +
      Paths("Fxs", "Fx", 1, 4) + R"(,"Cake_Objs":)" + Paths("Cake", "C", 0, 1) + R"(,"Tray_Objs":)" +
      Paths("Tray", "T", 0, 1) + R"(,"RoundBakedCakeFull_Sprites":)" + kSprites +
      R"(,"HeartBakedCakeFull_Sprites":)" + kSprites + R"(,"StarBakedCakeFull_Sprites":)" + kSprites +
      R"(,"TraySprites":)" + kSprites + R"(,"StoveOBJ":"Stove","KnifeOBJ":"Knife","Patty_OBJs":)" +
      Paths("Patties", "P", 1, 2) + R"(,"ALL_KnifeOBJs":)" + Paths("Knives", "K", 1, 1) +
      R"(,"StoveSprites":)" + kSprites + R"(,"PattySprites":)" + kSprites + R"(,"KnifeSprites":)" + kSprites +
      R"(,"MainItem":"Preview","MainItemFront":"PreviewFront","SelectionPopup":"Popup",)"
      R"("MainItem_Sprites":)" +
      kSprites + R"(,"MainItemFront_Sprites":)" + kSprites + R"(,"RewardIconzParticles_Objs":)" +
      Paths("RFxs", "RFx", 2, 4) + R"(,"Ok_Buttons":)" + Paths("Oks", "Ok", 1, 4);
  // A fragment without braces, so it can be joined to a name both here and in the single Fx object
  // further down.
  std::string fx = R"("particles":{})";
  auto fxs = [&](const std::string& prefix, int from, int to) {
    std::string s;
    for (int i = from; i <= to; ++i)
      s += (i > from ? "," : "") + (R"({"name":")" + prefix + std::to_string(i) + R"(",)" + fx + "}");
    return s;
  };
  // The starting states are chosen so that the tests can see a change: Next, NextMode and Loading
  // begin inactive, the mixer's Beater begins active, and Preview begins half transparent so that
  // only a choice can explain full opacity.
  return R"({"scene":"SelectionTest","clips":{"Pop":{"length":0.5,"tracks":[]}},"objects":[)" +
         std::string(ads ? R"({"name":"Ads","scripts":[{"type":"FakeAds"}]},)" : "") +
         R"({"name":"ShowAd","scripts":[{"type":"showAD"}]},)"
         R"({"name":"CakeCtl","scripts":[{"type":"CakeMaking","fields":{"Modes":)" +
         Paths("Modes", "M", 0, 10) + R"(}}]},{"name":"Modes","children":[)" + modes +
         R"(]},{"name":"IceCtl","scripts":[{"type":"IceCream_MakingMode","fields":{"IceCreamBowl_Sprites":)" +
         kSprites + R"(,"IceCreamFreezer_Sprites":)" + kSprites + R"(,"IceCreamFreezerDoor_Sprites":)" +
         kSprites +
         R"(}}]},{"name":"Mixer","scripts":[{"type":"MixingMode_CakeMaking","fields":{"ItemSelection_Beater":"Mixer/Beater"}}],)"
         R"("children":[{"name":"Beater"}]},)"
         R"({"name":"Icons","children":[)" +
         icons + R"(]},{"name":"Rewards","children":[)" + Named("R", 2, 4) +
         R"(]},{"name":"Highlights","children":[)" + Sprites("B", 1, 4) + R"(]},{"name":"Fx",)" + fx +
         R"(},{"name":"Fxs","children":[)" + fxs("Fx", 1, 4) + R"(]},{"name":"RFxs","children":[)" +
         fxs("RFx", 2, 4) +
         R"(]},{"name":"Snd","audio":{"clip":"click"}},{"name":"RSnd","audio":{"clip":"chime"}},)"
         R"({"name":"Next","active":false},{"name":"NextMode","active":false},)"
         R"({"name":"Shapes","animator":{"enabled":false,"states":{"Idle":"Pop","ItemSelectionAnim_Item1":"Pop",)"
         R"("ItemSelectionAnim_Item2":"Pop","ItemSelectionAnim_Item3":"Pop"},"default":"Idle"}},)"
         R"({"name":"Cake","children":[)" +
         Sprites("C", 0, 1) + R"(]},{"name":"Tray","children":[)" + Sprites("T", 0, 1) +
         R"(]},{"name":"Stove","sprite":{"id":"icecream/egg"}},{"name":"Knife","sprite":{"id":"icecream/egg"}},)"
         R"({"name":"Patties","children":[)" +
         Sprites("P", 1, 2) + R"(]},{"name":"Knives","children":[)" + Sprites("K", 1, 1) +
         R"(]},{"name":"Preview","sprite":{"id":"icecream/egg","color":[1,1,1,0.5]},"tweens":)" +
         tweens({"MoveIn_Bowl", "ScaleOn_MainItem", "ScaleOff_MainItem"}) +
         R"(},{"name":"PreviewFront","sprite":{"id":"icecream/egg"}},{"name":"Popup","tweens":)" +
         tweens({"ScaleOn_IconzBG", "ScaleOff_IconzBG"}) + R"(},{"name":"Oks","children":[)" +
         Named("Ok", 1, 4) +
         R"(]},{"name":"Canvas","canvas":{},"children":[{"name":"Loading","ui":true,"active":false,)"
         R"("scripts":[{"type":"LoadingScript_CakeMaker","fields":{"imageComp":"./Bar"}},{"type":"BigBannerManager"}],)"
         R"("children":[{"name":"Bar","image":{"sprite":"ui/bar_fill","filled":true,"fill":0}}]})" +
         uiIconsJson + R"(]},{"name":"Screen","scripts":[{"type":")" + script + R"(","fields":{)" + fields +
         "}}]}]}";
}

// Shared helpers for the screen tests. They take the world as an argument, because several tests
// open more than one.
class Selection : public ::testing::Test {
 protected:
  // The fake's counters and its pays flag are static, so a value left by one test would otherwise
  // leak into the next.
  void SetUp() override { FakeAds::Reset(); }
  // Loads the scene and steps one frame before the test looks at anything. A setting the screen
  // should find on opening has to be written before this call; one written afterwards can only
  // affect later clicks.
  void Open(cp::test::TestWorld& w, const selection::Member& m, bool ads = true) {
    w.Load(SelectionScene(ScriptOf(m), m.buttonsUi, ads));
    w.Frame();
  }
  static SelectionScreen& ScreenOf(cp::test::TestWorld& w) {
    return *dynamic_cast<SelectionScreen*>(w->FindPath("Screen")->Scripts().front().get());
  }
  // Must mirror the parents used in SelectionScene: interface icons sit under Canvas, the others
  // under Icons.
  static std::string IconPath(const selection::Member& m, int n) {
    return (m.buttonsUi ? "Canvas/Icon" : "Icons/Icon") + std::to_string(n);
  }
  // Reads the component that the scene gave the icon, chosen by the same buttonsUi flag that Open
  // passes on.
  static bool Touchable(cp::test::TestWorld& w, const selection::Member& m, int n) {
    cp::Object& o = *w->FindPath(IconPath(m, n));
    return m.buttonsUi ? o.Need<cp::UiButton>().enabled : o.Need<cp::TouchArea>().enabled;
  }
  // Works for hidden objects too, since FindPath also finds inactive ones, but the path must exist
  // because the result is dereferenced.
  static bool Active(cp::test::TestWorld& w, const std::string& path) {
    return w->FindPath(path)->IsActive();
  }
  // Counts over the world's trace, not since the last click, so an expectation of exactly one
  // needs a world in which Next has not been pressed before.
  static int Events(cp::test::TestWorld& w, const std::string& name) {
    int n = 0;
    for (auto& l : w->trace().Lines()) n += l.value("type", "") == "event" && l.value("name", "") == name;
    return n;
  }
};

// What each screen must do, written out independently of the code's table.
struct Expected {
  // Must equal the registered class name exactly, since RowOf looks the screen up by it.
  const char* script;
  const char* icon2Key;
  const char* choiceKey;
  int storedForIcon1;  // index 0, or the number 1
  const char* event;
  const char* adEvent;
  // For a bar, the number after the space is an index into the Modes list: "bar 8" expects the
  // loading bar to activate M8. With "chain" the screen itself stays active after Next.
  const char* handOver;  // "NextMode", "beater", "bar 8", "bar 10" or "chain"
};
// Event names are compared exactly, so the trailing spaces and mixed capitals of the pizza rows
// are part of the expectation. Meat, cheese and bun store the icon's number, so icon 1 is kept as
// 1; the other screens store an index, so it is kept as 0.
const Expected kExpected[] = {
    {"BowlSelection_CakeMaking", "CakeMakingBowlUnlocked_RewardIcon2", "CurrentBowlSelected_CakeMaking", 0,
     "CakeMaking_BowlSelected", "interstitial_Ad_is_Called", "NextMode"},
    {"BeaterSelection_CakeMaking", "CakeMakingBeaterUnlocked_RewardIcon2", "CurrentBeaterSelected_CakeMaking",
     0, "BeaterSelected_CakeMaking", "interstitial_Ad_is_Called", "beater"},
    {"ShapesSelection_CakeMaking", "IceCreamShapeUnlocked_RewardIcon2", "CurrentShapeSelected_IceCream", 0,
     "CakeMaking_BakeBowl_ShapeSelected", "interstitial_Ad_is_Called", "NextMode"},
    {"TraySelection_CakeMaking", "IceCreamTrayUnlocked_RewardIcon2", "CurrentTraySelected_IceCream", 0,
     "TraySelected_CakeMaking", "interstitial_Ad_is_Called", "bar 8"},
    {"CreamSelection_CakeMaking", "CakeCreamUnlocked_RewardIcon2", "CurrentSelected_CakeCream", 0,
     "CakeCreamSelected", "interstitial_Ad_is_Called", "bar 10"},
    {"BowlSelection_IceCreamMaking", "IceCreamBowlUnlocked_RewardIcon2", "CurrentBowlSelected_IceCream", 0,
     "IceCreamMaking_BowlSelection", "interstitial_Ad_is_Called", "chain"},
    {"BeaterSelection_IceCreamMaking", "IceCreamBeaterUnlocked_RewardIcon2", "CurrentBeaterSelected_IceCream",
     0, "IceCreamMaking_BeaterSelection", "interstitial_Ad_is_Called", "chain"},
    {"FreezerSelection_IceCreamMaking", "IceCreamFreezerUnlocked_RewardIcon2",
     "CurrentFreezerSelected_IceCream", 0, "IceCreamMaking_FreezerSelection", "interstitial_Ad_is_Called",
     "chain"},
    {"StoveSelection_BurgerMaking", "BurgerStoveUnlocked_RewardIcon2", "CurrentSelected_BurgerStove", 0,
     "BurgerMaking_StoveSelected", "interstitial_Ad_is_Called", "NextMode"},
    {"MeatSelection_BurgerMaking", "BurgerMeatUnlocked_RewardIcon2", "CurrentSelected_BurgerMeat", 1,
     "BurgerMaking_MeatSelected", "interstitial_Ad_is_Called", "NextMode"},
    {"KnifeSelection_BurgerMaking", "BurgerKnifeUnlocked_RewardIcon2", "CurrentSelected_BurgerKnife", 0,
     "BurgerMaking_KnifeSelected", "interstitial_Ad_is_Called", "NextMode"},
    {"CheeseSelection_BurgerMaking", "CheeseUnlocked_RewardIcon2", "CurrentSelected_BurgerCheese", 1,
     "BurgerMaking_CheeseSelected", "interstitial_Ad_is_Called", "NextMode"},
    {"BurgerBunSelection_BurgerMaking", "BurgerBunUnlocked_RewardIcon2", "CurrentSelected_BurgerBun", 1,
     "BurgerMaking_BurgerBunSelected", "interstitial_Ad_is_Called", "NextMode"},
    {"StoveSelection_PizzaMakingMode", "StoveUnlocked_RewardIcon2_PizzaMakingMode",
     "CurrentSelectedStove_PizzaMakingMode", 0, "pizza Making Stove Selected ", "interstitial Ad is Called ",
     "NextMode"},
    {"KnifeSelection_PizzaMakingMode", "KnifeUnlocked_RewardIcon2_PizzaMakingMode",
     "CurrentSelectedKnife_PizzaMakingMode", 0, "pizza Making knife Selected ", "interstitial Ad is Called ",
     "NextMode"},
};

// Every member: a fresh install locks icons 2 and up; a reward unlocks one without choosing it;
// choosing 2 then 1 stores icon 1 in the member's form and sets its class-wide field; Next logs
// the member's two events and hands over its own way.
TEST_F(Selection, every_member_locks_unlocks_chooses_and_hands_over) {
  // With equal counts, a screen registered without a row here fails the test instead of going
  // unchecked.
  ASSERT_EQ(Screens().size(), std::size(kExpected));
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(e.script);
    // The fixture runs this once per test, but each row of this loop needs a fresh fake as well as
    // a fresh world.
    SetUp();
    const selection::Member& m = RowOf(e.script);
    cp::test::TestWorld w;
    Open(w, m);
    // The limit comes from the row because the number of icons differs: the cream screen has a
    // fourth.
    for (int n = 2; n <= m.icons; ++n) {
      EXPECT_FALSE(Touchable(w, m, n)) << "icon " << n;
      EXPECT_TRUE(Active(w, "Rewards/R" + std::to_string(n)));
    }
    // The fake pays within the call, so the unlock is visible at once and no frame is needed
    // before the checks.
    w->FindPath("Screen")->Call("RewarVideoAdButtonClicked_Icon2");
    EXPECT_TRUE(Touchable(w, m, 2));
    EXPECT_FALSE(Active(w, "Rewards/R2"));
    EXPECT_TRUE(Touchable(w, m, 1));
    EXPECT_FALSE(Touchable(w, m, 3)) << "icon 3 stays locked";
    EXPECT_EQ(w->settings().GetInt(e.icon2Key), 1);
    EXPECT_FALSE(Active(w, "Next")) << "unlocking does not choose";

    // Icon 2 goes first so that the second choice has something to overwrite. An unset key reads
    // as 0, which is also what most screens store for icon 1, so choosing icon 1 alone would not
    // prove that anything was written.
    w->FindPath("Screen")->Call("IconzButtonClicked", 2);
    w->FindPath("Screen")->Call("IconzButtonClicked", 1);
    EXPECT_EQ(w->settings().GetInt(e.choiceKey), e.storedForIcon1);
    // The class-wide field holds the icon's number on every screen, even where the stored setting
    // is an index: icon 1 gives 1 here and 0 in the settings of the bowl screen.
    EXPECT_EQ(m.choice->get(), 1);
    EXPECT_TRUE(Active(w, "Next"));
    // A screen shows its choice in one of three ways: a large preview with an Ok button per icon,
    // a highlight sprite behind each icon, or an animator state named after the icon.
    if (m.layout == selection::Layout::Preview) {
      EXPECT_TRUE(Active(w, "Oks/Ok1"));
      EXPECT_FALSE(Active(w, "Oks/Ok2"));
      EXPECT_EQ(w->FindPath("Preview")->Find<cp::SpriteRenderer>()->sprite, "icecream/bowl_1");
      EXPECT_EQ(w->FindPath("Preview")->Find<cp::SpriteRenderer>()->color, (cp::Color{1, 1, 1, 1}));
    } else if (m.highlight == selection::Highlight::Buttons) {
      EXPECT_EQ(w->FindPath("Highlights/B1")->Find<cp::SpriteRenderer>()->sprite, "ui/star");
      // Icon 2 was chosen a moment ago, so this also shows that the old highlight is taken back.
      EXPECT_EQ(w->FindPath("Highlights/B2")->Find<cp::SpriteRenderer>()->sprite, "ui/panel_small");
    } else {
      EXPECT_EQ(w->FindPath("Shapes")->Find<cp::Animator>()->CurrentState(), "ItemSelectionAnim_Item1");
    }

    // Compares against the count just before the click, so interstitials requested earlier do not
    // matter.
    int interstitials = FakeAds::interstitials;
    w->FindPath("Screen")->Call("NextButtonClicked");
    EXPECT_EQ(Events(w, e.event), 1);
    EXPECT_EQ(Events(w, e.adEvent), 1);
    EXPECT_EQ(FakeAds::interstitials, interstitials + 1);
    const std::string hand = e.handOver;
    EXPECT_EQ(Active(w, "Screen"), hand == "chain");
    EXPECT_EQ(Active(w, "Next"), m.buttonsUi) << "user-interface screens leave their Next button";
    EXPECT_EQ(Active(w, "NextMode"), hand == "NextMode");
    EXPECT_EQ(!Active(w, "Mixer/Beater"), hand == "beater") << "the mixing station took the beater";
    EXPECT_EQ(Active(w, "Canvas/Loading"), hand.starts_with("bar"));
    if (hand.starts_with("bar")) {
      // Drops the four characters of "bar " to get the index, so "bar 10" leads to Modes/M10.
      EXPECT_EQ(w->FindPath("Canvas/Loading")->NeedScript<LoadingScript_CakeMaker>().Active_NextObject,
                w->FindPath("Modes/M" + hand.substr(4)));
    }
    // Gives the objects just activated a frame to run, so that faults they raise are in the trace
    // before it is counted.
    w.Frame();
    EXPECT_EQ(FaultsOutsideTheStation(w), 0) << w.LastFault();
  }
}

TEST_F(Selection, a_reward_unlocks_for_good_across_restarts) {
  auto dir = std::filesystem::temp_directory_path() / "chefpop_selection_restart";
  // The directory name is fixed, so leftovers from an interrupted run would start this test with
  // icon 2 already unlocked.
  std::filesystem::remove_all(dir);
  const selection::Member& bowl = RowOf("BowlSelection_CakeMaking");
  {
    // The inner scope ends this world before the second one opens the same directory, so the
    // second can know of the unlock only from what was saved.
    cp::test::TestWorld w(dir);
    Open(w, bowl);
    w->FindPath("Screen")->Call("RewarVideoAdButtonClicked_Icon2");
  }
  cp::test::TestWorld w(dir);
  Open(w, bowl);
  EXPECT_TRUE(Touchable(w, bowl, 2));
  EXPECT_FALSE(Active(w, "Rewards/R2"));
  EXPECT_FALSE(Touchable(w, bowl, 3));
  EXPECT_TRUE(Active(w, "Rewards/R3"));
  EXPECT_FALSE(Active(w, "Next")) << "no previous choice is shown";
  std::filesystem::remove_all(dir);
}

TEST_F(Selection, without_an_ad_nothing_unlocks_except_by_the_ice_cream_switches) {
  {
    cp::test::TestWorld w;
    Open(w, RowOf("BowlSelection_CakeMaking"), /*ads=*/false);
    w->settings().SetInt(keys::UnlockItems, 1);  // honoured only by the ice cream screens
    w->FindPath("Screen")->Call("RewarVideoAdButtonClicked_Icon2");
    EXPECT_TRUE(Active(w, "Rewards/R2"));
    EXPECT_EQ(w->settings().GetInt(keys::CakeMakingBowlUnlocked_RewardIcon2), 0);
  }
  {
    cp::test::TestWorld w;
    Open(w, RowOf("BowlSelection_CakeMaking"));
    // The request is still made and counted, but no reward follows, so the lock must stay.
    FakeAds::pays = false;  // no rewarded ad could be shown
    w->FindPath("Screen")->Call("RewarVideoAdButtonClicked_Icon3");
    EXPECT_EQ(FakeAds::rewardedRequests, 1);
    EXPECT_TRUE(Active(w, "Rewards/R3"));
  }
  // Each switch gets its own world, so one cannot hide the failure of the other. It is written
  // after opening and no frame runs before the click, which shows that the click itself reads it.
  for (const char* key : {keys::UnlockItems, keys::unlockEverything}) {
    cp::test::TestWorld w;
    Open(w, RowOf("FreezerSelection_IceCreamMaking"), /*ads=*/false);
    w->settings().SetInt(key, 1);
    w->FindPath("Screen")->Call("RewarVideoAdButtonClicked_Icon3");
    EXPECT_FALSE(Active(w, "Rewards/R3")) << key;
    EXPECT_EQ(w->settings().GetInt(keys::IceCreamFreezerUnlocked_RewardIcon3), 1) << key;
    EXPECT_EQ(w->FindPath("RFxs/RFx3")->Find<cp::Particles>()->starts, 1) << key;
  }
}

TEST_F(Selection, the_preview_opens_on_the_stored_choice) {
  cp::test::TestWorld w;
  // Written before Open because the screen reads it on opening. This screen stores an index, so 2
  // selects the third entry, bowl_3, for both the back and the front picture.
  w->settings().SetInt(keys::CurrentFreezerSelected_IceCream, 2);
  Open(w, RowOf("FreezerSelection_IceCreamMaking"));
  EXPECT_EQ(w->FindPath("Preview")->Find<cp::SpriteRenderer>()->sprite, "icecream/bowl_3");
  EXPECT_EQ(w->FindPath("PreviewFront")->Find<cp::SpriteRenderer>()->sprite, "icecream/bowl_3");
  // Showing the stored choice does not count as choosing: Next stays hidden until the player picks
  // an icon.
  EXPECT_FALSE(Active(w, "Next"));
  // Leaving the scene deactivates the screen while its preview is taken down too.
  w.Load(R"({"objects":[{"name":"Elsewhere"}]})");
  w.Frame();
  EXPECT_EQ(FaultsOutsideTheStation(w), 0) << w.LastFault();
}

TEST_F(Selection, the_cream_screen_has_a_fourth_icon_and_a_burst_per_icon) {
  cp::test::TestWorld w;
  const selection::Member& cream = RowOf("CreamSelection_CakeMaking");
  Open(w, cream);
  w->FindPath("Screen")->Call("RewarVideoAdButtonClicked_Icon4");
  EXPECT_TRUE(Touchable(w, cream, 4));
  EXPECT_EQ(w->settings().GetInt(keys::CakeCreamUnlocked_RewardIcon4), 1);
  w->FindPath("Screen")->Call("IconzButtonClicked", 4);
  // Icon 4 is stored as index 3.
  EXPECT_EQ(w->settings().GetInt(keys::CurrentSelected_CakeCream), 3);
  // The burst comes from the per-icon list, whose fourth entry is Fx4, and the single Fx that the
  // scene also offers must stay unused.
  EXPECT_EQ(w->FindPath("Fxs/Fx4")->Find<cp::Particles>()->starts, 1);
  EXPECT_EQ(w->FindPath("Fx")->Find<cp::Particles>()->starts, 0);
  EXPECT_EQ(FaultsOutsideTheStation(w), 0) << w.LastFault();
}

TEST_F(Selection, burger_tools_are_repainted_from_the_stored_choice) {
  cp::test::TestWorld w;
  Open(w, RowOf("MeatSelection_BurgerMaking"));
  w->FindPath("Screen")->Call("IconzButtonClicked", 1);
  // The meat stores the number, so patty 1 takes entry 1 of the list.
  EXPECT_EQ(w->FindPath("Patties/P1")->Find<cp::SpriteRenderer>()->sprite, "icecream/bowl_2");
  // The second patty shows the same picture as the first, so the stored value picks one sprite for
  // the whole list and the position in the list plays no part.
  EXPECT_EQ(w->FindPath("Patties/P2")->Find<cp::SpriteRenderer>()->sprite, "icecream/bowl_2");
  cp::test::TestWorld w2;
  Open(w2, RowOf("KnifeSelection_PizzaMakingMode"));
  w2->FindPath("Screen")->Call("IconzButtonClicked", 1);
  // This screen stores an index, so icon 1 is stored as 0 and selects bowl_1, where the meat
  // screen's 1 selected bowl_2. Both the single knife and the knife list are repainted.
  EXPECT_EQ(w2->FindPath("Knife")->Find<cp::SpriteRenderer>()->sprite, "icecream/bowl_1");
  EXPECT_EQ(w2->FindPath("Knives/K1")->Find<cp::SpriteRenderer>()->sprite, "icecream/bowl_1");
}

TEST_F(Selection, a_screen_without_showad_still_hands_over) {
  cp::test::TestWorld w;
  std::string scene = SelectionScene("BowlSelection_CakeMaking", false);
  // Has to match the text in SelectionScene character for character. If it is not found, erase
  // throws out_of_range and the test fails.
  const std::string showAd = R"({"name":"ShowAd","scripts":[{"type":"showAD"}]},)";
  scene.erase(scene.find(showAd), showAd.size());
  w.Load(scene);
  w.Frame();
  w->FindPath("Screen")->Call("NextButtonClicked");
  // Without the singleton the choice event is not logged, but the handover below must happen all
  // the same.
  EXPECT_EQ(Events(w, "CakeMaking_BowlSelected"), 0);
  EXPECT_TRUE(Active(w, "NextMode"));
  EXPECT_FALSE(Active(w, "Screen"));
}

// The ice cream kitchen's tool screens, hidden and shown again: the preview and the icon panel come
// back in as on the first showing instead of staying shrunk away, and Next still takes them off.
TEST_F(Selection, a_preview_screen_shown_again_brings_back_its_picture_and_icons) {
  for (const char* kind : {"Bowl", "Beater", "Freezer"}) {
    SCOPED_TRACE(kind);
    cp::test::TestWorld w;
    // Uses the game's own scene instead of the generated one, because the positions and tweens
    // checked here come from its data.
    w.LoadScene("03_IceCreamMaking");
    const std::string root = std::string("Canvas/") + kind + "Selection";
    cp::Obj screen = w->FindPath(root);
    // Checks the resting state: picture and icon panel at full scale, and the picture at its place
    // on the vertical axis. Scale alone would miss a picture that never moved back in.
    auto shown = [&] {
      return w->FindPath(root + "/MainItem")->LocalScale().x == 1 &&
             w->FindPath(root + "/MainItem")->AnchoredPosition().y == 130 &&
             w->FindPath(root + "/SelectionPopup")->LocalScale().x == 1;
    };
    // The first visit sets the standard, and the later ones catch anything that hiding the screen
    // left behind. Each run gives the tweens time to finish before the next switch.
    for (int visit = 1; visit <= 3; ++visit) {
      screen->SetActive(true);
      w.Run(1);
      EXPECT_TRUE(shown()) << "visit " << visit;
      screen->SetActive(false);
      w.Run(1);
    }
    screen->SetActive(true);
    w.Run(1);
    screen->Call("IconzButtonClicked", 1);
    screen->Call("NextButtonClicked");
    w.Run(0.5);
    // After Next both must have shrunk to nothing, so the repeated visits have not broken the way
    // out either.
    EXPECT_EQ(w->FindPath(root + "/MainItem")->LocalScale().x, 0);
    EXPECT_EQ(w->FindPath(root + "/SelectionPopup")->LocalScale().x, 0);
    EXPECT_EQ(w.Faults(), 0) << w.LastFault();
  }
}

// --- RewardedVideo ---

std::string LockScene(bool ads = true) {
  // The lock's CurrentItemName doubles as its settings key, which is why the tests read and write
  // "Lock_3" directly.
  return std::string(R"({"objects":[)") + (ads ? R"({"name":"Ads","scripts":[{"type":"FakeAds"}]},)" : "") +
         R"({"name":"Item","touch":{}},{"name":"Fx","particles":{}},{"name":"Lock","children":[{"name":"Video"}],)"
         R"("scripts":[{"type":"RewardedVideo","fields":{"CurrentItem":"Item","RewardedVideoButton":"Lock/Video",)"
         R"("Particles":"Fx","id":3,"CurrentItemName":"Lock_3"}}]}]})";
}

TEST(RewardedVideoLock, only_the_value_2_counts_as_unlocked) {
  // A stored 1 still means locked here, unlike the selection screens, where 1 is the unlocked
  // value. The setting is written before loading so that the lock finds it when it starts.
  for (auto [stored, unlocked] : {std::pair{0, false}, {1, false}, {2, true}}) {
    cp::test::TestWorld w;
    w->settings().SetInt("Lock_3", stored);
    w.Load(LockScene());
    w.Frame();
    EXPECT_EQ(w->FindPath("Item")->Need<cp::TouchArea>().enabled, unlocked) << stored;
    EXPECT_EQ(w->FindPath("Lock/Video")->IsActive(), !unlocked) << stored;
  }
}

TEST(RewardedVideoLock, a_reward_unlocks_the_item_and_hides_the_lock) {
  // This test does not use the Selection fixture, so it has to reset the static ad state itself.
  FakeAds::Reset();
  cp::test::TestWorld w;
  w.Load(LockScene());
  w.Frame();
  w->FindPath("Lock")->Call("SetReward_ID");
  w->FindPath("Lock")->Call("RewardedVideoAdButtonClicked");
  EXPECT_TRUE(w->FindPath("Item")->Need<cp::TouchArea>().enabled);
  // The whole lock object goes, not just its video button.
  EXPECT_FALSE(w->FindPath("Lock")->IsActive());
  EXPECT_EQ(w->FindPath("Fx")->Find<cp::Particles>()->starts, 1);
  EXPECT_EQ(w->settings().GetInt("Lock_3"), 2);
  bool logged = false;
  for (auto& l : w->trace().Lines()) logged |= l.value("text", "") == "CurrentItemName : Lock_3";
  EXPECT_TRUE(logged);
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

}  // namespace

namespace {

// Each screen's row takes the stored keys of its own class, and its choice field is readable by
// name on some class (as `expect value` reads it).
TEST(SelectionTable, each_row_names_its_own_keys_and_a_bound_choice_field) {
  // Writes a marker number through each row's choice pointer and looks for its text among the
  // class fields of every script, because the field may be bound on a class other than the screen.
  // The field is set back to 0 afterwards, as it is class-wide and would carry the marker into
  // later tests.
  for (const auto& [script, row] : Screens()) {
    SCOPED_TRACE(script);
    EXPECT_EQ(row->keys->screen, script);
    *row->choice = 7654321;
    bool bound = false;
    for (const cp::ScriptClass* c : cp::ScriptRegistry::Get().All())
      for (const auto& [name, field] : c->classFields) bound |= field.show() == "7654321";
    *row->choice = 0;
    EXPECT_TRUE(bound);
  }
}

}  // namespace
