// A world with the ad manager on the simulated SDKs: a scene holding `QorAdmobAdsManager` (test
// units), the consent manager, `showAD` and, optionally, more objects; the SDK behaviour set per test.
#pragma once

#include <string>
#include <thread>

#include "ads/facade/show_ad.h"
#include "ads/waterfall/qor_admob_ads_manager.h"
#include "platform/ads_sim.h"
#include "support/test_world.h"

namespace cp::test {

// The consent manager of a children's game: consent settles at 0.5 s as not required, with no form,
// before any ad has loaded.
inline const std::string kUnderAgeConsent =
    R"({"name":"GDPR_QorManager","scripts":[{"type":"GDPR_QorManager","fields":{"TagForUnderAgeOfConsent":true}}]})";

inline std::string AdsScene(const std::string& extraObjects = "", bool withShowAd = true,
                            const std::string& consent = kUnderAgeConsent) {
  std::string ids =
      R"({"Intersitial":"unit/inter","SmallBanner_1_Medium_Ecpm":"unit/banner1","SmallBanner_2_Medium_Ecpm":"unit/banner2",)"
      R"("MediumBanner_Medium_Ecpm":"unit/mrec","RewardedVideo":"unit/rewarded","RewardedInt":"unit/rewardedint"})";
  std::string objects =
      R"({"name":"QorAdmobAdsManager","scripts":[{"type":"QorAdmobAdsManager","fields":{)"
      R"("EnableTestModeAds":true,"DisableDebugLogs":false,"banner1":"Top","banner2":"Bottom",)"
      R"("TestAdmob_Ads_ID":)" +
      ids + "}}]}";
  if (!consent.empty()) objects += "," + consent;
  if (withShowAd) objects += R"(,{"name":"showAD","scripts":[{"type":"showAD"}]})";
  if (!extraObjects.empty()) objects += "," + extraObjects;
  return R"({"scene":"Ads","objects":[)" + objects + "]}";
}

class AdsWorld {
 public:
  // `configure` runs before the scene loads, so the first loads already see it.
  template <class F>
  explicit AdsWorld(F configure, const std::string& extraObjects = "", bool withShowAd = true) {
    configure(sdks());
    w.Load(AdsScene(extraObjects, withShowAd));
  }
  AdsWorld() : AdsWorld([](ads::SimulatedSdks&) {}) {}

  ads::SimulatedSdks& sdks() { return ads::SimulatedSdks::Of(*w); }
  QorAdmobAdsManager& manager() { return *w->FindScript<QorAdmobAdsManager>(true); }
  // Counts trace lines of the simulated ads SDK with this action and format.
  int SdkCount(const std::string& action, const std::string& format) {
    int n = 0;
    for (auto& l : w->trace().Lines())
      if (l.value("type", "") == "ad" && l.value("sdk", "") == "ads" && l.value("action", "") == action &&
          l.value("format", "") == format)
        ++n;
    return n;
  }
  bool Logged(const std::string& text) {
    for (auto& l : w->trace().Lines())
      if (l.value("type", "") == "log" && l.value("text", "") == text) return true;
    return false;
  }

  TestWorld w;
};

}  // namespace cp::test
