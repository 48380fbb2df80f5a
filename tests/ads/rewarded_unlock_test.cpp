// A reward-locked icon of a tool selection screen unlocked through the real ad manager.
#include <gtest/gtest.h>

#include "ads_fixture.h"

namespace {

using cp::ads::AdFormat;
using cp::ads::Behaviour;

// `MainItems` has three icons but `RewardIconz_Objs` only two locks, since Icon1 is free from the
// start. The lists are therefore shifted by one: Reward2, at index 0, belongs to Icon2, at index
// 1.
const char* kScreen =
    R"({"name":"Screen","scripts":[{"type":"BowlSelection_CakeMaking","fields":{)"
    R"("MainItems":["Screen/Icon1","Screen/Icon2","Screen/Icon3"],)"
    R"("RewardIconz_Objs":["Screen/Reward2","Screen/Reward3"],"RewardSound":"Screen/RewardSound"}}],)"
    R"("children":[{"name":"Icon1","sprite":{"id":"ui/star"},"touch":{}},)"
    R"({"name":"Icon2","sprite":{"id":"ui/star"},"touch":{"enabled":false}},)"
    R"({"name":"Icon3","sprite":{"id":"ui/star"},"touch":{"enabled":false}},)"
    R"({"name":"Reward2","sprite":{"id":"ui/lock"}},{"name":"Reward3","sprite":{"id":"ui/lock"}},)"
    R"({"name":"RewardSound","audio":{"clip":"click"}}]})";

// Needs both halves of an unlock: the lock object hidden and the icon's touch area enabled. Valid
// for icons 2 and 3 only, as there is no Reward1 to look up.
bool Unlocked(cp::test::AdsWorld& a, int icon) {
  std::string n = std::to_string(icon);
  return !a.w->FindAny("Reward" + n)->IsActive() && a.w->FindAny("Icon" + n)->Find<cp::TouchArea>()->enabled;
}

TEST(RewardedUnlock, a_selection_icon_unlocks_on_a_video_or_after_a_rewarded_interstitial) {
  {
    cp::test::AdsWorld a([](auto&) {}, kScreen);
    a.w.Run(2);
    a.w->FindAny("Screen")->Call("RewarVideoAdButtonClicked_Icon2");
    a.w.Run(0.1);
    EXPECT_TRUE(Unlocked(a, 2)) << "the video pays as it opens";
    EXPECT_FALSE(Unlocked(a, 3));
  }
  {
    // With no fill for the rewarded format a video never loads, which forces the path through the
    // other kind of ad.
    cp::test::AdsWorld a([](auto& s) { s.ads().SetBehaviour(AdFormat::Rewarded, Behaviour::NoFill); },
                         kScreen);
    a.w.Run(2);
    cp::Obj screen = a.w->FindAny("Screen");
    screen->Call("RewarVideoAdButtonClicked_Icon3");
    a.w.Run(0.5);
    EXPECT_FALSE(Unlocked(a, 3)) << "no video: nothing shown, still locked";
    // The first press used up the video's turn, so this second one asks for the rewarded
    // interstitial.
    screen->Call("RewarVideoAdButtonClicked_Icon3");
    a.w.Run(0.5);
    EXPECT_EQ(a.SdkCount("show", "rewardedinterstitial"), 1);
    EXPECT_FALSE(Unlocked(a, 3)) << "a rewarded interstitial pays when dismissed";
    // Closing the ad is the step that pays, so the lock is checked on both sides of it.
    a.sdks().ads().CloseFullScreen();
    a.w.Run(0.1);
    EXPECT_TRUE(Unlocked(a, 3));
    EXPECT_EQ(a.w.Faults(), 0) << a.w.LastFault();
  }
}

}  // namespace
