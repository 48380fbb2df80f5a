// Taps that land while a screen of the ice cream kitchen is still animating away: the tool
// selection screens' hand-over and the topping popups' closing.
#include <string>
#include <utility>

#include "icecream/kitchen_fixture.h"
#include "platform/settings.h"
#include "shell/state/blackboards.h"

namespace {

using icecream_test::Kitchen;
using icecream_test::KitchenTestAds;

struct ToolScreen {
  const char* root;
  const char* event;
  const char* choiceKey;
  const char* icon2Key;
};
const ToolScreen kToolScreens[] = {
    {"Canvas/BowlSelection", "IceCreamMaking_BowlSelection", "CurrentBowlSelected_IceCream",
     "IceCreamBowlUnlocked_RewardIcon2"},
    {"Canvas/BeaterSelection", "IceCreamMaking_BeaterSelection", "CurrentBeaterSelected_IceCream",
     "IceCreamBeaterUnlocked_RewardIcon2"},
    {"Canvas/FreezerSelection", "IceCreamMaking_FreezerSelection", "CurrentFreezerSelected_IceCream",
     "IceCreamFreezerUnlocked_RewardIcon2"},
};

// Icon 1, Next, then icon 2 and Next again while the screen is handing over: the second pair
// changes nothing and asks for nothing; shown again, the screen takes touches as before.
TEST_F(Kitchen, a_tool_screen_handing_over_takes_no_more_choices_or_nexts) {
  for (const ToolScreen& s : kToolScreens) {
    SCOPED_TRACE(s.root);
    cp::test::TestWorld fresh;
    std::swap(w, fresh);
    Open(true);
    w->settings().SetInt(s.icon2Key, 1);
    const std::string root = s.root;
    At(root)->SetActive(true);
    w.Run(0.7);
    Tap(root + "/SelectionPopup/Icon1");
    Tap(root + "/NextButton");
    const int interstitials = KitchenTestAds::interstitials;
    Tap(root + "/SelectionPopup/Icon2");
    EXPECT_FALSE(Active(root + "/NextButton")) << "a tap during the hand-over brought Next back";
    Tap(root + "/NextButton");
    EXPECT_EQ(Events(s.event), 1);
    EXPECT_EQ(Events("interstitial_Ad_is_Called"), 1);
    EXPECT_EQ(KitchenTestAds::interstitials, interstitials);
    EXPECT_EQ(w->settings().GetInt(s.choiceKey), 0);
    w.Run(0.5);
    EXPECT_FALSE(Active(root));

    At(root)->SetActive(true);
    w.Run(0.7);
    Tap(root + "/SelectionPopup/Icon2");
    EXPECT_EQ(w->settings().GetInt(s.choiceKey), 1);
    EXPECT_TRUE(Active(root + "/NextButton"));
    EXPECT_EQ(w.Faults(), 0) << w.LastFault();
  }
}

// A category tapped again early and late in its popup's closing: the popup opens again and
// stays open, and closing it then gives all four categories back.
TEST_F(Kitchen, a_topping_popup_reopened_while_closing_opens) {
  const std::string bar = "DecorationMode/CategoryBar/";
  const char* categories[] = {"ChocolateCategory", "SprinklesCategory", "FruitCategory", "CandiesCategory"};
  const std::string popup = "DecorationMode/ToppingArea/SprinklesPopup";
  for (double wait : {0.0, 0.2}) {
    SCOPED_TRACE(wait);
    cp::test::TestWorld fresh;
    std::swap(w, fresh);
    Open(false);
    GameManager_IceCreamMaking::CurrentConeSelected = 1;
    GameManager_IceCreamMaking::FruitSelected_IceCreamMakng = 1;
    At("FruitCuttingMode")->SetActive(false);
    At("DecorationMode")->SetActive(true);
    w.Run(0.5);
    Tap(bar + categories[1]);
    w.Run(0.5);
    Tap(popup + "/ShopBG/CrossButton");
    w.Run(wait);
    Tap(bar + categories[1]);
    w.Run(1);
    EXPECT_TRUE(Active(popup));
    EXPECT_NEAR(At(popup + "/ShopBG")->LocalScale().x, 1, 1e-4);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Touchable(bar + categories[k]), k == 1) << categories[k];

    Tap(popup + "/ShopBG/CrossButton");
    w.Run(0.5);
    EXPECT_FALSE(Active(popup));
    for (const char* c : categories) EXPECT_TRUE(Touchable(bar + c)) << c;
    EXPECT_EQ(w.Faults(), 0) << w.LastFault();
  }
}

}  // namespace
