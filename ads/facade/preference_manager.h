// The remove-ads switch that the whole ad subsystem consults, kept in the stored settings under
// "RemoveAds". A plain class of class-wide operations; each takes the stored settings it works on.
#pragma once

#include "platform/settings.h"
#include "shell/state/keys.h"

class PreferenceManager {
 public:
  static constexpr const char* RemoveAds = keys::RemoveAds;  // the stored key of the switch

  // True (ads on) while "RemoveAds" reads 0; any other value switches ads off.
  static bool GetAdsStatus(const cp::Settings& settings);
  // Stores `value` under "RemoveAds".
  static void SetAdsStatus(cp::Settings& settings, int value);
};
