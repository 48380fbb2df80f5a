// Action-script commands that steer the simulated SDKs and the device:
//   ads KIND fill|nofill|failshow|null   KIND: interstitial, rewarded, rewardedinterstitial, appopen,
//                                        banner, all, or an ad unit id
//   consent required|obtained|notrequired|unknown
//   network none|wifi|cellular
//   background S                          the app goes to the background for S seconds and returns
//   adclose / adclick                     the player closes / taps the full-screen ad on screen
//   consentanswer yes|no                  the player consents or closes the consent dialog
//   expectad KIND|none                    the full-screen ad on screen is of KIND (or there is none)
//   expectbanners N                       N banners are on screen
//   expectconsentform shown|hidden        whether the consent dialog is on screen
//   adoverlay on|off                      draw the test ads (pictures of headless runs)
#include <cmath>
#include <string>
#include <vector>

#include "platform/ads_sim.h"
#include "platform/headless/runner.h"

namespace {

using cp::ActionRunner;
using Words = std::vector<std::string>;

cp::ads::SimulatedSdks& Sdks(ActionRunner& r) {
  return cp::ads::SimulatedSdks::Of(r.world());
}

std::string Ads(ActionRunner& r, const Words& w) {
  if (w.size() != 3) return "ads needs a kind (or unit id) and fill, nofill, failshow or null";
  auto behaviour = cp::ads::BehaviourFromName(w[2]);
  if (!behaviour) return "ads: expected fill, nofill, failshow or null, not '" + w[2] + "'";
  auto& sdk = Sdks(r).ads();
  if (w[1] == "all") {
    sdk.SetBehaviour(std::nullopt, *behaviour);
  } else if (auto format = cp::ads::FormatFromName(w[1])) {
    sdk.SetBehaviour(format, *behaviour);
  } else {
    sdk.SetUnitBehaviour(w[1], *behaviour);
  }
  return {};
}

std::string Consent(ActionRunner& r, const Words& w) {
  auto status = w.size() == 2 ? cp::consent::StatusFromName(w[1]) : std::nullopt;
  if (!status) return "consent needs required, obtained, notrequired or unknown";
  Sdks(r).consent().SetStatus(*status);
  return {};
}

std::string Network(ActionRunner& r, const Words& w) {
  auto network = w.size() == 2 ? cp::ads::SimulatedSdks::NetworkFromName(w[1]) : std::nullopt;
  if (!network) return "network needs none, wifi or cellular";
  Sdks(r).SetNetwork(*network);
  return {};
}

std::string Background(ActionRunner& r, const Words& w) {
  double seconds = -1;
  try {
    size_t used = 0;
    if (w.size() == 2) seconds = std::stod(w[1], &used);
    if (w.size() == 2 && used != w[1].size()) seconds = -1;
  } catch (...) {
    seconds = -1;
  }
  if (!(seconds >= 0) || !std::isfinite(seconds)) return "background needs a number of seconds, 0 or more";
  // The game gets no frames while in the background; only the device clock moves on.
  r.world().SetAppPaused(true);
  r.world().device().AdvanceClock(seconds);
  r.world().SetAppPaused(false);
  r.Step();
  return {};
}

std::string AdClose(ActionRunner& r, const Words&) {
  return Sdks(r).ads().CloseFullScreen() ? "" : "no full-screen ad is on screen";
}

std::string AdClick(ActionRunner& r, const Words&) {
  return Sdks(r).ads().ClickFullScreen() ? "" : "no full-screen ad is on screen";
}

std::string ConsentAnswer(ActionRunner& r, const Words& w) {
  if (w.size() != 2 || (w[1] != "yes" && w[1] != "no")) return "consentanswer needs yes or no";
  return Sdks(r).consent().AnswerForm(w[1] == "yes") ? "" : "no consent form is on screen";
}

std::string ExpectAd(ActionRunner& r, const Words& w) {
  if (w.size() != 2) return "expectad needs an ad kind or none";
  std::string onScreen = "none";
  for (auto& ad : Sdks(r).ads().OnScreen())
    if (ad.kind == cp::ads::ShownAd::Kind::FullScreen) onScreen = cp::ads::FormatName(ad.format);
  return onScreen == w[1] ? "" : "expected " + w[1] + " on screen, found " + onScreen;
}

std::string ExpectBanners(ActionRunner& r, const Words& w) {
  if (w.size() != 2) return "expectbanners needs a count";
  int n = 0;
  for (auto& ad : Sdks(r).ads().OnScreen()) n += ad.kind == cp::ads::ShownAd::Kind::Banner;
  return std::to_string(n) == w[1] ? ""
                                   : "expected " + w[1] + " banners on screen, found " + std::to_string(n);
}

std::string ExpectConsentForm(ActionRunner& r, const Words& w) {
  if (w.size() != 2 || (w[1] != "shown" && w[1] != "hidden"))
    return "expectconsentform needs shown or hidden";
  bool shown = Sdks(r).consent().FormShowing();
  return shown == (w[1] == "shown") ? "" : std::string("the consent form is ") + (shown ? "shown" : "hidden");
}

std::string AdOverlay(ActionRunner& r, const Words& w) {
  if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return "adoverlay needs on or off";
  Sdks(r).SetOverlay(w[1] == "on", false);
  return {};
}

[[maybe_unused]] const bool registered = [] {
  ActionRunner::AddCommand("ads", Ads);
  ActionRunner::AddCommand("consent", Consent);
  ActionRunner::AddCommand("network", Network);
  ActionRunner::AddCommand("background", Background);
  ActionRunner::AddCommand("adclose", AdClose);
  ActionRunner::AddCommand("adclick", AdClick);
  ActionRunner::AddCommand("consentanswer", ConsentAnswer);
  ActionRunner::AddCommand("expectad", ExpectAd);
  ActionRunner::AddCommand("adoverlay", AdOverlay);
  ActionRunner::AddCommand("expectbanners", ExpectBanners);
  ActionRunner::AddCommand("expectconsentform", ExpectConsentForm);
  return true;
}();

}  // namespace
