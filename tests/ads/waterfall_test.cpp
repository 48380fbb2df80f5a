/*
 * Drives the ad manager against simulated ad SDKs and checks what it requests, shows, logs and
 * pays. A test builds an AdsWorld, where needed with a lambda that sets fill, failure or network
 * first, then moves time on with Run(seconds) or single frames between calls to the manager.
 * Results come back by three routes: SdkCount and the trace for what reached the SDKs, class-wide
 * status words and tier flags for what the manager believes, and callbacks for rewards. The waits
 * matter, since the same word or count reads differently while an ad is loading, on screen or
 * closed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "ads/logging/admob_events.h"
#include "ads_fixture.h"

namespace {

using cp::ads::AdFormat;
using cp::ads::Behaviour;
using cp::test::AdsWorld;
using S = AdsLoadingStatus;

// Changes one format only, so in the unlock test the rewarded interstitial still fills while the
// rewarded video does not.
void NoFill(AdFormat f, cp::ads::SimulatedSdks& s) {
  s.ads().SetBehaviour(f, Behaviour::NoFill);
}

TEST(Waterfall, rewarded_unlock_alternates_and_pays_on_open_or_dismissal) {
  // With fill, the first tap shows a rewarded video whose opening pays, before it has been watched.
  {
    AdsWorld a;
    a.w.Run(2);
    int paid = 0;
    // The callback notes the thread it runs on, so a reward delivered from some other thread would
    // fail the comparison below even though the count is right.
    std::thread::id payer;
    a.manager().ShowRewardedAdsBoth([&] {
      ++paid;
      payer = std::this_thread::get_id();
    });
    // Two frames are enough for the opening to reach the callback and far too few for the video to
    // end, so a count of 1 here can only come from the opening.
    a.w.Frame();
    a.w.Frame();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(payer, std::this_thread::get_id()) << "the reward runs on the game's thread";
    EXPECT_EQ(a.SdkCount("show", "rewarded"), 1);
    a.w.Run(6);  // closes by itself and the next video loads
    EXPECT_EQ(paid, 1);
    // The two loads are the one made at start-up and the one that follows the close.
    EXPECT_EQ(a.SdkCount("load", "rewarded"), 2);
    EXPECT_EQ(a.manager().a, 1);
  }
  // With the video unfilled, the first tap shows nothing; the second asks for a rewarded
  // interstitial, which pays when dismissed, also when the viewer closes it early.
  {
    AdsWorld a([](auto& s) { NoFill(AdFormat::Rewarded, s); });
    a.w.Run(2);
    int paid = 0;
    a.manager().ShowRewardedAdsBoth([&] { ++paid; });
    a.w.Run(1);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(a.SdkCount("show", "rewarded"), 0);
    a.manager().ShowRewardedAdsBoth([&] { ++paid; });
    // Half a second leaves the ad on screen, so the zero below is read before any dismissal. A
    // longer run could let the ad close by itself and pay.
    a.w.Run(0.5);
    EXPECT_EQ(a.SdkCount("show", "rewardedinterstitial"), 1);
    EXPECT_EQ(paid, 0) << "a rewarded interstitial pays only when dismissed";
    ASSERT_TRUE(a.sdks().ads().CloseFullScreen());
    a.w.Frame();
    a.w.Frame();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(a.w.Faults(), 0) << a.w.LastFault();
  }
}

TEST(Waterfall, a_second_rewarded_request_replaces_the_callback) {
  AdsWorld a;
  a.w.Run(2);
  int first = 0, second = 0;
  // No frame passes between the two requests, so one opening has to settle both. Only the callback
  // held at that moment runs: first ends at 0 and second at 1.
  a.manager().ShowRewardedVideo([&] { ++first; });
  a.manager().ShowRewardedVideo([&] { ++second; });  // before the first video has opened
  a.w.Run(1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST(Waterfall, remove_ads_stops_banners_and_interstitials_but_not_rewarded_ads) {
  AdsWorld a;
  // Set before the first Run, so the loads that banners otherwise make at start-up are covered as
  // well as the explicit calls below.
  a.w->settings().SetInt("RemoveAds", 1);
  a.w.Run(2);
  a.manager().LoadInterstitialAd();
  a.manager().Show_SmallBanner1();
  a.manager().ShowMediumBanner(AdPosition::BottomRight);
  a.w.Run(2);
  a.manager().ShowInterstitialAd();
  EXPECT_EQ(a.SdkCount("load", "interstitial"), 0);
  EXPECT_EQ(a.SdkCount("load", "banner"), 0);
  EXPECT_EQ(a.SdkCount("bannerShow", "banner"), 0);
  // Two taps are needed because the kinds alternate: the first shows the video, the second the
  // rewarded interstitial. Each gets six seconds to close by itself, as the second kind pays only
  // on dismissal.
  int paid = 0;
  a.manager().ShowRewardedAdsBoth([&] { ++paid; });
  a.w.Run(6);
  a.manager().ShowRewardedAdsBoth([&] { ++paid; });
  a.w.Run(6);
  EXPECT_EQ(paid, 2) << "both rewarded kinds load and show with ads removed";
}

TEST(Waterfall, ads_removed_after_an_interstitial_loaded_show_it_no_more) {
  AdsWorld a;
  a.w.Run(2);
  a.manager().LoadInterstitialAd();
  a.w.Run(2);
  // Without this the zero at the end could just mean that no ad had loaded; it has to come from
  // the check made at show time.
  ASSERT_TRUE(a.manager().IsInterstitialAdReady());
  a.w->settings().SetInt("RemoveAds", 1);  // bought mid-visit, as the unlock-everything offer does
  a.manager().ShowInterstitialAd();
  a.w.Run(1);
  EXPECT_EQ(a.SdkCount("show", "interstitial"), 0);
}

// The status words after each step, per kind and simulated behaviour.
TEST(Waterfall, status_words_follow_the_load_show_and_failure_steps) {
  struct Case {
    const char* what;
    AdFormat format;
    Behaviour behaviour;
    bool show;  // ask for a show after loading
    // A pointer, because the word has to be read afresh after each step, long after the table was
    // built.
    cp::ClassWide<S>* word;
    S afterLoad, afterShow;
  };
  // For full-screen kinds the word still reads Loading after the load, filled or not, so it cannot
  // tell whether an ad is ready. Small banners do tell, with Loaded or NoInventory, while an
  // unfilled medium banner goes back to NotLoaded. After a failed show, interstitials and rewarded
  // videos read NoInventory but rewarded interstitials NotLoaded.
  const Case cases[] = {
      {"interstitial filled", AdFormat::Interstitial, Behaviour::Fill, true, &AdsHandler::iAdStatus,
       S::Loading, S::Loaded},  // opened, then impression: Loaded while on screen
      {"interstitial unfilled", AdFormat::Interstitial, Behaviour::NoFill, true, &AdsHandler::iAdStatus,
       S::Loading, S::Loading},
      {"interstitial fails to show", AdFormat::Interstitial, Behaviour::FailShow, true,
       &AdsHandler::iAdStatus, S::Loading, S::NoInventory},
      {"rewarded filled", AdFormat::Rewarded, Behaviour::Fill, true, &AdsHandler::rAdStatus, S::Loading,
       S::Loaded},
      {"rewarded unfilled", AdFormat::Rewarded, Behaviour::NoFill, true, &AdsHandler::rAdStatus, S::Loading,
       S::Loading},
      {"rewarded fails to show", AdFormat::Rewarded, Behaviour::FailShow, true, &AdsHandler::rAdStatus,
       S::Loading, S::NoInventory},
      {"rewarded interstitial filled", AdFormat::RewardedInterstitial, Behaviour::Fill, true,
       &AdsHandler::riAdStatus, S::Loading, S::NotLoaded},
      {"rewarded interstitial fails to present", AdFormat::RewardedInterstitial, Behaviour::FailShow, true,
       &AdsHandler::riAdStatus, S::Loading, S::NotLoaded},
      {"small banners filled", AdFormat::Banner, Behaviour::Fill, false, &AdsHandler::smallBannerStatus,
       S::Loaded, S::Loaded},
      {"small banners unfilled", AdFormat::Banner, Behaviour::NoFill, false,
       &AdsHandler::small2ndBannerStatus, S::NoInventory, S::NoInventory},
      {"medium banner unfilled", AdFormat::Banner, Behaviour::NoFill, false, &AdsHandler::mediumBannerStatus,
       S::NotLoaded, S::NotLoaded},
  };
  for (const Case& c : cases) {
    AdsWorld a([&](auto& s) { s.ads().SetBehaviour(c.format, c.behaviour); });
    a.w.Run(0.6);  // initialised; the loads have started
    // Called for every row because interstitials, unlike rewarded kinds and banners, are not
    // loaded at start-up. For the other rows it makes no difference to the word being watched.
    a.manager().LoadInterstitialAd();
    a.w.Frame();
    // A banner request under way does not move its word, so banners still read NotLoaded where the
    // full-screen kinds already read Loading.
    EXPECT_EQ(c.word->get(), c.format == AdFormat::Banner ? S::NotLoaded : S::Loading)
        << c.what << ": loading";
    a.w.Run(1.5);
    EXPECT_EQ(c.word->get(), c.afterLoad) << c.what << ": after the load";
    if (c.show) {
      if (c.format == AdFormat::Interstitial) a.manager().ShowInterstitialAd();
      if (c.format == AdFormat::Rewarded) a.manager().ShowRewardedVideo([] {});
      if (c.format == AdFormat::RewardedInterstitial) a.manager().ShowRewardedInterstitialAd([] {});
      // Short enough that a filled ad is still on screen; once it closes, the word changes again,
      // as the next test checks.
      a.w.Run(0.2);
      EXPECT_EQ(c.word->get(), c.afterShow) << c.what << ": shown";
    }
    EXPECT_EQ(a.w.Faults(), 0) << c.what << ": " << a.w.LastFault();
  }
}

TEST(Waterfall, closing_full_screen_ads_leaves_them_not_loaded_and_reloads_rewarded_kinds) {
  AdsWorld a;
  a.w.Run(0.6);
  a.manager().LoadInterstitialAd();
  a.w.Run(1.5);
  a.manager().ShowInterstitialAd();
  // Six seconds let the ad open, close by itself and be cleaned up. Nothing requests another
  // interstitial, so the word stays at NotLoaded.
  a.w.Run(6);
  EXPECT_EQ(AdsHandler::iAdStatus.get(), S::NotLoaded);
  EXPECT_FALSE(a.manager().IsInterstitialAdReady()) << "a closed interstitial is destroyed";
  a.manager().ShowRewardedInterstitialAd([] {});
  a.w.Run(6);
  // The word alone does not say whether the reload has finished, as the status table expects
  // Loading after a completed load too. The load count of 2, start-up plus reload, shows that a
  // new request was made.
  EXPECT_EQ(AdsHandler::riAdStatus.get(), S::Loading) << "the next rewarded interstitial is loading";
  EXPECT_EQ(a.SdkCount("load", "rewardedinterstitial"), 2);
}

TEST(Waterfall, a_rewarded_interstitial_that_fails_to_present_stays_ready_and_pays_nothing) {
  AdsWorld a([](auto& s) { s.ads().SetBehaviour(AdFormat::RewardedInterstitial, Behaviour::FailShow); });
  a.w.Run(2);
  int paid = 0;
  // A failed presentation still counts as a show, so each tap adds one to both show and
  // failedToOpen: 2 and 2 after two taps, with paid at 0. Readiness is checked after each tap
  // because the second depends on the ad surviving the first.
  for (int tap = 0; tap < 2; ++tap) {
    a.manager().ShowRewardedInterstitialAd([&] { ++paid; });
    a.w.Run(0.2);
    EXPECT_TRUE(a.manager().IsRewardedInterstitialAdReady()) << "tap " << tap;
  }
  EXPECT_EQ(a.SdkCount("show", "rewardedinterstitial"), 2) << "the second request tries to show it again";
  EXPECT_EQ(a.SdkCount("failedToOpen", "rewardedinterstitial"), 2);
  EXPECT_TRUE(a.Logged("Admob:riad:FailedToShow:HCPM"));
  EXPECT_EQ(paid, 0);
}

TEST(Waterfall, a_failed_first_tier_switches_its_kind_off_for_the_run) {
  // Small banner: never requested again, although Show_SmallBanner1 is called again.
  {
    AdsWorld a([](auto& s) { s.ads().SetUnitBehaviour("unit/banner1", Behaviour::NoFill); });
    a.w.Run(2);
    EXPECT_FALSE(QorAdmobAdsManager::FirstBanner_Medium_Ecpm.get());
    EXPECT_TRUE(QorAdmobAdsManager::FirstBanner_Low_Ecpm.get());
    EXPECT_TRUE(QorAdmobAdsManager::SecondBanner_Medium_Ecpm.get()) << "the second banner is separate";
    // Fill comes back before the three calls, so it is the manager's own flag that holds back
    // another request.
    a.sdks().ads().SetBehaviour(std::nullopt, Behaviour::Fill);
    for (int i = 0; i < 3; ++i) a.manager().Show_SmallBanner1();
    a.w.Run(2);
    // Counted by unit, since SdkCount goes by format and the other banners share this one. The
    // single load is the one made before fill returned.
    int loads = 0;
    for (auto& l : a.w->trace().Lines())
      loads += l.value("action", "") == "load" && l.value("unit", "") == "unit/banner1";
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(a.Logged("FirstSmallBanner_M_Fail_Ecpm"));
  }
  // Interstitial: a failure to open turns the kind off; later loads and shows are refused.
  {
    AdsWorld a([](auto& s) { s.ads().SetBehaviour(AdFormat::Interstitial, Behaviour::FailShow); });
    a.w.Run(0.6);
    a.manager().LoadInterstitialAd();
    a.w.Run(1.5);
    a.manager().ShowInterstitialAd();
    a.w.Run(0.2);
    EXPECT_FALSE(QorAdmobAdsManager::Interstitial_HighEcpm.get());
    EXPECT_TRUE(QorAdmobAdsManager::VexaAds.get());
    // The count of 1 below is the load made before the failure; this later request adds nothing
    // although the ad would now fill.
    a.sdks().ads().SetBehaviour(AdFormat::Interstitial, Behaviour::Fill);
    a.manager().LoadInterstitialAd();
    a.w.Run(2);
    EXPECT_EQ(a.SdkCount("load", "interstitial"), 1);
    EXPECT_EQ(a.w->trace().EventCount("Admob_iAd_NoInventery_H_Ecpm"), 1);
  }
}

TEST(Waterfall, each_banner_reports_its_own_steps) {
  using M = QorAdmobAdsManager;
  // Builds the full logged text of an event. The name is dereferenced unchecked, so use it only
  // with events that have one.
  auto event = [](AdmobEvents e) { return "Qor >> " + *AdmobEventName(e); };
  struct Case {
    const char* unit;
    // std::function lets a row hold either a plain member function or a lambda; the medium banner
    // needs the lambda because its show call takes a position.
    std::function<void(M&)> show, hide;
    std::string load, loaded, failed, shown, hidden;
    bool failureIsError;  // the load failure is error-level and written even with debug lines off
    // Whether the shown line stands in the trace before the SDK's bannerShow for the same unit.
    // The second small banner is the one that logs afterwards.
    bool shownBeforeView;
  };
  // The shown text is compared whole, so it must carry the "Qor >> " prefix exactly where the
  // manager writes it: the first banner has it, the second does not. Both small banners share one
  // hidden text.
  const Case cases[] = {
      {"unit/banner1", &M::Show_SmallBanner1, &M::Hide_SmallBanner1Event, "FirstSmallBanner_M_Ecpm",
       "FirstSmallBanner_M_Loaded_Ecpm", "FirstSmallBanner_M_Fail_Ecpm",
       "Qor >> FirstBanner_Medium_Ecpm_Show", "Admob:smallBanner:Hide_M_Ecpm", true, true},
      {"unit/banner2", &M::Show_SmallBanner2, &M::Hide_SmallBanner2Event, "SecondSmallBanner_M_Ecpm",
       "2ndSmallBanner_M_Loaded_Ecpm", "2ndSmallBanner_M_Failed_Ecpm", "SecondBanner_Medium__Ecpm_Show",
       "Admob:smallBanner:Hide_M_Ecpm", false, false},
      {"unit/mrec", [](M& m) { m.ShowMediumBanner(AdPosition::BottomRight); }, &M::HideMediumBannerEvent,
       event(AdmobEvents::MediumBanner_Load_MediumEcpm), event(AdmobEvents::MediumBanner_Loaded_MediumEcpm),
       event(AdmobEvents::MediumBanner_NoInventory_MediumEcpm),
       event(AdmobEvents::MediumBanner_Show_MediumEcpm), "Admob:mediumBanner:Hide_M_Ecpm", false, true},
  };
  // Returns the position of the first matching trace line, or -1 if there is none, so that two
  // positions can be compared for order.
  auto index = [](AdsWorld& a, auto match) {
    auto lines = a.w->trace().Lines();
    for (size_t i = 0; i < lines.size(); ++i)
      if (match(lines[i])) return static_cast<int>(i);
    return -1;
  };
  // Each row runs in three fresh worlds: filled, to check the log lines and their order; unfilled
  // with debug lines off; and unfilled with them on.
  for (const Case& c : cases) {
    {
      AdsWorld a;
      a.w.Run(2);
      EXPECT_TRUE(a.Logged(c.load)) << c.unit;
      EXPECT_TRUE(a.Logged(c.loaded)) << c.unit;
      c.show(a.manager());
      int line = index(a, [&](auto& l) { return l.value("text", "") == c.shown; });
      int view = index(
          a, [&](auto& l) { return l.value("action", "") == "bannerShow" && l.value("unit", "") == c.unit; });
      // Both lines must exist before their order means anything: a missing one gives -1, which
      // would count as earlier than any real line.
      ASSERT_GE(line, 0) << c.unit;
      ASSERT_GE(view, 0) << c.unit;
      EXPECT_EQ(line < view, c.shownBeforeView) << c.unit;
      c.hide(a.manager());
      EXPECT_TRUE(a.Logged(c.hidden)) << c.unit;
    }
    {
      AdsWorld a([&](auto& s) { s.ads().SetUnitBehaviour(c.unit, Behaviour::NoFill); });
      // Set after the world is built but before its first Run, so the failing start-up load
      // happens with the flag already in place.
      QorAdmobAdsManager::Logs = true;  // debug lines off
      a.w.Run(2);
      // Matches by prefix because the SDK's error text follows it, and by type so that only log
      // lines count.
      int failure = index(a, [](auto& l) {
        return l.value("type", "") == "log" &&
               l.value("text", "").starts_with("Banner view failed to load an ad with error : ");
      });
      EXPECT_EQ(failure >= 0, c.failureIsError) << c.unit;
      if (failure >= 0) {
        EXPECT_EQ(a.w->trace().Lines()[failure].value("level", ""), "error") << c.unit;
      }
      EXPECT_FALSE(a.Logged(c.failed)) << c.unit << ": an ordinary debug line";
      // The flag belongs to the class and not to this world, so it is put back by hand; the next
      // block needs the debug line this one suppressed.
      QorAdmobAdsManager::Logs = false;
    }
    {
      AdsWorld a([&](auto& s) { s.ads().SetUnitBehaviour(c.unit, Behaviour::NoFill); });
      a.w.Run(2);
      EXPECT_TRUE(a.Logged(c.failed)) << c.unit;
    }
  }
}

TEST(Waterfall, second_tier_binders_keep_a_fallen_back_banner_on_its_low_tier) {
  // Nothing creates a second-tier view; the binders are tried on one made here after the first
  // tier has failed. A low-tier failure falls back no further: the first-tier unit is not asked again.
  using M = QorAdmobAdsManager;
  auto event = [](AdmobEvents e) { return "Qor >> " + *AdmobEventName(e); };
  struct Case {
    const char* firstUnit;
    // The binder under test, held as a member function pointer so that one loop can attach each of
    // the three to a view.
    void (M::*bind)(M::BannerView);
    cp::ClassWide<bool>*low, *medium, *loaded;
    cp::ClassWide<S>* status;
    std::string loadedLine, failedLine;
    S failedStatus;
  };
  const Case cases[] = {
      {"unit/banner1", &M::BindSmallBannerFirst, &M::FirstBanner_Low_Ecpm, &M::FirstBanner_Medium_Ecpm,
       &M::isSmallBannerLoadedFirst, &AdsHandler::smallBannerStatus, "FirstSmallBanner_l_Loaded_Ecpm",
       "FirstSmallBanner_l_Fail_Ecpm", S::NoInventory},
      {"unit/banner2", &M::BindSmallBannerSecondEcpm, &M::SecondBanner_Low_Ecpm, &M::SecondBanner_Medium_Ecpm,
       &M::isSmallBannerLoadedSecond, &AdsHandler::small2ndBannerStatus, "2ndSmallBanner_l_Loaded_Ecpm",
       "2ndSmallBanner_l_Fail_Ecpm", S::NoInventory},
      {"unit/mrec", &M::BindMediumBannerEvents_L_Ecpm, &M::MediumBanner_Low_Ecpm,
       &M::MediumBanner_Medium_Ecpm, &M::isMediumBannerLoaded, &AdsHandler::mediumBannerStatus,
       event(AdmobEvents::MediumBanner_Loaded_LowEcpm), event(AdmobEvents::MediumBanner_NoInventory_LowEcpm),
       S::NotLoaded},
  };
  for (const Case& c : cases)
    for (bool fill : {true, false}) {
      // The first tier must fail for the low flag to come on, while the low unit's own result is
      // what varies. Three banners with two results make six worlds.
      AdsWorld a([&](auto& s) {
        s.ads().SetUnitBehaviour(c.firstUnit, Behaviour::NoFill);
        s.ads().SetUnitBehaviour("unit/low", fill ? Behaviour::Fill : Behaviour::NoFill);
      });
      a.w.Run(2);
      ASSERT_TRUE(c.low->get()) << c.firstUnit << ": the first tier has failed";
      auto view =
          a.sdks().ads().CreateBanner("unit/low", cp::ads::AdSize::Banner(), cp::ads::AdPosition::Top);
      (a.manager().*c.bind)(view);
      // The load starts only after the binder is attached, so its handlers are there when the
      // result arrives.
      view->LoadAd({});
      a.w.Run(2);
      std::string what = std::string(c.firstUnit) + (fill ? " low tier filled" : " low tier unfilled");
      EXPECT_TRUE(a.Logged(fill ? c.loadedLine : c.failedLine)) << what;
      EXPECT_EQ(c.status->get(), fill ? S::Loaded : c.failedStatus) << what;
      EXPECT_EQ(c.loaded->get(), fill) << what;
      EXPECT_TRUE(c.low->get()) << what;
      EXPECT_FALSE(c.medium->get()) << what;
      // The one load is the start-up request that failed. A second would mean the low tier's
      // result had sent the banner back to its first unit.
      int firstLoads = 0;
      for (auto& l : a.w->trace().Lines())
        firstLoads += l.value("action", "") == "load" && l.value("unit", "") == c.firstUnit;
      EXPECT_EQ(firstLoads, 1) << what;
      // Opening and closing are reported on the view by hand, and the frame lets the lines be
      // written. Only the medium banner's binder is checked for them.
      if (fill && c.bind == &M::BindMediumBannerEvents_L_Ecpm) {
        view->Report(cp::ads::BannerView::Event::Opened);
        view->Report(cp::ads::BannerView::Event::Closed);
        a.w.Frame();
        EXPECT_TRUE(a.Logged(event(AdmobEvents::MediumBanner_Displayed_LowEcpm)));
        EXPECT_TRUE(a.Logged("Qor >> Admob:mediumBanner:Closed"));
      }
      EXPECT_EQ(a.w.Faults(), 0) << a.w.LastFault();
    }
}

TEST(Waterfall, nothing_loads_offline_or_before_the_sdk_is_ready) {
  AdsWorld a([](auto& s) { s.SetNetwork(cp::Reachability::None); });
  a.manager().LoadRewardedVideo();  // before initialisation
  a.w.Run(2);
  a.manager().LoadInterstitialAd();
  a.w.Run(2);
  // The SDK does initialise without a network, so the zero counts that follow cannot be put down
  // to a manager that never started.
  EXPECT_TRUE(a.manager().isAdmobInitialized);
  for (const char* f : {"interstitial", "rewarded", "rewardedinterstitial", "banner"})
    EXPECT_EQ(a.SdkCount("load", f), 0) << f;
  a.sdks().SetNetwork(cp::Reachability::Carrier);
  // Asked for explicitly once the network is back; the test does not rely on a retry.
  a.manager().LoadRewardedVideo();
  a.w.Run(2);
  EXPECT_TRUE(a.manager().IsRewardedAdReady());
}

TEST(Waterfall, an_interstitial_at_a_next_button_shows_over_the_flow_and_the_next_loads_half_a_second_later) {
  AdsWorld a;
  a.w.Run(0.6);
  showAD::Instance.get()->loadInter();
  a.w.Run(1.5);
  ASSERT_TRUE(a.manager().IsInterstitialAdReady());
  EXPECT_TRUE(showAD::CallInterstitial(*a.w, "IceCreamMaking_FreezerMode"));
  a.w.Frame();
  EXPECT_EQ(a.SdkCount("show", "interstitial"), 1);
  EXPECT_EQ(a.w->trace().EventCount("interstitial_Ad_is_Called"), 1);
  // These two waits bracket the half second: one frame plus 0.45 s falls just short of it, and
  // another 0.1 s goes past it.
  a.w.Run(0.45);
  EXPECT_EQ(a.SdkCount("load", "interstitial"), 1);
  a.w.Run(0.1);
  EXPECT_EQ(a.SdkCount("load", "interstitial"), 2) << "the next interstitial loads 0.5 s after the request";
  // Long enough for the first ad to close after the second was requested, so a close that
  // destroyed whichever ad is current would leave nothing ready.
  a.w.Run(6);
  EXPECT_TRUE(a.manager().IsInterstitialAdReady()) << "closing the first does not destroy the next";
}

}  // namespace

namespace {

TEST(AdOverlay, test_ads_take_taps_whether_drawn_or_not) {
  for (bool drawn : {false, true}) {
    cp::test::AdsWorld a([&](auto& s) { s.SetOverlay(drawn); });
    a.w.Run(0.6);
    a.manager().LoadInterstitialAd();
    a.w.Run(1.5);
    a.manager().ShowInterstitialAd();
    // Gives the ad time to open and its overlay objects time to exist before the close button is
    // looked up.
    a.w.Frame();
    a.w.Frame();
    cp::Obj close = a.w->FindPath("AdOverlay/TestFullScreenAd/Close");
    ASSERT_TRUE(close) << drawn;
    // Press and release fall in separate frames to make a tap, and the frames after the release
    // let the close be carried out and traced.
    a.w->input().Press(a.w->ScreenPositionOf(*close));
    a.w.Frame();
    a.w->input().Release(a.w->ScreenPositionOf(*close));
    a.w.Frame();
    a.w.Frame();
    EXPECT_EQ(a.SdkCount("closed", "interstitial"), 1) << drawn;
  }
}

}  // namespace
