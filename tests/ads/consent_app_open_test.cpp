/*
 * Runs the app-open ad loaders and the consent flow on simulated SDKs and checks what they load
 * and show. Each test builds a small JSON scene, lets game time pass with `Run` and counts
 * matching lines in the trace. Ads age by the device clock, which the tests move forward in one
 * jump, so hours pass without running frames. The starting conditions, such as consent status,
 * network or removed ads, are set before the scene loads, because loading starts the flows.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "ads/consent/app_open.h"
#include "ads/consent/gdpr_qor_manager.h"
#include "platform/ads_sim.h"
#include "support/test_world.h"

namespace {

using cp::consent::ConsentStatus;

// An empty `format` matches every line; the consent checks use it that way.
int SdkCount(cp::World& w, const std::string& sdk, const std::string& action,
             const std::string& format = "") {
  int n = 0;
  for (auto& l : w.trace().Lines())
    if (l.value("type", "") == "ad" && l.value("sdk", "") == sdk && l.value("action", "") == action &&
        (format.empty() || l.value("format", "") == format))
      ++n;
  return n;
}

int Lines(cp::World& w, const std::string& text) {
  int n = 0;
  for (auto& l : w.trace().Lines()) n += l.value("type", "") == "log" && l.value("text", "") == text;
  return n;
}

// The app goes to the background for `seconds` of device time and comes back.
void Background(cp::test::TestWorld& w, double seconds) {
  // The clock moves between pause and resume, so the loader finds the ad already aged when the app
  // returns. The last frame lets the scripts act on it.
  w->SetAppPaused(true);
  w->device().AdvanceClock(seconds);
  w->SetAppPaused(false);
  w.Frame();
}

// Consent settles at 0.5 s as not required (the players are under the age of consent).
const std::string kConsent =
    R"({"name":"GDPR","scripts":[{"type":"GDPR_QorManager","fields":{"TagForUnderAgeOfConsent":true}}]})";

// The consent object belongs in the scene because a loaded app-open ad is still not shown until
// consent is known.
std::string AppOpenScene(bool hideAd) {
  return R"({"scene":"AppOpen","objects":[)" + kConsent +
         R"(,{"name":"appOpenCalling","scripts":[{"type":"appOpenCalling","fields":{)"
         R"("_adUnitId":"unit/appopen","hideAd":)" +
         std::string(hideAd ? "true" : "false") + "}}]}]}";
}

std::string SecondLoaderScene() {
  return R"({"scene":"S","objects":[)" + kConsent +
         R"(,{"name":"appOpenManager","scripts":[{"type":"appOpenManager","fields":{"Admob_App_Open":"unit/appopen2"}}]}]})";
}

// The first return shows the first ad. After it closes a second one loads, but the next absence
// lasts 14401 s, past the limit of 14400 s, so the count of shows stays at 1 on both later
// returns.
TEST(AppOpen, a_loaded_ad_shows_on_each_return_to_the_foreground_until_it_expires) {
  cp::test::TestWorld w;
  w.Load(AppOpenScene(false));
  w.Run(1.5);
  EXPECT_FALSE(w->device().RunInBackground());
  Background(w, 60);
  w.Frame();
  EXPECT_EQ(SdkCount(*w, "ads", "show", "appopen"), 1);
  w.Run(6);  // closes by itself; the next one loads
  EXPECT_EQ(SdkCount(*w, "ads", "load", "appopen"), 2);
  w.Run(1.5);
  Background(w, 4 * 3600 + 1);  // the second ad is now older than 4 hours on the device clock
  w.Run(1);
  EXPECT_EQ(SdkCount(*w, "ads", "show", "appopen"), 1);
  Background(w, 5);
  EXPECT_EQ(SdkCount(*w, "ads", "show", "appopen"), 1) << "an expired ad is never offered again";
  EXPECT_EQ(w.Faults(), 0) << w.LastFault();
}

TEST(AppOpen, an_ad_shows_until_it_is_four_hours_old) {
  struct Case {
    double away;
    int shows;
  };
  // The ad loads within the first 1.5 s, so its age is slightly more than the time away. The
  // margin of 60 s absorbs that: 14340 s stays below 14400 s and 14460 s is above it.
  for (Case c : {Case{4 * 3600 - 60, 1}, Case{4 * 3600 + 60, 0}}) {
    cp::test::TestWorld w;
    w.Load(AppOpenScene(false));
    w.Run(1.5);
    Background(w, c.away);
    w.Frame();
    EXPECT_EQ(SdkCount(*w, "ads", "show", "appopen"), c.shows) << "back after " << c.away << " s";
  }
}

TEST(AppOpen, hidden_or_removed_ads_show_nothing) {
  {
    cp::test::TestWorld w;
    w.Load(AppOpenScene(true));
    w.Run(1.5);
    Background(w, 10);
    // A hidden ad is reported as not ready, once for the single return.
    EXPECT_EQ(Lines(*w, "App open ad is not ready yet."), 1);
    EXPECT_EQ(SdkCount(*w, "ads", "show", "appopen"), 0);
  }
  {
    cp::test::TestWorld w;
    // Must be set before the scenes load, or the loads at the start would not see it and the count
    // of 0 below would fail.
    w->settings().SetInt("RemoveAds", 1);
    w.Load(AppOpenScene(false));
    w.Load(SecondLoaderScene());  // both loaders: neither requests an ad
    w.Run(1.5);
    Background(w, 10);
    appOpenManager::instance.get()->showAppOpen();
    w.Run(0.2);
    EXPECT_EQ(SdkCount(*w, "ads", "load", "appopen"), 0);
    EXPECT_EQ(SdkCount(*w, "ads", "show", "appopen"), 0);
  }
}

// The same scene is loaded twice, which creates a second manager; one object with the script must
// remain.
TEST(AppOpen, a_second_app_open_manager_removes_itself) {
  cp::test::TestWorld w;
  const std::string scene = SecondLoaderScene();
  w.Load(scene);
  w.Run(1.5);
  w.Load(scene);
  w.Run(1.5);
  int managers = 0;
  w->ForEachObject([&](cp::Object& o) { managers += o.FindScript<appOpenManager>() != nullptr; });
  EXPECT_EQ(managers, 1);
  appOpenManager::instance.get()->showAppOpen();
  w.Run(0.2);
  // Shows that `instance` still refers to a working manager with a loaded ad, not to the one that
  // was removed.
  EXPECT_TRUE(appOpenManager::instance.get()->isShowingAd);
  EXPECT_EQ(SdkCount(*w, "ads", "show", "appopen"), 1);
}

TEST(AppOpen, the_second_loader_shows_an_ad_younger_than_four_hours_once_at_a_time) {
  struct Case {
    double age;
    int shows;
  };
  // Ages on both sides of the limit of 14400 s. The middle case, 14340 s, still shows, and two
  // requests in a row give one show, not two.
  for (Case c : {Case{60, 1}, Case{4 * 3600 - 60, 1}, Case{4 * 3600 + 60, 0}}) {
    cp::test::TestWorld w;
    w.Load(SecondLoaderScene());
    w.Run(1.5);
    w->device().AdvanceClock(c.age);
    appOpenManager::instance.get()->showAppOpen();
    w.Run(0.2);
    appOpenManager::instance.get()->showAppOpen();  // asked again while the first is on screen
    w.Run(0.2);
    EXPECT_EQ(SdkCount(*w, "ads", "show", "appopen"), c.shows) << "an ad " << c.age << " s old";
  }
}

TEST(Consent, the_form_shows_while_consent_is_required_and_again_after_a_dismissal) {
  struct Case {
    ConsentStatus status;
    bool underAge;  // the request's under-age tag
    int forms;      // forms shown after the player closes the first without choosing
  };
  // In the first case the form appears, is closed without a choice and appears again, which makes
  // 2. The last case starts from the same status, but the under-age tag keeps the count at 0.
  for (const Case& c : {Case{ConsentStatus::Required, false, 2}, Case{ConsentStatus::NotRequired, false, 0},
                        Case{ConsentStatus::Obtained, false, 0}, Case{ConsentStatus::Required, true, 0}}) {
    SCOPED_TRACE(std::string(cp::consent::StatusName(c.status)) + (c.underAge ? ", under age" : ""));
    cp::test::TestWorld w;
    auto& consent = cp::ads::SimulatedSdks::Of(*w).consent();
    // Set before the scene loads, so the first consent update already reports this status.
    consent.SetStatus(c.status);
    w.Load(std::string(R"({"scene":"C","objects":[{"name":"GDPR","scripts":[{"type":"GDPR_QorManager",)") +
           R"("fields":{"TagForUnderAgeOfConsent":)" + (c.underAge ? "true" : "false") + "}}]}]}");
    w.Run(1.2);
    if (c.underAge) {
      // Nobody under the age of consent is asked: no form is even loaded, and consent is not required.
      consent.SetStatus(ConsentStatus::Required);
      // Required is set again after the first flow has run, to show that the tag still wins: 1.2 s
      // later the status reads NotRequired.
      w.Run(1.2);
      EXPECT_EQ(SdkCount(*w, "consent", "loadForm"), 0);
      EXPECT_EQ(consent.GetConsentStatus(), ConsentStatus::NotRequired);
    }
    if (consent.FormShowing()) {
      consent.AnswerForm(false);  // closed without a choice: still required
      w.Run(1.2);
    }
    EXPECT_EQ(SdkCount(*w, "consent", "showForm"), c.forms);
    // Only the first case gets here with a form on screen, its second one. Answering it must end
    // the flow with the count still at 2.
    if (consent.FormShowing()) {
      consent.AnswerForm(true);
      w.Run(1.2);
      EXPECT_FALSE(consent.FormShowing());
      EXPECT_EQ(SdkCount(*w, "consent", "showForm"), c.forms) << "obtained: not shown again";
    }
    EXPECT_EQ(w.Faults(), 0) << w.LastFault();
  }
}

TEST(Consent, the_players_answer_is_kept_from_one_launch_to_the_next) {
  // `mkdtemp` replaces the X's in place, so `dir` must be a writable string and afterwards holds
  // the real directory name.
  std::string dir = (std::filesystem::temp_directory_path() / "chefpop-consent-XXXXXX").string();
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  const std::string scene =
      R"({"scene":"C","objects":[{"name":"GDPR","scripts":[{"type":"GDPR_QorManager"}]}]})";
  struct Launch {
    std::optional<bool> answer;  // what the player does with a form, if one shows
    ConsentStatus before;        // the status the SDK reports before its first update
    int forms;
  };
  // The launches run in order and depend on each other: the first stores the answer the other two
  // read. The third shows that the answer also survives a launch in which nothing was asked.
  const Launch launches[] = {
      {true, ConsentStatus::Unknown, 1},           // consents
      {std::nullopt, ConsentStatus::Obtained, 0},  // remembered: no form
      {std::nullopt, ConsentStatus::Obtained, 0},
  };
  for (const Launch& l : launches) {
    // All launches share `dir`, the only thing that carries over, since each world is destroyed at
    // the end of its pass.
    cp::test::TestWorld w(dir);
    auto& consent = cp::ads::SimulatedSdks::Of(*w).consent();
    // Checked before the scene loads, so the status comes from what was stored and not from a new
    // update.
    EXPECT_EQ(consent.GetConsentStatus(), l.before);
    w.Load(scene);
    w.Run(1.2);
    if (l.answer && consent.FormShowing()) {
      consent.AnswerForm(*l.answer);
      w.Run(0.5);
    }
    // A form that appeared in a later launch would stay unanswered and be counted here, where 0 is
    // expected.
    EXPECT_EQ(SdkCount(*w, "consent", "showForm"), l.forms);
    EXPECT_EQ(consent.GetConsentStatus(), ConsentStatus::Obtained);
  }
  std::filesystem::remove_all(dir);
}

TEST(Consent, an_update_error_ends_the_flow_with_one_error_line) {
  cp::test::TestWorld w;
  // With no network the consent update cannot succeed, which is the failure this test needs.
  cp::ads::SimulatedSdks::Of(*w).SetNetwork(cp::Reachability::None);
  w.Load(R"({"scene":"C","objects":[{"name":"GDPR","scripts":[{"type":"GDPR_QorManager"}]}]})");
  w.Run(2);
  int errors = 0;
  // Counts error lines from every source, so exactly 1 also means that nothing else went wrong. No
  // form load afterwards shows that the flow stopped at the update.
  for (auto& l : w->trace().Lines()) errors += l.value("level", "") == "error";
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(SdkCount(*w, "consent", "loadForm"), 0);
}

}  // namespace
