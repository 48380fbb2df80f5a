/*
 * Turns the audience settings of a scene into ad requests and decides when full-screen ads may
 * appear. The settings are parsed strictly from scene data, then combined with the current consent
 * status each time a request is built. Personalisation is therefore fixed at load time, while
 * permission to show is checked separately against the live status.
 */
#include "ads/facade/ad_audience.h"

#include "platform/ads_sim.h"
#include "platform/world.h"

using cp::consent::ConsentStatus;

void cp::FieldCodec<AdAudience>::Load(AdAudience& v, const nlohmann::json& j, FieldContext&) {
  if (!j.is_object()) throw FieldError("expected an object of audience settings");
  // Resets to the defaults first, so a key left out of the data does not keep an earlier value.
  v = {};
  for (auto& [key, value] : j.items()) {
    bool* flag = key == "TagForChildDirectedTreatment" ? &v.TagForChildDirectedTreatment
                 : key == "TagForUnderAgeOfConsent"    ? &v.TagForUnderAgeOfConsent
                 : key == "NonPersonalizedAds"         ? &v.NonPersonalizedAds
                                                       : nullptr;
    if (flag) {
      if (!value.is_boolean()) throw FieldError(key + ": expected true or false");
      *flag = value.get<bool>();
    } else if (key == "MaxAdContentRating") {
      // A value that is not a string becomes an empty rating here, so it meets the same error as
      // an unknown name.
      auto rating = value.is_string() ? cp::ads::RatingFromName(value.get<std::string>()) : std::nullopt;
      if (!rating) throw FieldError("MaxAdContentRating: expected \"G\", \"PG\", \"T\", \"MA\" or \"\"");
      v.MaxAdContentRating = *rating;
    } else {
      throw FieldError("unknown audience setting '" + key + "'");
    }
  }
}

std::string cp::FieldCodec<AdAudience>::Show(const AdAudience& v) {
  return nlohmann::json{{"TagForChildDirectedTreatment", v.TagForChildDirectedTreatment},
                        {"TagForUnderAgeOfConsent", v.TagForUnderAgeOfConsent},
                        {"MaxAdContentRating", cp::ads::RatingName(v.MaxAdContentRating)},
                        {"NonPersonalizedAds", v.NonPersonalizedAds}}
      .dump();
}

cp::ads::AdRequest ChildRequest(cp::World& world, const AdAudience& audience) {
  ConsentStatus consent = cp::ads::SimulatedSdks::Of(world).consent().GetConsentStatus();
  // Unknown and Required both count as unsettled. With `NonPersonalizedAds` false and the status
  // Required, the request still becomes non-personalised and carries npa "1"; with Obtained it
  // stays personalised and has no such entry.
  bool settled = consent == ConsentStatus::Obtained || consent == ConsentStatus::NotRequired;
  cp::ads::AdRequest request;
  request.tagForChildDirectedTreatment = audience.TagForChildDirectedTreatment;
  request.tagForUnderAgeOfConsent = audience.TagForUnderAgeOfConsent;
  request.maxAdContentRating = audience.MaxAdContentRating;
  request.nonPersonalizedAds = audience.NonPersonalizedAds || !settled;
  if (request.nonPersonalizedAds) request.extras["npa"] = "1";  // the networks' own spelling of it
  return request;
}

// Required does not block by itself: once the form is off screen, ads may show even though consent
// is still outstanding.
bool FullScreenAdsAllowed(cp::World& world) {
  auto& consent = cp::ads::SimulatedSdks::Of(world).consent();
  return consent.GetConsentStatus() != ConsentStatus::Unknown && !consent.FormShowing();
}
