/*
 * Checks the ad facade with a recording double in place of a real ad implementation. `AdsGame`
 * loads a first scene with the handler, its loading overlay and the showAD singleton; tests then
 * call the facade and compare the recorded names and game times. An interstitial request passes
 * through the overlay, which shows the ad, runs the caller's continuation and hides itself, while
 * rewarded requests take turns between two kinds of ad. The record is static and so shared by all
 * worlds, so tests clear it before the step they measure.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ads/facade/ads_handler.h"
#include "ads/facade/loading_ads.h"
#include "ads/facade/show_ad.h"
#include "platform/object.h"
#include "support/test_world.h"

namespace {

// A test double of the ad implementation: records every slot called, with the game time, and
// pays out a rewarded request only for the kinds set as loaded.
class FacadeTestAds : public AdsHandler {
 public:
  // Static, so entries outlive the world that made them; `AdsGame` empties the list before loading
  // its scene.
  static inline std::vector<std::pair<std::string, double>> calls;
  bool videoLoaded = false, rewardedInterstitialLoaded = false;

  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (auto& c : calls) out.push_back(c.first);
    return out;
  }
  // Gives the time of the first call with that name, or -1 if there was none, which no closeness
  // check against a start time would accept.
  double TimeOf(const std::string& name) const {
    for (auto& c : calls)
      if (c.first == name) return c.second;
    return -1;
  }

  // The comma operator records the query first and then yields the answer, here and in the other
  // readiness checks.
  bool IsInterstitialAdReady() override { return Record("IsInterstitialAdReady"), false; }
  void ShowInterstitialAd() override { Record("ShowInterstitialAd"); }
  void LoadInterstitialAd() override { Record("LoadInterstitialAd"); }
  bool IsSmallFirstBannerReady() override { return Record("IsSmallFirstBannerReady"), false; }
  void Load_SmallBanner1() override { Record("Load_SmallBanner1"); }
  void Show_SmallBanner1() override { Record("Show_SmallBanner1"); }
  void Hide_SmallBanner1Event() override { Record("Hide_SmallBanner1Event"); }
  bool IsSecondBannerReady() override { return Record("IsSecondBannerReady"), false; }
  void Load_SmallBanner2() override { Record("Load_SmallBanner2"); }
  void Show_SmallBanner2() override { Record("Show_SmallBanner2"); }
  void Hide_SmallBanner2Event() override { Record("Hide_SmallBanner2Event"); }
  bool IsMediumBannerReady() override { return Record("IsMediumBannerReady"), false; }
  void LoadMediumBanner() override { Record("LoadMediumBanner"); }
  // The position goes into the recorded name, so a comparison of names also checks the argument.
  void ShowMediumBanner(AdPosition pos) override {
    Record(pos == AdPosition::BottomRight ? "ShowMediumBanner(BottomRight)" : "ShowMediumBanner(other)");
  }
  void HideMediumBannerEvent() override { Record("HideMediumBannerEvent"); }
  bool IsRewardedAdReady() override { return Record("IsRewardedAdReady"), videoLoaded; }
  void LoadRewardedVideo() override { Record("LoadRewardedVideo"); }
  // The request is recorded even when nothing is loaded, so tests can tell "asked but not paid"
  // from "never asked". An empty delegate is skipped.
  void ShowRewardedVideo(RewardUserDelegate d) override {
    Record("ShowRewardedVideo");
    if (videoLoaded && d) d();
  }
  void LoadRewardedInterstitial() override { Record("LoadRewardedInterstitial"); }
  void ShowRewardedInterstitialAd(RewardUserDelegate d) override {
    Record("ShowRewardedInterstitialAd");
    if (rewardedInterstitialLoaded && d) d();
  }
  bool IsRewardedInterstitialAdReady() override {
    return Record("IsRewardedInterstitialAdReady"), rewardedInterstitialLoaded;
  }

 private:
  void Record(const std::string& name) { calls.emplace_back(name, world().Time()); }
};
// Lets the scene JSON below name this class as a script type.
CP_SCRIPT(FacadeTestAds);

// The first scene of a game with ads: the handler, its loading overlay and the showAD singleton.
constexpr const char* kAdsScene = R"({"scene":"AdsFirst","objects":[
  {"name":"Ads","keep":true,"scripts":[{"type":"FacadeTestAds","fields":{"Loading":"Loading"}}]},
  {"name":"Loading","keep":true,"active":false,"scripts":[{"type":"LoadingAds","fields":{"handler":"Ads"}}]},
  {"name":"showAD","scripts":[{"type":"showAD","fields":{"reward":"Reward"}}]},
  {"name":"Reward","keep":true,"active":false}]})";

// `ads` is borrowed from the world `w` and is good only while `w` lives. The handler's object is
// marked "keep", so the pointer stays usable after a test loads a later scene.
struct AdsGame {
  cp::test::TestWorld w;
  FacadeTestAds* ads = nullptr;
  AdsGame() {
    // Must come before the load: the scripts' own start-up calls in the frame below are what some
    // tests read from the list.
    FacadeTestAds::calls.clear();
    w.Load(kAdsScene);
    w.Frame();
    ads = w->FindScript<FacadeTestAds>();
  }
};

TEST(AdFacade, rewarded_requests_alternate_on_every_call_and_pay_only_when_an_ad_shows) {
  AdsGame g;
  ASSERT_TRUE(g.ads);
  FacadeTestAds::calls.clear();
  int rewards = 0;
  auto reward = [&] { ++rewards; };
  // `a` holds whose turn it is: 0 asks for the video, 1 for the rewarded interstitial. The three
  // calls here take it 0 to 1, 1 to 0 and 0 to 1, whether or not an ad paid.
  g.ads->ShowRewardedAdsBoth(reward);  // nothing loaded: no ad, no reward, but the turn moves on
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(g.ads->a, 1);
  g.ads->rewardedInterstitialLoaded = true;
  g.ads->ShowRewardedAdsBoth(reward);
  EXPECT_EQ(rewards, 1);
  g.ads->videoLoaded = true;
  g.ads->ShowRewardedAdsBoth(reward);
  EXPECT_EQ(rewards, 2);
  EXPECT_EQ(g.ads->Names(), (std::vector<std::string>{"ShowRewardedVideo", "ShowRewardedInterstitialAd",
                                                      "ShowRewardedVideo"}));
  g.ads->a = 2;  // neither kind: nothing is asked for and the turn stays
  g.ads->ShowRewardedAdsBoth(reward);
  EXPECT_EQ(g.ads->a, 2);
  EXPECT_EQ(FacadeTestAds::calls.size(), 3u);

  // Back to the video's turn with `videoLoaded` still true, so the request pays and the handler's
  // own reward line ends the trace.
  g.ads->a = 0;
  g.ads->ShowRewardVideo();
  EXPECT_EQ(g.w->trace().Lines().back().value("text", ""), "RewardGiven");
}

TEST(AdFacade, loading_overlay_runs_the_continuation_after_0_3_s_and_hides_with_it_or_0_1_s_later) {
  struct Case {
    bool timeScaled;
    double hiddenAt;
  };
  // The overlay shows the ad at 0.2 s and runs the continuation at 0.3 s. With `timeScaled` it
  // hides at that same moment, otherwise at 0.4 s.
  for (const Case c : {Case{true, 0.3}, Case{false, 0.4}}) {
    AdsGame g;
    FacadeTestAds::calls.clear();
    cp::Obj overlay = g.w->FindAny("Loading");
    // -1 marks what has not happened yet, and the frame loop below stops once `hidden` is set.
    double start = g.w->Time(), continued = -1, hidden = -1;
    int runs = 0;
    g.ads->ShowInt(
        [&] {
          ++runs;
          continued = g.w->Time();
        },
        c.timeScaled);
    EXPECT_TRUE(overlay->IsActive());
    for (int f = 0; f < 60 && hidden < 0; ++f) {
      g.w.Frame();
      if (!overlay->IsActive()) hidden = g.w->Time();
    }
    const double frame = 1.0 / 60;
    // Steps land on whole frames, hence the slack. 2.5 frames are about 0.042 s, so a hide at 0.3
    // s is accepted up to 0.342 and one at 0.4 s only from 0.358: the two cases cannot pass for
    // each other.
    EXPECT_NEAR(g.ads->TimeOf("ShowInterstitialAd") - start, 0.2, 1.5 * frame);
    EXPECT_NEAR(continued - start, 0.3, 2.5 * frame) << c.timeScaled;
    EXPECT_NEAR(hidden - start, c.hiddenAt, 2.5 * frame) << c.timeScaled;
    EXPECT_EQ(runs, 1);

    // Shown again without ShowInt: the last continuation runs again.
    overlay->SetActive(true);
    // 0.6 s is longer than the slower of the two cases, so the overlay has finished either way.
    g.w.Run(0.6);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(overlay->IsActive());
  }
}

TEST(AdFacade, showAD_shows_the_banners_once_and_a_later_copy_destroys_itself) {
  AdsGame g;
  // Nothing was cleared after the load, so these are the calls showAD made when it started.
  EXPECT_EQ(g.ads->Names(),
            (std::vector<std::string>{"Show_SmallBanner1", "Show_SmallBanner2", "LoadInterstitialAd"}));
  showAD* first = showAD::Instance.get().Get();
  ASSERT_TRUE(first);
  g.w.Load(R"({"scene":"Later","objects":[{"name":"showAD","scripts":[{"type":"showAD"}]}]})");
  // Gives the second copy frames in which to start and destroy itself before the copies are
  // counted.
  g.w.Run(0.1);
  EXPECT_EQ(showAD::Instance.get().Get(), first);
  int copies = 0;
  // Counting objects catches a copy that left the singleton alone but stayed in the scene.
  g.w->ForEachObject([&](cp::Object& o) { copies += o.FindScript<showAD>() != nullptr; });
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(FacadeTestAds::calls.size(), 3u) << "the copy showed no banner";
  EXPECT_EQ(g.w.Faults(), 0) << g.w.LastFault();
}

TEST(AdFacade, showAD_operations_reach_the_handler_and_showInt_loads_the_next_interstitial_0_5_s_later) {
  AdsGame g;
  showAD& ad = *showAD::Instance.get().Get();
  FacadeTestAds::calls.clear();
  double start = g.w->Time();
  ad.showInt();
  g.w.Run(0.6);
  ASSERT_EQ(g.ads->Names(), (std::vector<std::string>{"ShowInterstitialAd", "LoadInterstitialAd"}));
  // The allowed error is one and a half frames, 0.025 s, and the 0.6 s run above reaches past the
  // 0.5 s delay.
  EXPECT_NEAR(g.ads->TimeOf("LoadInterstitialAd") - start, 0.5, 1.5 / 60);

  FacadeTestAds::calls.clear();
  ad.bigBanner();
  // In a new game the first request is the video's turn and finds nothing, but it still passes the
  // turn on. The second call therefore asks for the rewarded interstitial, which is loaded by
  // then.
  ad.showReward();  // nothing loaded: the reward object stays hidden
  EXPECT_FALSE(g.w->FindAny("Reward")->IsActive());
  g.ads->rewardedInterstitialLoaded = true;
  ad.showReward();
  EXPECT_TRUE(g.w->FindAny("Reward")->IsActive());
  EXPECT_EQ(g.ads->Names(), (std::vector<std::string>{"ShowMediumBanner(BottomRight)", "ShowRewardedVideo",
                                                      "ShowRewardedInterstitialAd"}));
}

TEST(AdFacade, big_banner_follows_its_object_and_mode_selection_swaps_the_banners_when_it_first_runs) {
  AdsGame g;
  g.w.Load(R"({"scene":"Modes","objects":[
    {"name":"Banner","active":false,"scripts":[{"type":"BigBannerManager"}]},
    {"name":"ModeSelection","scripts":[{"type":"ModeSelection"}]}]})");
  // Cleared between the load and the first frame, so the list begins with what ModeSelection does
  // when it first runs.
  FacadeTestAds::calls.clear();
  g.w.Frame();
  cp::Obj banner = g.w->FindAny("Banner");
  banner->SetActive(true);
  banner->SetActive(false);
  // The first two entries are ModeSelection's swap. The last two come from switching the Banner
  // object on and off; it began inactive and had added nothing before.
  EXPECT_EQ(g.ads->Names(),
            (std::vector<std::string>{"Show_SmallBanner2", "HideMediumBannerEvent",
                                      "ShowMediumBanner(BottomRight)", "HideMediumBannerEvent"}));
}

TEST(AdFacade, the_first_scenes_ad_manager_shows_its_loading_overlay_in_a_later_scene) {
  cp::test::TestWorld w;
  w.LoadScene("Splash");
  w.Frame();
  w.LoadScene("MainMenu");
  w.Frame();
  AdsHandler* ads = AdsHandler::Find(*w);
  ASSERT_TRUE(ads);
  int runs = 0;
  // Without time scaling the overlay hides at 0.4 s, inside the 0.5 s run below.
  ads->ShowInt([&] { ++runs; }, false);
  // The handler came from the earlier scene, so this checks that its reference still leads to a
  // live overlay after the change of scene.
  cp::Obj overlay = ads->Loading;
  ASSERT_TRUE(overlay);
  EXPECT_TRUE(overlay->IsActive());
  w.Run(0.5);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(overlay->IsActive());
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

TEST(AdFacade, without_a_handler_every_facade_call_does_nothing_and_nothing_breaks) {
  cp::test::TestWorld w;
  w.Load(R"({"scene":"NoAds","objects":[
    {"name":"showAD","scripts":[{"type":"showAD","fields":{"reward":"Reward"}}]},
    {"name":"Reward","active":false},
    {"name":"Banner","scripts":[{"type":"BigBannerManager"}]},
    {"name":"Loading","active":false,"scripts":[{"type":"LoadingAds"}]}]})");
  w.Frame();
  showAD& ad = *showAD::Instance.get().Get();
  for (const char* op : {"showBanner", "loadInter", "showInt", "showReward", "bigBanner"})
    w->FindAny("showAD")->Call(op);
  EXPECT_TRUE(ad.IsCallPending("loadInter")) << "showInt still schedules the next load";
  w->FindAny("Banner")->SetActive(false);
  w->FindAny("Loading")->SetActive(true);
  // Long enough for the scheduled load at 0.5 s to fire with no handler and for the overlay to run
  // its full course.
  w.Run(1);
  EXPECT_FALSE(w->FindAny("Reward")->IsActive());
  EXPECT_FALSE(w->FindAny("Loading")->IsActive()) << "the overlay still goes away";
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

}  // namespace
