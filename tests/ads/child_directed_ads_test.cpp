// Ads in a game for young children: every request carries its audience settings, nothing full
// screen shows before consent is settled or over the consent form, interstitials keep their
// distance.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ads/consent/app_open.h"
#include "ads_fixture.h"

namespace {

using cp::consent::ConsentStatus;
using cp::test::AdsScene;
using cp::test::AdsWorld;

const std::string kChildren =
    R"({"TagForChildDirectedTreatment":true,"TagForUnderAgeOfConsent":true,"MaxAdContentRating":"G",)"
    R"("NonPersonalizedAds":true})";

std::string AppOpenLoaders(const std::string& audience) {
  return R"({"name":"appOpenCalling","scripts":[{"type":"appOpenCalling","fields":{"_adUnitId":"unit/appopen",)"
         R"("Audience":)" +
         audience +
         R"(}}]},{"name":"appOpenManager","scripts":[{"type":"appOpenManager","fields":{"Admob_App_Open":"unit/ao2",)"
         R"("Audience":)" +
         audience + "}}]}";
}

std::vector<nlohmann::json> AdLines(cp::World& w, const std::string& action) {
  std::vector<nlohmann::json> lines;
  for (auto& l : w.trace().Lines())
    if (l.value("type", "") == "ad" && l.value("sdk", "") == "ads" && l.value("action", "") == action)
      lines.push_back(l);
  return lines;
}

int FullScreenShows(cp::World& w) {
  int n = 0;
  for (auto& l : AdLines(w, "show")) n += l.value("format", "") != "banner";
  return n;
}

TEST(ChildDirectedAds, every_request_carries_its_audience_and_is_non_personalised_until_consent_is_settled) {
  // Set for children: every load of every kind says so.
  {
    AdsWorld a([](auto&) {}, AppOpenLoaders(kChildren));
    a.manager().Audience = AdAudience{true, true, cp::ads::MaxAdContentRating::G, true};
    a.w.Run(0.6);
    a.manager().LoadInterstitialAd();
    a.w.Run(2);
    std::set<std::string> formats;
    for (auto& l : AdLines(*a.w, "load")) {
      SCOPED_TRACE(l.dump());
      formats.insert(l.value("format", ""));
      EXPECT_TRUE(l.value("childDirected", false));
      EXPECT_TRUE(l.value("underAge", false));
      EXPECT_EQ(l.value("rating", ""), "G");
      EXPECT_TRUE(l.value("nonPersonalized", false));
    }
    EXPECT_EQ(formats, (std::set<std::string>{"appopen", "banner", "interstitial", "rewarded",
                                              "rewardedinterstitial"}));
  }
  // An audience that allows personalised ads still gets none before consent is known (the app-open
  // loads at the start) or without consent; with consent obtained, later requests are personalised.
  struct Case {
    ConsentStatus consent;
    bool personalisedLater;
  };
  for (Case c : {Case{ConsentStatus::Obtained, true}, Case{ConsentStatus::Required, false}}) {
    SCOPED_TRACE(cp::consent::StatusName(c.consent));
    cp::test::TestWorld w;
    auto& sdks = cp::ads::SimulatedSdks::Of(*w);
    sdks.consent().SetStatus(c.consent);
    w.Load(AdsScene(AppOpenLoaders("{}"), true,
                    R"({"name":"GDPR_QorManager","scripts":[{"type":"GDPR_QorManager"}]})"));
    w.Run(2);
    auto first = AdLines(*w, "load");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front().value("format", ""), "appopen");
    EXPECT_TRUE(first.front().value("nonPersonalized", false)) << "requested before consent was known";
    EXPECT_FALSE(first.front().value("childDirected", true));
    EXPECT_EQ(first.front().value("rating", "?"), "");
    w->FindScript<QorAdmobAdsManager>(true)->LoadInterstitialAd();
    w.Frame();
    EXPECT_EQ(AdLines(*w, "load").back().value("nonPersonalized", true), !c.personalisedLater);
  }
}

TEST(ChildDirectedAds, no_full_screen_ad_shows_before_consent_is_known_or_over_the_consent_form) {
  auto askForEveryKind = [](cp::test::TestWorld& w) {
    auto* m = w->FindScript<QorAdmobAdsManager>(true);
    m->ShowInterstitialAd();
    m->ShowRewardedVideo([] {});
    m->ShowRewardedInterstitialAd([] {});
    w->SetAppPaused(true);  // to the background and back: the app-open moment
    w->SetAppPaused(false);
    w.Frame();
  };
  // Without a consent manager the status is never known: every kind loads but none shows.
  {
    cp::test::TestWorld w;
    w.Load(AdsScene(AppOpenLoaders(kChildren), true, ""));
    w.Run(0.6);
    w->FindScript<QorAdmobAdsManager>(true)->LoadInterstitialAd();
    w.Run(1.5);
    askForEveryKind(w);
    w.Run(1);
    int loaded = 0;
    for (auto& l : AdLines(*w, "loaded")) loaded += l.value("format", "") != "banner";
    EXPECT_EQ(loaded, 5) << "two app-open ads, an interstitial and both rewarded kinds";
    EXPECT_EQ(FullScreenShows(*w), 0);
  }
  // With consent required, the form is on screen from about 1 s: nothing shows over it, also when
  // the player leaves and comes back; once the player has answered, ads show again.
  {
    cp::test::TestWorld w;
    auto& sdks = cp::ads::SimulatedSdks::Of(*w);
    ASSERT_EQ(
        sdks.Configure(nlohmann::json::parse(R"({"consent": {"status": "required", "formSeconds": 0}})")),
        "");
    w.Load(AdsScene(AppOpenLoaders(kChildren), true,
                    R"({"name":"GDPR_QorManager","scripts":[{"type":"GDPR_QorManager"}]})"));
    w.Run(0.6);
    w->FindScript<QorAdmobAdsManager>(true)->LoadInterstitialAd();
    w.Run(1.5);
    ASSERT_TRUE(sdks.consent().FormShowing());
    askForEveryKind(w);
    w.Run(1);
    EXPECT_EQ(FullScreenShows(*w), 0);
    EXPECT_TRUE(sdks.consent().AnswerForm(true));
    w.Run(0.5);
    ASSERT_FALSE(sdks.consent().FormShowing());
    w->FindScript<QorAdmobAdsManager>(true)->ShowInterstitialAd();
    w.Frame();
    EXPECT_EQ(FullScreenShows(*w), 1);
    EXPECT_EQ(w.Faults(), 0) << w.LastFault();
  }
}

TEST(ChildDirectedAds, interstitials_keep_the_minimum_interval_and_rewarded_ads_do_not_wait) {
  struct Case {
    float interval;
    double gap;  // seconds of game time between the first interstitial's close and the next request
    int shown;   // interstitials shown of the two asked for
  };
  for (Case c : {Case{30, 10, 1}, Case{30, 25, 1}, Case{30, 31, 2}, Case{0, 1, 2}}) {
    SCOPED_TRACE("interval " + std::to_string(c.interval) + ", gap " + std::to_string(c.gap));
    AdsWorld a;
    a.manager().MinimumInterstitialSeconds = c.interval;
    a.w.Run(0.6);
    a.manager().LoadInterstitialAd();
    a.w.Run(1.5);
    a.manager().ShowInterstitialAd();  // shown: 2.1 s
    a.w.Frame();
    ASSERT_TRUE(a.sdks().ads().CloseFullScreen());
    a.w.Run(0.5);
    a.manager().LoadInterstitialAd();
    a.w.Run(c.gap);
    a.manager().ShowInterstitialAd();
    a.w.Frame();
    EXPECT_EQ(a.SdkCount("show", "interstitial"), c.shown);
    if (c.shown == 1) {
      EXPECT_TRUE(a.manager().IsInterstitialAdReady()) << "skipped, as an ad not loaded is";
      a.manager().ShowRewardedVideo([] {});
      a.w.Frame();
      EXPECT_EQ(a.SdkCount("show", "rewarded"), 1) << "rewarded ads are not held back";
    }
  }
}

}  // namespace
