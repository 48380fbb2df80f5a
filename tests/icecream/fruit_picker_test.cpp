/*
 * Checks the fruit picker of the mixing screen in the real kitchen scene: which stored keys or ads
 * free a locked fruit, and what a choice changes. Each test skips the cutting screen, opens the
 * picker through the bowl's message and presses fruit buttons by message. A choice is then read
 * back from the class-wide fruit number, the settings and the sprites.
 */
#include <string>

#include "icecream/kitchen_fixture.h"
#include "platform/settings.h"
#include "shell/state/blackboards.h"

namespace {

using icecream_test::Kitchen;
using icecream_test::KitchenTestAds;

const std::string kPicker = "MixingMode/FruitPicker";
const std::string kPanel = kPicker + "/Panel";
const std::string kBanana = kPanel + "/IceCreamFruit_banana";  // fruit 3

class FruitPicker : public Kitchen {
 protected:
  // Reloads the kitchen, swaps the cutting screen for the mixing one by hand and runs 0.6 seconds
  // for the picker to open. Settings survive the reload, which is how a second visit is played.
  void OpenPicker(bool ads) {
    Open(ads);
    At("FruitCuttingMode")->SetActive(false);
    At("MixingMode")->SetActive(true);
    w.Frame();
    Call("MixingMode", "FruitBowl_ButtonClicked");
    w.Run(0.6);
  }
  int Fruit() { return GameManager_IceCreamMaking::FruitSelected_IceCreamMakng; }
};

// `freeAtStart` describes the button before it is pressed and `chosen` the result, so a locked
// fruit that an ad frees has false and then true.
struct LockCase {
  const char* name;
  const char* storedKey;  // set to 1 before the scene loads, or nullptr
  bool ads;               // the showAD singleton (and an ad handler) exist
  bool freeAtStart;       // the button presses the selection directly and hides its lock
  bool chosen;            // pressing it chooses the fruit
  int interstitials;
};

TEST_F(FruitPicker, lock_rules_of_a_fruit_button) {
  const LockCase cases[] = {
      {"locked, no showAD", nullptr, false, false, false, 0},
      {"locked, showAD", nullptr, true, false, true, 1},
      {"own key", "IceCreamFruit_banana", false, true, true, 0},
      {"UnlockItems", "UnlockItems", false, true, true, 0},
      {"unlockEverything", "unlockEverything", false, true, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one world and a choice stores the fruit's key, so the three keys are cleared
    // before each case sets its own.
    w->settings().SetInt("IceCreamFruit_banana", 0);
    w->settings().SetInt("UnlockItems", 0);
    w->settings().SetInt("unlockEverything", 0);
    if (c.storedKey) w->settings().SetInt(c.storedKey, 1);
    OpenPicker(c.ads);
    cp::Obj button = At(kBanana);
    EXPECT_EQ(button->Need<cp::TouchButton>().pressMessage,
              c.freeAtStart ? "RewarVideoAdButtonClicked_FruitSelection" : "ItemSelected");
    EXPECT_EQ(At(kBanana + "/Lock")->IsActive(), !c.freeAtStart);
    // Sends the message the button currently holds, so a locked and a free button each take their
    // own route.
    button->Call(button->Need<cp::TouchButton>().pressMessage);
    // Without a way to unlock it, pressing banana leaves the selection at fruit 1.
    EXPECT_EQ(Fruit(), c.chosen ? 3 : 1);
    EXPECT_EQ(w->settings().GetInt("IceCreamFruit_banana"), c.chosen ? 1 : 0);
    EXPECT_EQ(At(kBanana + "/Lock")->IsActive(), !c.chosen);
    // Read before the picker is opened again, because Open sets the counter back to zero.
    EXPECT_EQ(KitchenTestAds::interstitials, c.interstitials);
    if (c.chosen) {
      EXPECT_EQ(At(kBanana)->Need<cp::SpriteRenderer>().sprite, "icecream/icon_frame_selected");
      EXPECT_EQ(At("MixingMode/MainBowl/Ingredients/FruitLayer")->Need<cp::SpriteRenderer>().sprite,
                "icecream/banana_slice");
    }
    // The next visit of the kitchen: a fruit chosen once stays free, one never chosen stays locked.
    OpenPicker(c.ads);
    EXPECT_EQ(At(kBanana)->Need<cp::TouchButton>().pressMessage,
              c.chosen ? "RewarVideoAdButtonClicked_FruitSelection" : "ItemSelected");
    EXPECT_EQ(At(kBanana + "/Lock")->IsActive(), !c.chosen);
  }
}

// Banana is chosen first and orange second: the number becomes 4, banana's frame returns to the
// plain one, and only the orange is laid in the dish.
TEST_F(FruitPicker, the_last_choice_counts_and_closing_hides_the_cross_until_the_next_choice) {
  w->settings().SetInt("UnlockItems", 1);
  OpenPicker(false);
  Call(kBanana, "RewarVideoAdButtonClicked_FruitSelection");
  Call(kPanel + "/IceCreamFruit_orange", "RewarVideoAdButtonClicked_FruitSelection");
  EXPECT_EQ(Fruit(), 4);
  EXPECT_EQ(At(kBanana)->Need<cp::SpriteRenderer>().sprite, "icecream/icon_frame");
  Call(kPicker, "CrossButton_FruitPopupClicked");
  EXPECT_FALSE(Active(kPanel + "/CrossButton"));
  EXPECT_TRUE(At("MixingMode/Slot_Fruit/FruitDish/Single_orange")->IsActive());
  EXPECT_FALSE(At("MixingMode/Slot_Fruit/FruitDish/Single_banana")->IsActive());
  // the basket opens the picker once per visit
  EXPECT_FALSE(At("MixingMode/FruitBasket")->Need<cp::TouchButton>().enabled);
  // The cross disappears with the closing call, but the picker itself is checked only after half a
  // second, which leaves time for its closing movement.
  w.Run(0.5);
  EXPECT_FALSE(Active(kPicker));
  EXPECT_TRUE(Active("MixingMode/Slot_Fruit/FruitDish/Single_orange"));
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

}  // namespace
