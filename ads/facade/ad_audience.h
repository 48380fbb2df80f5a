// The game is made for young children, and every ad request and every full-screen ad says so.
// - `AdAudience` is the record of audience settings that each ad-loading script carries as a scene
//   value: child-directed treatment, the under-age-of-consent tag, the highest content rating and
//   whether ads must not be personalised. The consent SDK does not pass its own under-age tag on to
//   the ads SDK, so each request carries its own.
// - `ChildRequest` builds the request of one load from it. A request made while the consent status
//   is not known, or without consent, is non-personalised whatever the record says.
// - `FullScreenAdsAllowed`: no interstitial, rewarded or app-open ad is shown before the consent
//   status is known or while the consent form is on screen; a show refused for this is skipped as
//   one whose ad is not loaded.
#pragma once

#include <string>

#include "platform/ads_sdk.h"
#include "platform/script.h"

namespace cp {
class World;
}

struct AdAudience {
  bool TagForChildDirectedTreatment = false;
  bool TagForUnderAgeOfConsent = false;
  cp::ads::MaxAdContentRating MaxAdContentRating = cp::ads::MaxAdContentRating::Unspecified;
  bool NonPersonalizedAds = false;
};

namespace cp {
// In scene data: {"TagForChildDirectedTreatment": true, "TagForUnderAgeOfConsent": true,
// "MaxAdContentRating": "G", "NonPersonalizedAds": true}; missing keys keep their defaults.
template <>
struct FieldCodec<AdAudience> {
  static std::string Type() { return "record"; }
  static void Load(AdAudience& v, const nlohmann::json& j, FieldContext& c);
  static std::string Show(const AdAudience& v);
};
}  // namespace cp

// The request of one ad load for `audience`, non-personalised unless consent is settled for it.
cp::ads::AdRequest ChildRequest(cp::World& world, const AdAudience& audience);

// False before the consent status is known and while the consent form is on screen.
bool FullScreenAdsAllowed(cp::World& world);
