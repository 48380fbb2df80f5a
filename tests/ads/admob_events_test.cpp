/*
 * Checks which analytics events and debug lines the AdMob log helper produces. Each test calls the
 * helper in a fresh world and reads the result back from the trace, where events and log lines are
 * kept apart. `QorAdmobAdsManager::Logs` is shared by the whole class, so every test sets it
 * first: false lets the debug lines through, true holds them back.
 */
#include "ads/logging/admob_events.h"

#include <gtest/gtest.h>

#include "ads/waterfall/qor_admob_ads_manager.h"
#include "support/test_world.h"

namespace {

// `rfind` with position 0 matches only at the start of the text, so a line that has the prefix
// further in does not count.
bool AnyQorLine(cp::World& w) {
  for (auto& l : w.trace().Lines())
    if (l.value("type", "") == "log" && l.value("text", "").rfind("Qor >> ", 0) == 0) return true;
  return false;
}

TEST(AdmobEvents, values_map_to_their_event_names) {
  struct Case {
    int value;
    const char* name;  // nullptr: no event
  };
  // The strings are compared letter by letter: 14, 67 and 85 expect "NoInventery", 36 and 51
  // "NoInventory". Values 88 and 94 have no event although their neighbours 87, 89 and 93 do.
  const Case cases[] = {
      {0, "AdmobInitializing"},
      {1, "AdmobInitialized"},
      {2, "Admob_iAd_LoadRequest_H_Ecpm"},
      {4, "Admob_iAd_LoadRequest_L_Ecpm"},
      {14, "Admob_iAd_NoInventery_H_Ecpm"},
      {22, "Admob_iAd_Loaded_L_Ecpm"},
      {30, "Admob_AB_Loaded_M_Ecpm"},
      {36, "Admob_AB_NoInventory_M_Ecpm"},
      {48, "Admob_MB_Displayed_M_Ecpm"},
      {51, "Admob_MB_NoInventory_M_Ecpm"},
      {59, "Admob_rAd_WillDisplay_H_Ecpm"},
      {67, "Admob_rAd_NoInventery_L_Ecpm"},
      {73, "Admob_rAd_Loaded_L_Ecpm"},
      {74, nullptr},
      {76, nullptr},
      {77, "Admob_riAd_LoadRequest_H_Ecpm"},
      {85, "Admob_riAd_NoInventery_L_Ecpm"},
      {86, "Admob_riAd_Displayed_H_Ecpm"},
      {87, "Admob_riAd_Closed_H_Ecpm"},
      {88, nullptr},
      {89, "Admob_riAd_Displayed_M_Ecpm"},
      {93, "Admob_riAd_Closed_L_Ecpm"},
      {94, nullptr},
      {95, nullptr},
  };
  // The table uses bare numbers, so this ties one of them to its enumerator: entries inserted or
  // removed before it would shift the value.
  EXPECT_EQ(static_cast<int>(AdmobEvents::RewardedInterstitialAdReward_L_ECPM), 94);
  for (const Case& c : cases) {
    // A new world for each value keeps earlier events out of the comparison.
    cp::test::TestWorld w;
    QorAdmobAdsManager::Logs = false;
    Admob_LogHelper::LogSender(*w, static_cast<AdmobEvents>(c.value));
    // Stays empty for a value without an event, so the comparison then demands that nothing was
    // logged.
    std::vector<std::string> expected;
    if (c.name) expected.push_back(c.name);
    EXPECT_EQ(w->trace().Events(), expected) << c.value;
    EXPECT_EQ(AnyQorLine(*w), c.name != nullptr) << c.value << ": the debug line goes with the event";
  }
}

TEST(AdmobEvents, disabled_debug_logs_keep_the_lines_off_but_submit_the_events) {
  cp::test::TestWorld w;
  QorAdmobAdsManager::Logs = true;
  Admob_LogHelper::LogSender(*w, AdmobEvents::Initialized);
  Admob_LogHelper::LogGAEvent(*w, "Interstitial ad was clicked.");
  EXPECT_FALSE(AnyQorLine(*w));
  EXPECT_EQ(w->trace().Events(),
            (std::vector<std::string>{"AdmobInitialized", "Interstitial ad was clicked."}));
  // Compares order as well as names, with both events still waiting to be sent.
  EXPECT_EQ(w->analytics().PendingNames(), w->trace().Events()) << "every event reaches the outbox";
}

TEST(AdmobEvents, level_events_are_spelt_as_given) {
  cp::test::TestWorld w;
  QorAdmobAdsManager::Logs = false;
  Admob_LogHelper::MissionOrLevelStartedEventLog(*w, "IceCream", 3);
  Admob_LogHelper::MissionOrLevelFailEventLog(*w, "IceCream", 3);
  Admob_LogHelper::MissionOrLevelCompletedEventLog(*w, "IceCream", 12);
  EXPECT_EQ(w->trace().Events(),
            (std::vector<std::string>{"LevelStarted_IceCream_Level_3", "LevelFail_IceCream_Level_3",
                                      "LevelComplete_IceCream_Level_12"}));
  // Takes every log line, not only those with the prefix, so an extra line of another kind would
  // fail the test too.
  std::vector<std::string> lines;
  for (auto& l : w->trace().Lines())
    if (l.value("type", "") == "log") lines.push_back(l.value("text", ""));
  // The fail line differs from its event: the text says "Level_Number_3" where the event says
  // "Level_3".
  EXPECT_EQ(lines, (std::vector<std::string>{"Qor >> LevelStarted_IceCream_Level_3",
                                             "Qor >> LevelFail_IceCream_Level_Number_3",
                                             "Qor >> LevelComplete_IceCream_Level_12"}));
}

}  // namespace
