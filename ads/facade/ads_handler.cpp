/*
 * Implements the shared operations on top of the ad slots that subclasses supply, plus the
 * conversion of banner positions to and from scene text. Rewarded requests alternate between two
 * ad kinds through a stored counter, and interstitials are routed through the loading overlay.
 */
#include "ads/facade/ads_handler.h"

#include "ads/facade/loading_ads.h"
#include "platform/world.h"

namespace {
// The index is the enum value, so the order must match AdPosition: "TopLeft" at index 2 becomes
// AdPosition::TopLeft.
constexpr const char* kPositionNames[] = {"Top",        "Bottom",      "TopLeft", "TopRight",
                                          "BottomLeft", "BottomRight", "Center"};
}  // namespace

void cp::FieldCodec<AdPosition>::Load(AdPosition& v, const nlohmann::json& j, FieldContext&) {
  if (j.is_string())
    for (int i = 0; i < 7; ++i)
      if (j.get<std::string>() == kPositionNames[i]) {
        v = static_cast<AdPosition>(i);
        return;
      }
  // Reached for non-strings and for names that do not match exactly, including by case, such as
  // "top".
  throw FieldError(
      "expected an ad position (Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center)");
}

std::string cp::FieldCodec<AdPosition>::Show(const AdPosition& v) {
  return kPositionNames[static_cast<int>(v)];
}

AdsHandler* AdsHandler::Find(const cp::World& world) {
  return world.FindScript<AdsHandler>();
}

void AdsHandler::ShowInt(AfterLoading afterLoading, bool IsTimeScaled) {
  // The time-scale flag and the continuation are set before activation, so they are in place when
  // the overlay starts.
  Loading->NeedScript<LoadingAds>().IsTimeScaled = IsTimeScaled;
  LoadingAds::Notify = std::move(afterLoading);
  Loading->SetActive(true);
}

void AdsHandler::ShowRewardedAdsBoth(RewardUserDelegate _delegate) {
  // The alternation moves on before the request, so it advances even when the request fails.
  if (a == 0) {
    a = 1;
    ShowRewardedVideo(std::move(_delegate));
  } else if (a == 1) {
    a = 0;
    ShowRewardedInterstitialAd(std::move(_delegate));
  }
}

void AdsHandler::ShowRewardVideo() {
  // Holds a Ref because the reward can arrive after this handler is gone; it is then dropped.
  ShowRewardedAdsBoth([self = cp::Ref<AdsHandler>(this)] {
    if (self) self->GiveReward();
  });
}

void AdsHandler::GiveReward() {
  Log("RewardGiven");
}
