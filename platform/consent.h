// The consent SDK (a user-messaging platform), simulated true to the public contract of such SDKs:
// request parameters (debug geography, under-age tag), an update of the consent information that
// completes with an error or none, whether a consent form is available, the consent status (unknown,
// required, not required, obtained), and loading and showing the form, each with its completion.
// Completions arrive on a worker thread of the SDK (the same SdkWorker as the ads SDK), after a
// latency in game time. While a form is on screen it is a dialog (see OnScreen) that the player
// answers by consenting or by closing it; headless, it closes itself after a while with the
// outcome the simulation is set to.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads_sdk_worker.h"
#include "platform/device.h"

namespace cp::consent {

enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentDebugSettings {
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  ConsentDebugSettings consentDebugSettings;
};

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
const char* StatusName(ConsentStatus status);  // "required", ...
std::optional<ConsentStatus> StatusFromName(
    const std::string& name);  // required, obtained, notrequired, unknown

struct FormError {
  int code = 0;
  std::string message;
};

using ErrorCallback = std::function<void(std::optional<FormError>)>;

class ConsentSdk;

// A loaded consent form; it can be shown once.
class ConsentForm : public std::enable_shared_from_this<ConsentForm> {
 public:
  explicit ConsentForm(std::weak_ptr<ConsentSdk> sdk) : sdk_(std::move(sdk)) {}
  // Shows the dialog; `onDismissed` runs (on an SDK thread) when it is closed, or with an error.
  void Show(ErrorCallback onDismissed);

 private:
  friend class ConsentSdk;
  const std::weak_ptr<ConsentSdk> sdk_;
  std::mutex mutex_;
  bool used_ = false;
};

// The simulated consent SDK. One per game world (see SimulatedSdks); thread-safe; made with make_shared.
class ConsentSdk : public std::enable_shared_from_this<ConsentSdk> {
 public:
  using TraceFn = std::function<void(const nlohmann::json&)>;

  ConsentSdk(std::shared_ptr<ads::SdkWorker> worker, TraceFn trace);

  // Asks for the consent information; the status and form availability are known when it completes.
  void Update(const ConsentRequestParameters& parameters, ErrorCallback onComplete);
  bool IsConsentFormAvailable() const;  // false for a user tagged under the age of consent
  ConsentStatus GetConsentStatus() const;
  // Loads the form; `onLoaded` gets the form, or an error.
  void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> onLoaded);

  // --- simulation ---
  // Applies the "consent" settings (see README); returns "" or an error (then nothing is applied).
  // With `apply` false it only checks them.
  std::string Configure(const nlohmann::json& settings, bool apply = true);
  // What updates report from now on and what a dismissed form leaves; a form showing closes with it
  // unless it is `Required` (the player closed it without choosing).
  void SetStatus(ConsentStatus status);
  void SetReachability(Reachability network);
  // The player's answer from an earlier launch (real SDKs keep it on the device): reported from the
  // start and by updates in the consent area. `store` is told every later answer, to keep it.
  void Remember(std::optional<ConsentStatus> answer, std::function<void(ConsentStatus)> store);
  bool FormShowing() const;         // the dialog is on screen
  bool AnswerForm(bool consented);  // the player consents or closes the dialog; false if none showed

 private:
  friend class ConsentForm;
  void ShowForm(std::shared_ptr<ConsentForm> form, ErrorCallback onDismissed);
  // Closes the dialog of `session` leaving `outcome` (none: what the simulation is set to).
  void Dismiss(uint64_t session, std::optional<ConsentStatus> outcome);
  void Trace(const char* action, nlohmann::json extra = {}) const;

  const std::shared_ptr<ads::SdkWorker> worker_;
  const TraceFn trace_;
  mutable std::mutex mutex_;
  // What Configure sets, replaced as a whole so that a rejected setting changes nothing.
  struct Config {
    double updateSeconds = 0.5, loadSeconds = 0.5, formSeconds = 3;
    ConsentStatus configured = ConsentStatus::Required;  // what an update in the consent area reports
    ConsentStatus afterForm = ConsentStatus::Obtained;   // what a form closed by itself leaves
    bool formAvailable = true;
  } config_;
  ConsentStatus status_ = ConsentStatus::Unknown;
  bool updated_ = false;
  bool underAge_ = false;  // the last update tagged the user under the age of consent
  Reachability network_ = Reachability::LocalArea;
  bool showing_ = false;
  uint64_t session_ = 0;
  ErrorCallback onDismissed_;
  std::function<void(ConsentStatus)> store_;
};

}  // namespace cp::consent
