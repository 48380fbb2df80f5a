// SDK callbacks fired from several threads at once while the game runs frames and asks for ads.
// Run under ThreadSanitizer (the tsan preset) this shows the hand-over to the main thread is clean.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>

#include "ads/logging/admob_events.h"
#include "ads_fixture.h"

namespace {

using cp::ads::BannerView;
using cp::ads::FullScreenAd;

TEST(AdsStress, sdk_callbacks_from_many_threads_while_the_game_runs) {
  cp::test::AdsWorld a([](cp::ads::SimulatedSdks& s) {
    s.worker().SetThreads(4);
    s.ads().SetLoadSeconds(0.05);
  });
  a.w.Run(0.6);
  a.manager().LoadInterstitialAd();
  a.w.Run(0.5);
  QorAdmobAdsManager& m = a.manager();
  std::vector<std::shared_ptr<FullScreenAd>> ads = {m.Interstitial_High_Ecpm, m.rewardBasedVideo,
                                                    m.rewardedInterstitialAd};
  std::vector<std::shared_ptr<BannerView>> banners = {m.SmallBanner_L_Medium_Ecpm,
                                                      m.SmallBanner_R_Medium_Ecpm, m.MediumBannerMediumEcpm};
  for (auto& ad : ads) ASSERT_TRUE(ad);
  for (auto& b : banners) ASSERT_TRUE(b);

  const std::thread::id main = std::this_thread::get_id();
  int rewards = 0;
  bool offMain = false;
  std::atomic<bool> stop{false};
  std::vector<std::thread> firing;
  for (int t = 0; t < 4; ++t)
    firing.emplace_back([&, t] {
      std::mt19937 rng(static_cast<uint32_t>(t + 1));
      for (int i = 0; i < 1500 && !stop; ++i) {
        if (rng() % 2) {
          ads[rng() % ads.size()]->Report(static_cast<FullScreenAd::Event>(rng() % 6));
        } else {
          banners[rng() % banners.size()]->Report(static_cast<BannerView::Event>(rng() % 7));
        }
        if (i % 50 == 0) std::this_thread::yield();
      }
    });
  for (int frame = 0; frame < 240; ++frame) {
    if (frame % 7 == 0)
      m.ShowRewardedAdsBoth([&] {
        ++rewards;
        offMain = offMain || std::this_thread::get_id() != main;
      });
    if (frame % 11 == 0) {
      m.Show_SmallBanner1();
      m.Show_SmallBanner2();
      m.ShowMediumBanner(AdPosition::BottomRight);
      m.LoadInterstitialAd();
      m.ShowInterstitialAd();
      m.LoadRewardedVideo();
      m.LoadRewardedInterstitial();
    }
    a.w.Frame();
  }
  stop = true;
  for (auto& t : firing) t.join();
  a.w.Run(0.5);
  EXPECT_GT(rewards, 0);
  EXPECT_FALSE(offMain) << "reward callbacks run on the game's thread only";
  EXPECT_EQ(a.w.Faults(), 0) << a.w.LastFault();
  EXPECT_EQ(a.w->executor().Pending(), 0u);
}

TEST(AdsStress, a_later_manager_copies_the_log_switch_while_an_sdk_thread_writes_lines) {
  // The manager has no guard against a second copy; the copy's creation writes the switch that
  // SDK threads read for every line.
  cp::test::AdsWorld a;
  std::atomic<bool> stop{false};
  std::thread sdk([&] {
    for (int i = 0; i < 20000 && !stop; ++i) Logging::Log(*a.w, "Rewarded ad was clicked.");
  });
  for (int i = 0; i < 5; ++i) {
    a.w.Load(cp::test::AdsScene("", false));
    a.w.Frame();
  }
  stop = true;
  sdk.join();
  EXPECT_EQ(a.w.Faults(), 0) << a.w.LastFault();
}

}  // namespace
