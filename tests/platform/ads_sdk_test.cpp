/*
 * Drives the simulated ads and consent SDKs through loading, showing, failing and answering. An
 * SdkWorker carries the work: a request is queued, Pump lets its time pass, and the callbacks run
 * on the worker's thread. The tests read their results straight after Pump, so they rely on it
 * returning once the due callbacks have run. The settings test also builds whole worlds on a
 * temporary data folder, where SimulatedSdks reads ads_simulation.json and running the world takes
 * the place of Pump.
 */
#include "platform/ads_sdk.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/ads_sim.h"
#include "platform/consent.h"
#include "support/test_world.h"

namespace {

using namespace cp::ads;

// Members are built in this order and destroyed in reverse. The worker must come before ads, which
// is built from it, and lines and mutex before ads because its hook writes to them. The hook holds
// this, so the struct has to stay in place; the mutex already rules out copying and moving it.
struct Sdk {
  std::shared_ptr<SdkWorker> worker = std::make_shared<SdkWorker>();
  std::vector<nlohmann::json> lines;
  std::mutex mutex;
  std::shared_ptr<AdsSdk> ads =
      std::make_shared<AdsSdk>(worker, AdsSdk::Hooks{{}, [this](const nlohmann::json& l) {
                                                       // The hook can be called from the worker's thread as
                                                       // well as the test's, so the list is written under
                                                       // the lock.
                                                       std::lock_guard lock(mutex);
                                                       lines.push_back(l);
                                                     }});
  int Count(const std::string& action) {
    std::lock_guard lock(mutex);
    int n = 0;
    for (auto& l : lines) n += l.value("action", "") == action;
    return n;
  }
};

TEST(AdsSdk, loads_complete_after_their_latency_on_an_sdk_thread) {
  Sdk s;
  // These are written on the worker's thread and read on the test's, hence the atomics. The plain
  // thread id is read only after the Pump that delivers the callback.
  std::atomic<bool> done{false}, onWorker{false};
  std::thread::id caller = std::this_thread::get_id(), called;
  s.ads->Load(AdFormat::Interstitial, "unit", {},
              [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError>) {
                called = std::this_thread::get_id();
                onWorker = s.worker->OnWorkerThread();
                done = ad != nullptr;
              });
  s.worker->Pump(0.99);
  EXPECT_FALSE(done) << "not before the load latency of 1 s";
  s.worker->Pump(1.0);
  EXPECT_TRUE(done);
  EXPECT_TRUE(onWorker);
  EXPECT_NE(called, caller);
}

TEST(AdsSdk, each_behaviour_ends_a_load_and_a_show_as_set) {
  struct Case {
    Behaviour behaviour;
    cp::Reachability network;
    bool ad, error;
    int errorCode;
    const char* afterShow;  // the last full-screen event, or "" when there is no ad
  };
  // Without a network even a unit set to fill fails, with code 2, while an unfilled request gives
  // code 3. Null is the odd one: the callback gets neither an ad nor an error, so callers cannot
  // take a missing error to mean success.
  const Case cases[] = {
      {Behaviour::Fill, cp::Reachability::LocalArea, true, false, 0, "closed"},
      {Behaviour::NoFill, cp::Reachability::LocalArea, false, true, 3, ""},
      {Behaviour::FailShow, cp::Reachability::Carrier, true, false, 0, "failed"},
      {Behaviour::Null, cp::Reachability::LocalArea, false, false, 0, ""},
      {Behaviour::Fill, cp::Reachability::None, false, true, 2, ""},
  };
  for (const Case& c : cases) {
    // A new SDK for each row keeps one row's behaviour and network from leaking into the next.
    Sdk s;
    s.ads->SetBehaviour(AdFormat::Rewarded, c.behaviour);
    s.ads->SetReachability(c.network);
    std::shared_ptr<FullScreenAd> ad;
    std::optional<AdError> error;
    s.ads->Load(AdFormat::Rewarded, "unit", {},
                [&](std::shared_ptr<FullScreenAd> a, std::optional<AdError> e) {
                  ad = a;
                  error = e;
                });
    s.worker->Pump(1);
    // A failure is labelled with the behaviour's number alone. The first and last rows share Fill,
    // so they can be told apart only by their expected values.
    SCOPED_TRACE(static_cast<int>(c.behaviour));
    EXPECT_EQ(ad != nullptr, c.ad);
    EXPECT_EQ(error.has_value(), c.error);
    if (error) {
      EXPECT_EQ(error->code, c.errorCode);
    }
    if (!ad) continue;
    std::vector<std::string> events;
    std::mutex m;
    auto note = [&](const char* e) {
      std::lock_guard lock(m);
      events.push_back(e);
    };
    // The callbacks are given by position, so their order must follow the struct's fields. A
    // swapped pair would still compile where the types agree, and the events would be noted under
    // the wrong names.
    ad->SetCallbacks({[&](const AdValue&) { note("paid"); }, [&] { note("impression"); },
                      [&] { note("clicked"); }, [&] { note("opened"); }, [&] { note("closed"); },
                      [&](const AdError&) { note("failed"); }});
    int rewards = 0;
    EXPECT_TRUE(ad->CanShowAd());
    ad->Show([&](const Reward&) { ++rewards; });
    EXPECT_FALSE(ad->CanShowAd()) << "an ad shows once";
    s.worker->Pump(1);
    s.worker->Pump(10);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), c.afterShow);
    // Only rows that produced an ad get this far, which means Fill and FailShow. The reward
    // belongs to the ad that ran to its close, not to the one that failed to show.
    EXPECT_EQ(rewards, c.behaviour == Behaviour::Fill ? 1 : 0);
  }
}

TEST(AdsSdk, banners_show_at_their_position_only_once_loaded_and_while_not_hidden) {
  Sdk s;
  auto view = s.ads->CreateBanner("unit/banner", AdSize::Banner(), AdPosition::Top);
  std::atomic<int> loaded{0};
  view->SetCallbacks({[&] { ++loaded; }});
  view->LoadAd({});
  // Hiding while the load is still under way must not cancel it: the loaded callback still arrives
  // once, and the banner simply stays off the screen.
  view->Hide();
  s.worker->Pump(1);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(s.ads->OnScreen().empty());
  view->Show();
  // The banner was created at the top, so finding it at the bottom left shows that a move after
  // loading takes effect.
  view->SetPosition(AdPosition::BottomLeft);
  auto shown = s.ads->OnScreen();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].position, AdPosition::BottomLeft);
  // A behaviour set for one unit applies to that unit, so the first banner stays loaded while this
  // one fails with code 3.
  s.ads->SetUnitBehaviour("unit/other", Behaviour::NoFill);
  auto other = s.ads->CreateBanner("unit/other", AdSize::MediumRectangle(), AdPosition::Center);
  std::atomic<int> failed{0};
  other->SetCallbacks({{}, [&](const AdError& e) { failed = e.code; }});
  other->LoadAd({});
  s.worker->Pump(2);
  EXPECT_EQ(failed, 3);
  EXPECT_EQ(s.ads->OnScreen().size(), 1u) << "a view that did not load is not drawn";
}

TEST(AdsSdk, simulation_settings_come_from_the_data_folder_and_bad_ones_are_refused_whole) {
  Sdk s;
  // The 3 second latency is valid and only the behaviour name is bad. If the valid half were kept,
  // the load below would not be done after one second.
  EXPECT_NE(s.ads->Configure({{"loadSeconds", 3}, {"behaviour", {{"rewarded", "sometimes"}}}}), "");
  std::atomic<bool> done{false};
  s.ads->Load(AdFormat::Rewarded, "u", {}, [&](auto, auto) { done = true; });
  s.worker->Pump(1);
  EXPECT_TRUE(done) << "the load latency was not changed by the refused settings";

  auto dir = std::filesystem::temp_directory_path() / ("chefpop-sim-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the world opens it. A number is not a behaviour name, so the file must be refused.
  std::ofstream(dir / "ads_simulation.json") << R"({"ads": {"behaviour": {"banner": 7}}})";
  {
    cp::test::TestWorld w(dir);
    // The result is not needed here; the call is made for the log line it should leave in the
    // trace.
    SimulatedSdks::Of(*w);
    bool named = false;
    for (auto& l : w->trace().Lines())
      named = named || (l.value("type", "") == "log" &&
                        l.value("text", "").find("ads_simulation.json ignored") != std::string::npos);
    EXPECT_TRUE(named);
  }
  // A file whose consent part is bad is ignored as a whole: its valid ad settings are not applied.
  std::ofstream(dir / "ads_simulation.json")
      << R"({"ads": {"behaviour": {"rewarded": "nofill"}}, "consent": {"status": "maybe"}})";
  {
    cp::test::TestWorld w(dir);
    std::optional<AdError> error;
    bool done = false;
    // An empty error means both "not finished" and "loaded", so done is needed to tell the two
    // apart.
    SimulatedSdks::Of(*w).ads().Load(AdFormat::Rewarded, "u", {}, [&](auto, std::optional<AdError> e) {
      error = e;
      done = true;
    });
    w.Run(1.1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(error) << "the ad settings of a refused file were applied";
  }
  std::ofstream(dir / "ads_simulation.json")
      << R"({"ads": {"behaviour": {"rewarded": "nofill"}}, "network": "cellular"})";
  {
    cp::test::TestWorld w(dir);
    auto& sdks = SimulatedSdks::Of(*w);
    EXPECT_EQ(w->device().Network(), cp::Reachability::Carrier);
    std::optional<AdError> error;
    sdks.ads().Load(AdFormat::Rewarded, "u", {}, [&](auto, std::optional<AdError> e) { error = e; });
    w.Run(1.1);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 3) << "the data folder's file replaces the shipped one";
  }
  std::filesystem::remove_all(dir);
}

TEST(ConsentSdk, the_update_reports_the_status_set_and_the_form_can_be_answered) {
  struct Case {
    cp::consent::ConsentStatus configured;
    cp::consent::DebugGeography geography;
    cp::consent::ConsentStatus reported;
  };
  using cp::consent::ConsentStatus;
  using cp::consent::DebugGeography;
  // Inside the EEA the configured status is reported as it is. Outside it, Required becomes
  // NotRequired.
  const Case cases[] = {
      {ConsentStatus::Required, DebugGeography::EEA, ConsentStatus::Required},
      {ConsentStatus::Obtained, DebugGeography::EEA, ConsentStatus::Obtained},
      {ConsentStatus::NotRequired, DebugGeography::EEA, ConsentStatus::NotRequired},
      {ConsentStatus::Required, DebugGeography::NotEEA, ConsentStatus::NotRequired},
  };
  for (const Case& c : cases) {
    auto worker = std::make_shared<SdkWorker>();
    auto sdk = std::make_shared<cp::consent::ConsentSdk>(worker, nullptr);
    sdk->SetStatus(c.configured);
    cp::consent::ConsentRequestParameters p;
    p.consentDebugSettings.debugGeography = c.geography;
    std::atomic<bool> updated{false};
    sdk->Update(p, [&](std::optional<cp::consent::FormError> e) { updated = !e; });
    worker->Pump(1);
    EXPECT_TRUE(updated);
    EXPECT_EQ(sdk->GetConsentStatus(), c.reported);
    EXPECT_TRUE(sdk->IsConsentFormAvailable());
  }
  auto worker = std::make_shared<SdkWorker>();
  auto sdk = std::make_shared<cp::consent::ConsentSdk>(worker, nullptr);
  sdk->Update({}, [](auto) {});
  worker->Pump(1);
  std::shared_ptr<cp::consent::ConsentForm> form;
  sdk->LoadForm([&](auto f, auto) { form = f; });
  worker->Pump(2);
  ASSERT_TRUE(form);
  std::atomic<int> dismissed{0};
  // The sum records how each showing ended: 1 for a plain dismissal, 10 for an error. The first
  // showing leaves 1 and the refused second one makes 11, where a second plain dismissal would
  // have made 2.
  form->Show([&](auto e) { dismissed += e ? 10 : 1; });
  EXPECT_TRUE(sdk->FormShowing());
  EXPECT_TRUE(sdk->AnswerForm(true));
  worker->Pump(2);
  EXPECT_EQ(dismissed, 1);
  EXPECT_EQ(sdk->GetConsentStatus(), cp::consent::ConsentStatus::Obtained);
  form->Show([&](auto e) { dismissed += e ? 10 : 1; });
  worker->Pump(3);
  EXPECT_EQ(dismissed, 11) << "a form shows once";
}

}  // namespace
