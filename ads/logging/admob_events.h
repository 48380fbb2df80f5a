// The ad subsystem's event vocabulary, the switchable debug log and the helper that turns an event
// into its analytics name. `Logging::Log` writes a debug line unless `QorAdmobAdsManager::Logs`
// (the manager's copy of `DisableDebugLogs`) is true. `Admob_LogHelper::LogGAEvent` writes
// "Qor >> " + the text through it and submits the text as an analytics event; `LogSender` does the
// same with the name of an `AdmobEvents` value ("Admob_" kind "_" step "_" tier "_Ecpm"), and
// nothing for the reward values and values without a name. All of it is safe on an SDK thread:
// it only reaches the thread-safe trace and analytics outbox.
#pragma once

#include <optional>
#include <string>

#include "platform/script.h"

namespace cp {
class World;
}

enum class AdmobEvents {
  Initializing,
  Initialized,
  LoadInterstitial_High_Ecpm,
  LoadInterstitial_Medium_Ecpm,
  LoadIntersitiatial_Low_Ecpm,
  ShowInterstitial_High_Ecpm,
  ShowInterstitial_Medium_Ecpm,
  ShowIntersititial_Low_Ecpm,
  Interstitial_WillDisplay_High_Ecpm,
  Interstitial_WillDisplay_Medium_Ecpm,
  Interstitial_WillDisplay_Low_Ecpm,
  Interstitial_Displayed_High_Ecpm,
  Interstilial_Displayed_Medium_Ecpm,
  Interstital_Displayed_Low_Ecpm,
  Interstitial_NoInventory_High_Ecpm,
  Interstilial_NoInventory_Medium_Ecpm,
  Interstitial_NoInventory_Low_Ecpm,
  Interstitial_Closed_High_Ecpm,
  Interstitial_Closed_Medium_Ecpm,
  Interstitial_Closed_Low_Ecpm,
  Interstitial_Loaded_High_Ecpm,
  Interstitial_Loaded_Medium_Ecpm,
  Interstitial_Loaded_Low_Ecpm,
  SmallBanner_Load_HighEcpm,
  SmallBanner_Load_MediumEcpm,
  SmallBanner_Load_LowEcpm,
  SmallBanner_Show_HighEcpm,
  SmallBanner_Show_MediumEcpm,
  SmallBanner_Show_LowEcpm,
  SmallBanner_Loaded_HighEcpm,
  SmallBannner_Loaded_MediumEcpm,
  SmallBanner_Loaded_LowEcpm,
  SmallBanner_Displayed_HighEcpm,
  SmallBanner_Displayed_MediumEcpm,
  SmallBanner_Displayed_LowEcpm,
  SmallBanner_NoInventory_HighEcpm,
  SmallBanner_NoInventory_MediumEcpm,
  SmallBanner_NoInventory_LowEcpm,
  MediumBanner_Load_HighEcpm,
  MediumBanner_Load_MediumEcpm,
  MediumBanner_Load_LowEcpm,
  MediumBanner_Show_HighEcpm,
  MediumBanner_Show_MediumEcpm,
  MediumBanner_Show_LowEcpm,
  MediumBanner_Loaded_HighEcpm,
  MediumBanner_Loaded_MediumEcpm,
  MediumBanner_Loaded_LowEcpm,
  MediumBanner_Displayed_HighEcpm,
  MediumBanner_Displayed_MediumEcpm,
  MediumBanner_Displayed_LowEcpm,
  MediumBanner_NoInventory_HighEcpm,
  MediumBanner_NoInventory_MediumEcpm,
  MediumBanner_NoInventory_LowEcpm,
  LoadRewardedVideo_High_Ecpm,
  LoadRewardedVideo_Medium_Ecpm,
  LoadRewardedVideo_Low_Ecpm,
  ShowRewardedVideo_High_Ecpm,
  ShowRewardedVideo_Medium_Ecpm,
  ShowRewardedVideo_Low_Ecpm,
  RewardedVideo_WillDisplay_High_Ecpm,
  RewardedVideo_WillDisplay_Medium_Ecpm,
  RewardedVideo_WillDisplay_Low_Ecpm,
  RewardedVideo_Displayed_High_Ecpm,
  RewardedVideo_Displayed_Medium_Ecpm,
  RewardedVideo_Displayed_Low_Ecpm,
  RewardedVideo_NoInventory_High_Ecpm,
  RewardedVideo_NoInventory_Medium_Ecpm,
  RewardedVideo_NoInventory_Low_Ecpm,
  RewardedVideo_Closed_High_Ecpm,
  RewardedVideo_Closed_Medium_Ecpm,
  RewardedVideo_Closed_Low_Ecpm,
  RewardedVideo_Loaded_High_Ecpm,
  RewardedVideo_Loaded_Medium_Ecpm,
  RewardedVideo_Loaded_Low_Ecpm,
  RewardedAdReward_H_ECPM,
  RewardedAdReward_M_ECPM,
  RewardedAdReward_L_ECPM,
  LoadRewardedInterstitialAd_H_ECPM,
  LoadRewardedInterstitialAd_M_ECPM,
  LoadRewardedInterstitialAd_L_ECPM,
  ShowRewardedInterstitialAd_H_ECPM,
  ShowRewardedInterstitialAd_M_ECPM,
  ShowRewardedInterstitialAd_L_ECPM,
  RewardedInterstitialNoInventory_H_ECPM,
  RewardedInterstitialNoInventory_M_ECPM,
  RewardedInterstitialNoInventory_L_ECPM,
  RewardedInterstitialAdDisplayed_H_ECPM,
  RewardedInterstitialAdClosed_H_ECPM,
  RewardedInterstitialAdReward_H_ECPM,
  RewardedInterstitialAdDisplayed_M_ECPM,
  RewardedInterstitialAdClosed_M_ECPM,
  RewardedInterstitialAdReward_M_ECPM,
  RewardedInterstitialAdDisplayed_L_ECPM,
  RewardedInterstitialAdClosed_L_ECPM,
  RewardedInterstitialAdReward_L_ECPM,
};

// The analytics name of an event value, or none (reward values, values out of range).
std::optional<std::string> AdmobEventName(AdmobEvents value);

class Logging {
 public:
  // A debug line, unless the ad manager's `Logs` (a copy of `DisableDebugLogs`) is true.
  static void Log(cp::World& world, const std::string& message);
};

class Admob_LogHelper : public cp::Script {
 public:
  // "Qor >> " + `log` through `Logging::Log`, then the analytics event `log`, unchanged.
  static void LogGAEvent(cp::World& world, const std::string& log);
  // `LogGAEvent` with the name of `Log`; nothing for values without a name.
  static void LogSender(cp::World& world, AdmobEvents Log);
  // Level events: "LevelStarted_" / "LevelFail_" / "LevelComplete_" + mode + "_Level_" + number.
  static void MissionOrLevelStartedEventLog(cp::World& world, const std::string& GameMode, int LevelNumber);
  static void MissionOrLevelFailEventLog(cp::World& world, const std::string& GameMode, int LevelNumber);
  static void MissionOrLevelCompletedEventLog(cp::World& world, const std::string& GameMode, int LevelNumber);
};
