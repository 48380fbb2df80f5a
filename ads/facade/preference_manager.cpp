/*
 * Reads and writes one stored integer; a missing key counts as ads on.
 */
#include "ads/facade/preference_manager.h"

bool PreferenceManager::GetAdsStatus(const cp::Settings& settings) {
  return settings.GetInt(RemoveAds, 0) == 0;
}

void PreferenceManager::SetAdsStatus(cp::Settings& settings, int value) {
  settings.SetInt(RemoveAds, value);
}
