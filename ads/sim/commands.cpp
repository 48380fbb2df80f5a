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
// and, for the runner's screen walk, the check "banners": no active button or touch area of the
// game overlaps a banner on screen, on a 16:9 and on a 4:3 device screen.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/ads_sim.h"
#include "platform/components.h"
#include "platform/headless/runner.h"
#include "platform/world.h"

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
  Sdks(r).SetOverlay(w[1] == "on");
  return {};
}

// Where an object takes touches on the reference screen (screen pixels, y down).
cp::ads::ScreenRect TouchRectOf(cp::World& world, const cp::Object& o) {
  cp::World::TouchRect r = world.TouchRectOf(o);
  return {r.min, r.max};
}

// What a child can touch: an active, enabled button or touch area of the game, not behind a
// canvas group that takes no touches.
bool TakesTouches(const cp::Object& o) {
  const cp::UiButton* b = o.Find<cp::UiButton>();
  const cp::TouchArea* t = o.Find<cp::TouchArea>();
  bool ui = o.IsUi() && b && b->enabled && b->interactable;
  bool area = !o.IsUi() && t && t->enabled && !t->trigger;
  return (ui || area) && !cp::World::UiBlocked(o) && !cp::ads::OnOverlay(o);
}

std::string BannersClear(ActionRunner& r) {
  std::vector<cp::ads::ShownAd> banners;
  for (auto& ad : Sdks(r).ads().OnScreen())
    if (ad.kind == cp::ads::ShownAd::Kind::Banner) banners.push_back(ad);
  if (banners.empty()) return {};
  struct Screen {
    const char* name;
    float aspect;
  };
  const Screen screens[] = {{"16:9", 16.0f / 9}, {"4:3", 4.0f / 3}};
  // Only the part of a control inside the game's picture can be covered; the rest is cut off.
  const cp::ads::ScreenRect game{{0, 0}, {cp::Camera::kScreenW, cp::Camera::kScreenH}};
  std::string found;
  int count = 0;
  std::vector<cp::Obj> controls;
  r.world().ForEachObject([&](cp::Object& o) {
    if (o.IsActiveInScene() && TakesTouches(o) && TouchRectOf(r.world(), o).Overlaps(game))
      controls.push_back(o.Self());
  });
  // A control counts where a finger would reach it without the banner: not where the game draws
  // something over it that takes the touch first (a loading screen over a step left active).
  auto reached = [&](const cp::Object& o, const cp::ads::ScreenRect& area) {
    for (float fy : {0.1f, 0.5f, 0.9f})
      for (float fx : {0.1f, 0.5f, 0.9f}) {
        cp::Vec2 p{area.min.x + (area.max.x - area.min.x) * fx, area.min.y + (area.max.y - area.min.y) * fy};
        cp::Obj hit = Sdks(r).PickUnderOverlay(p);
        for (const cp::Object* a = hit.Get(); a; a = a->Parent().Get())
          if (a == &o) return true;
        for (const cp::Object* a = &o; a && hit; a = a->Parent().Get())
          if (a == hit.Get()) return true;
      }
    return false;
  };
  for (cp::Obj& control : controls) {
    const cp::Object& o = *control;
    cp::ads::ScreenRect rect = TouchRectOf(r.world(), o);
    bool done = false;
    for (auto& banner : banners)
      for (auto& screen : screens) {
        if (done) break;
        cp::ads::ScreenRect b = cp::ads::BannerRect(banner, screen.aspect);
        cp::ads::ScreenRect area{
            {std::max({rect.min.x, b.min.x, game.min.x}), std::max({rect.min.y, b.min.y, game.min.y})},
            {std::min({rect.max.x, b.max.x, game.max.x}), std::min({rect.max.y, b.max.y, game.max.y})}};
        if (rect.Overlaps(b) && area.min.x < area.max.x && area.min.y < area.max.y && reached(o, area)) {
          if (count++ < 4)
            found += std::string(found.empty() ? "" : "; ") + o.Path() + " overlaps the banner ad " +
                     banner.unit + " on a " + screen.name + " screen";
          done = true;
        }
      }
  }
  if (count > 4) found += " (and " + std::to_string(count - 4) + " more)";
  return found;
}

// A press meant for a game object that went down on an ad or the consent form names it; the
// overlay's own buttons are touched like any other object.
std::string Cover(ActionRunner& r, const cp::Object& touched, const cp::Object& target) {
  if (cp::ads::OnOverlay(target)) return {};
  return Sdks(r).CoverOf(touched);
}

[[maybe_unused]] const bool registered = [] {
  ActionRunner::AddCover(Cover);
  ActionRunner::AddScreenCheck("banners", BannersClear);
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
