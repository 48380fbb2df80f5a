/*
 * Checks what the game remembers: stored settings with their default values and key names, the
 * keys written by unlocking everything, and class-wide blackboard fields. A world given a data
 * folder keeps its settings there, so a second world on the same folder stands for a later run.
 * Blackboard fields belong to their class and not to a scene, so they outlast scene loads until
 * something resets them. Tests reach them directly or by name through the script registry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ads/facade/preference_manager.h"
#include "kitchens/icecream/icecream_making_mode.h"
#include "shell/state/blackboards.h"
#include "shell/state/keys.h"
#include "support/test_world.h"

namespace {

namespace fs = std::filesystem;

// A fresh data folder of its own, removed afterwards.
struct TempDataDir {
  fs::path path;
  TempDataDir() {
    // mkdtemp replaces the six X characters in place, so it needs a writable string and not a
    // literal.
    std::string templ = (fs::temp_directory_path() / "chefpop-state-XXXXXX").string();
    path = mkdtemp(templ.data());
  }
  ~TempDataDir() {
    std::error_code ec;
    // With an error code, a failed removal is reported through `ec` and not thrown; an exception
    // leaving a destructor would end the program.
    fs::remove_all(path, ec);
  }
};

// Every key of the stored-settings table except those built from object names.
std::vector<std::string> TableKeys() {
  std::vector<std::string> all = {keys::RemoveAds,
                                  keys::removeads,
                                  keys::unlockEverything,
                                  keys::UnlockItems,
                                  keys::IceCreamToppings_unlock,
                                  keys::SoundOn,
                                  keys::MusicOn,
                                  keys::Vibrate,
                                  keys::IsStart,
                                  keys::GameSounds,
                                  keys::GotoLvl,
                                  keys::CakeMakingButton,
                                  keys::UnlockPanCakeMode};
  for (const keys::ToolScreenKeys& s : keys::ToolScreens)
    for (const char* k : {s.icon2, s.icon3, s.icon4, s.choice})
      if (k) all.push_back(k);
  for (const char* k : keys::UnlockEverythingKeys) all.push_back(k);
  return all;
}

// The keys written, in order, since the trace began.
std::vector<std::string> WrittenKeys(cp::World& w) {
  std::vector<std::string> out;
  // Other kinds of trace line are left out. A key written twice appears twice, so comparing the
  // result with a list also catches repeated writes.
  for (auto& l : w.trace().Lines())
    if (l.value("type", "") == "setting") out.push_back(l.value("key", ""));
  return out;
}

TEST(StoredState, a_fresh_install_reads_0_for_every_key_and_has_ads_on) {
  // Declared before the world, so the world is destroyed first and the folder is removed only
  // after that.
  TempDataDir dir;
  cp::test::TestWorld w(dir.path);
  // Makes sure the world really uses the data folder, so that the zeros below come from persistent
  // settings with nothing stored yet.
  ASSERT_TRUE(w->settings().IsPersistent());
  for (const std::string& key : TableKeys()) EXPECT_EQ(w->settings().GetInt(key), 0) << key;
  EXPECT_EQ(w->settings().GetInt(keys::ItemUnlock("Fruit_Strawberry")), 0);
  EXPECT_EQ(w->settings().GetInt(keys::RewardedLock("LockButton", 3)), 0);
  EXPECT_TRUE(PreferenceManager::GetAdsStatus(w->settings()));
}

// The value is stored as given, so 5 reads back as 5 and -1 as -1; ads are on only for exactly 0.
// Reading by the literal name also pins the spelling of the key.
TEST(StoredState, any_non_zero_RemoveAds_switches_ads_off) {
  const std::pair<int, bool> cases[] = {{0, true}, {1, false}, {5, false}, {-1, false}};
  for (auto [stored, adsOn] : cases) {
    cp::test::TestWorld w;
    PreferenceManager::SetAdsStatus(w->settings(), stored);
    EXPECT_EQ(w->settings().GetInt("RemoveAds"), stored);
    EXPECT_EQ(PreferenceManager::GetAdsStatus(w->settings()), adsOn) << "RemoveAds = " << stored;
  }
}

// The id is joined to the name with an underscore and without padding, so "Bowl" and 12 give
// "Bowl_12". An item key is the object name unchanged.
TEST(StoredState, run_time_keys_are_the_object_name_and_the_name_with_the_button_id) {
  EXPECT_EQ(keys::ItemUnlock("Cone_3"), "Cone_3");
  EXPECT_EQ(keys::RewardedLock("Bowl", 2), "Bowl_2");
  EXPECT_EQ(keys::RewardedLock("Bowl", 12), "Bowl_12");
}

TEST(StoredState, unlock_everything_writes_its_eighteen_keys_in_order_and_no_cake_burger_or_pizza_tool) {
  // The folder outlives both worlds below. The inner block ends the first world before the second
  // one opens the same folder, as a restart of the game would.
  TempDataDir dir;
  {
    cp::test::TestWorld w(dir.path);
    // Called by name, as the scene control bound to it does; no frame runs, so the kitchen's own
    // start-up stays out of the way.
    w->Create("IceCream_MakingMode")->AddScript<IceCream_MakingMode>();
    w->FindAny("IceCream_MakingMode")->Call("UnlockEverything");
    // The names are spelled out instead of taken from the key constants, so changing a constant
    // fails here. Order counts as well: for PanCakeBowl, icon 3 comes before icon 2.
    const std::vector<std::string> expected = {
        "unlockEverything",
        "IceCreamToppings_unlock",
        "UnlockItems",
        "RemoveAds",
        "IceCreamBeaterUnlocked_RewardIcon2",
        "IceCreamBeaterUnlocked_RewardIcon3",
        "IceCreamFreezerUnlocked_RewardIcon2",
        "IceCreamFreezerUnlocked_RewardIcon3",
        "RewardComplete_UnlockPanCakeMode",
        "IceCreamBowlUnlocked_RewardIcon2",
        "IceCreamBowlUnlocked_RewardIcon3",
        "PanCakeBowlUnlocked_RewardIcon3",
        "PanCakeBowlUnlocked_RewardIcon2",
        "PanCakeMixerUnlocked_RewardIcon2",
        "PanCakeMixerUnlocked_RewardIcon3",
        "PanCakeOvenUnlocked_RewardIcon2",
        "PanCakeStoveUnlocked_RewardIcon2",
        "PanCakeStoveUnlocked_RewardIcon3",
    };
    EXPECT_EQ(WrittenKeys(*w), expected);
    EXPECT_EQ(w.Faults(), 0) << w.LastFault();
  }
  // What screens opened later, in a later run, read.
  cp::test::TestWorld later(dir.path);
  for (const keys::ToolScreenKeys& s : keys::ToolScreens) {
    // Only screens whose name ends in _IceCreamMaking expect 1 for their two reward icons; the
    // others expect 0. The choice key must stay 0 on each screen, since unlocking does not choose
    // a tool.
    bool iceCream = std::string(s.screen).ends_with("_IceCreamMaking");
    int want = iceCream ? 1 : 0;
    EXPECT_EQ(later->settings().GetInt(s.icon2), want) << s.screen;
    EXPECT_EQ(later->settings().GetInt(s.icon3), want) << s.screen;
    EXPECT_EQ(later->settings().GetInt(s.choice), 0) << s.screen;
  }
  // RemoveAds is among the keys written in the first run, so the later run starts with ads off.
  EXPECT_FALSE(PreferenceManager::GetAdsStatus(later->settings()));
  // The cake bowl screen opened afterwards still shows both reward badges.
  later.LoadScene("shared_selection");
  later.Run(0.2);
  EXPECT_TRUE(later->FindPath("Canvas/BowlScreen/Reward2")->IsActive());
  EXPECT_TRUE(later->FindPath("Canvas/BowlScreen/Reward3")->IsActive());
}

// Class-wide fields as the scripts and action scripts see them by name.
std::string ClassField(const char* cls, const char* field) {
  const cp::ScriptClass* c = cp::ScriptRegistry::Get().Find(cls);
  // An unknown class or field gives a text that matches no expected value, so a misspelled name
  // fails the comparison with a readable message.
  if (!c) return "no class";
  auto it = c->classFields.find(field);
  return it == c->classFields.end() ? "no field" : it->second.show();
}

TEST(StoredState, blackboards_start_with_choices_at_1_and_every_flag_and_price_at_0) {
  cp::ClassWideState::ResetAll();
  // Values are changed on purpose before the second reset; otherwise a reset that did nothing
  // could pass. For example, the price of 40 must read "0" again and the fruit choice of 4 must
  // read "1".
  GameManager_CakeMaking::Item_3_Dragged = true;
  GameManager::TotalIngreidentsPrice = 40;
  GameManager_IceCreamMaking::FruitSelected_IceCreamMakng = 4;
  cp::ClassWideState::ResetAll();
  struct Case {
    const char* field;
    const char* initial;
  };
  // Expected values are text because ClassField returns what the field's show() prints.
  const Case common[] = {
      {"isMute", "false"},
      {"BackgroundNumber", "1"},
      {"Item_1_Dragged", "false"},
      {"Item_16_Dragged", "false"},
      {"Item_11And12_Dragged", "false"},
      {"FruitSelected_IceCreamMakng", "1"},
      {"CurrentConeSelected", "1"},
      {"FlavourCreamSelected", "1"},
      {"Flavour_CreamSelected", "false"},
      {"CurrentChocolate_Decoration", "1"},
      {"CurrentSprinkle_Decoration", "1"},
      {"CurrentCandies_Decoration", "1"},
      {"CurrentFruit_Decoration", "1"},
      {"ChocolateIconClicked", "false"},
      {"SprinklesIconClicked", "false"},
      {"ItemsWeightCalculated", "false"},
      {"CurrentItemWeight", "0"},
      {"TotalIngreidentsPrice", "0"},
      {"CashPaidByCustomer", "0"},
      {"CashChangeToCustomer", "0"},
  };
  for (const char* cls : {"GameManager", "GameManager_CakeMaking", "GameManager_IceCreamMaking"})
    for (const Case& c : common) EXPECT_EQ(ClassField(cls, c.field), c.initial) << cls << "." << c.field;
  // These two fields are looked up on the cake class alone, so they stand outside the shared list.
  EXPECT_EQ(ClassField("GameManager_CakeMaking", "FruitCutting_IceCreamMakng"), "1");
  EXPECT_EQ(ClassField("GameManager_CakeMaking", "Knife_FruitCutting_Dragged"), "false");
}

TEST(StoredState, a_kitchen_entered_again_starts_with_its_five_drop_flags_cleared) {
  struct Case {
    const char* scene;
    // Turns a number from 1 to 5 into a reference to that kitchen's drop flag, so the test can
    // both set and read the flag through it.
    std::function<cp::ClassWide<bool>&(int)> flag;
    const char* startEvent;  // logged by the controller on each entry, or nullptr
  };
  const Case cases[] = {
      {"04_CakeMakingMode", &GameManager_CakeMaking::ItemDragged, "Cake Making Scene Start"},
      {"03_IceCreamMaking", &GameManager_IceCreamMaking::ItemDragged, nullptr}};
  for (const Case& c : cases) {
    cp::test::TestWorld w;
    w.LoadScene(c.scene);
    w.Frame();
    c.flag(1) = true;  // the first ingredient went into the bowl, then the player left
    // Passing through an empty scene makes the next load a new entry into the kitchen.
    w.Load(R"({"scene":"Elsewhere","objects":[]})");
    w.Frame();
    // All five flags are raised while the player is elsewhere, so they can read false afterwards
    // only if entering the kitchen clears them.
    for (int n = 1; n <= 5; ++n) c.flag(n) = true;
    w.LoadScene(c.scene);
    w.Frame();
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(c.flag(n)) << c.scene << " Item_" << n << "_Dragged";
    if (c.startEvent) {
      // One start event for each of the two entries shows that the controller started again the
      // second time. The ice cream row names no event and skips this check.
      EXPECT_EQ(w->trace().EventCount(c.startEvent), 2) << c.scene;
    }
    EXPECT_EQ(w.Faults(), 0) << c.scene << ": " << w.LastFault();
  }
}

TEST(StoredState, blackboards_keep_their_values_across_scene_loads_and_Instance_makes_one_object) {
  cp::test::TestWorld w;
  w.Load(R"({"scene":"First","objects":[]})");
  GameManager_IceCreamMaking& first = GameManager_IceCreamMaking::Instance(*w);
  EXPECT_EQ(&GameManager_IceCreamMaking::Instance(*w), &first);
  // Mutes through the object, but the result is read from the static field of the ice cream class;
  // the cake class must stay unmuted.
  first.muteSounds();
  GameManager_IceCreamMaking::Item_2_Dragged = true;
  w.Load(R"({"scene":"Second","objects":[]})");
  w.Frame();
  EXPECT_TRUE(GameManager_IceCreamMaking::isMute);
  EXPECT_TRUE(GameManager_IceCreamMaking::Item_2_Dragged);
  EXPECT_FALSE(GameManager_CakeMaking::isMute) << "each blackboard has its own fields";
  // The reference was taken before the second load, so getting the same address back means that
  // the object was carried over and not made again.
  EXPECT_EQ(&GameManager_IceCreamMaking::Instance(*w), &first);
}

}  // namespace
