/*
 * Simulates a consent SDK as a small state machine behind one mutex: an update settles the status,
 * a form can then be loaded and shown, and its dismissal sets the status again. Requests pick
 * their error at the time of the call and finish later on the worker, through weak pointers, so
 * work still queued when the SDK is gone does nothing. Each showing of a form has its own session
 * number, which ties a queued dismissal to the dialog it was meant for. Traces and callbacks run
 * with the mutex released.
 */
#include "platform/consent.h"

#include <algorithm>

namespace cp::consent {

namespace {

struct StatusRow {
  ConsentStatus status;
  const char* name;
};
// Serves both directions of the name lookup, so a new status needs a row here to be printed and to
// be accepted in settings.
constexpr StatusRow kStatuses[] = {
    {ConsentStatus::Unknown, "unknown"},
    {ConsentStatus::Required, "required"},
    {ConsentStatus::NotRequired, "notrequired"},
    {ConsentStatus::Obtained, "obtained"},
};

const FormError kNetworkError{2, "Error making request: the network is unreachable."};
const FormError kNotUpdated{1, "Consent information has not been updated."};
const FormError kNoForm{3, "No available form can be built."};
// Shares its code with the error below; callers can tell the two apart only by the message.
const FormError kFormUsed{4, "The consent form has already been shown."};
const FormError kFormShowing{4, "Another consent form is already showing."};

}  // namespace

const char* StatusName(ConsentStatus status) {
  for (const auto& r : kStatuses)
    if (r.status == status) return r.name;
  return "?";
}

std::optional<ConsentStatus> StatusFromName(const std::string& name) {
  for (const auto& r : kStatuses)
    if (name == r.name) return r.status;
  return std::nullopt;
}

ConsentSdk::ConsentSdk(std::shared_ptr<ads::SdkWorker> worker, TraceFn trace)
    : worker_(std::move(worker)), trace_(std::move(trace)) {}

// The mutex is not recursive, so call this with `mutex_` released, in case the trace function asks
// the SDK something. Keys in `extra` replace `sdk` or `action` if they have the same name.
void ConsentSdk::Trace(const char* action, nlohmann::json extra) const {
  if (!trace_) return;
  nlohmann::json line = {{"sdk", "consent"}, {"action", action}};
  if (extra.is_object())
    for (auto& [k, v] : extra.items()) line[k] = v;
  trace_(line);
}

void ConsentSdk::Update(const ConsentRequestParameters& parameters, ErrorCallback onComplete) {
  std::optional<FormError> error;
  double delay;
  {
    std::lock_guard lock(mutex_);
    // The network is looked at now, not at completion: losing it during the delay does not fail
    // this update, and regaining it does not rescue one.
    if (network_ == Reachability::None) error = kNetworkError;
    delay = config_.updateSeconds;
  }
  Trace("update", {{"underAge", parameters.tagForUnderAgeOfConsent},
                   {"debugGeography", static_cast<int>(parameters.consentDebugSettings.debugGeography)}});
  std::weak_ptr<ConsentSdk> weak = weak_from_this();
  worker_->After(delay, [weak, parameters, error, onComplete = std::move(onComplete)] {
    auto self = weak.lock();
    if (!self) return;
    ConsentStatus status;
    {
      std::lock_guard lock(self->mutex_);
      // A failed update leaves the status, the age tag and `updated_` as they were, so what an
      // earlier successful update found still holds.
      if (!error) {
        // Outside the consent area, and for users tagged under the age of consent, none is asked for.
        bool outside = parameters.consentDebugSettings.debugGeography == DebugGeography::NotEEA;
        // As the real SDKs document, a user tagged under the age of consent is asked nothing and
        // gets no form.
        self->status_ = outside || parameters.tagForUnderAgeOfConsent ? ConsentStatus::NotRequired
                                                                      : self->config_.configured;
        self->underAge_ = parameters.tagForUnderAgeOfConsent;
        self->updated_ = true;
      }
      status = self->status_;
    }
    self->Trace(error ? "updateFailed" : "updated", {{"status", StatusName(status)}});
    // Called outside the lock, so the callback may go straight on to LoadForm, which takes the
    // same mutex.
    if (onComplete) onComplete(error);
  });
}

bool ConsentSdk::IsConsentFormAvailable() const {
  std::lock_guard lock(mutex_);
  return updated_ && !underAge_ && config_.formAvailable;
}

ConsentStatus ConsentSdk::GetConsentStatus() const {
  std::lock_guard lock(mutex_);
  return status_;
}

void ConsentSdk::LoadForm(
    std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> onLoaded) {
  std::optional<FormError> error;
  double delay;
  {
    std::lock_guard lock(mutex_);
    // The order decides which error is reported: with no network and no update yet, the caller
    // hears about the network.
    if (network_ == Reachability::None)
      error = kNetworkError;
    else if (!updated_)
      error = kNotUpdated;
    else if (underAge_ || !config_.formAvailable)
      error = kNoForm;
    delay = config_.loadSeconds;
  }
  Trace("loadForm");
  std::weak_ptr<ConsentSdk> weak = weak_from_this();
  worker_->After(delay, [weak, error, onLoaded = std::move(onLoaded)] {
    auto self = weak.lock();
    // With no one to receive the form, the load ends here and its outcome is not traced either.
    if (!self || !onLoaded) return;
    self->Trace(error ? "formFailed" : "formLoaded");
    if (error)
      onLoaded(nullptr, error);
    else
      onLoaded(std::make_shared<ConsentForm>(weak), std::nullopt);
  });
}

void ConsentForm::Show(ErrorCallback onDismissed) {
  auto sdk = sdk_.lock();
  if (!sdk) return;
  bool used;
  {
    std::lock_guard lock(mutex_);
    // Reading and setting the flag under one lock lets only one of two simultaneous calls through.
    // The form counts as used from here on, even if ShowForm then refuses because another is
    // showing.
    used = used_;
    used_ = true;
  }
  if (used) {
    // Sent through the worker so that this error arrives the same way as other completions.
    sdk->worker_->After(0, [onDismissed = std::move(onDismissed)] {
      if (onDismissed) onDismissed(kFormUsed);
    });
    return;
  }
  sdk->ShowForm(shared_from_this(), std::move(onDismissed));
}

void ConsentSdk::ShowForm(std::shared_ptr<ConsentForm> /*form*/, ErrorCallback onDismissed) {
  uint64_t session = 0;
  double closeAfter = 0;
  bool busy;
  {
    std::lock_guard lock(mutex_);
    busy = showing_;
    if (!busy) {
      showing_ = true;
      // Counting starts at 1, which leaves 0 free to mean no session in SetStatus.
      session = ++session_;
      // Moved only in this branch, as the busy path below still needs the callback to report its
      // error.
      onDismissed_ = std::move(onDismissed);
      closeAfter = config_.formSeconds;
    }
  }
  if (busy) {
    worker_->After(0, [onDismissed = std::move(onDismissed)] {
      if (onDismissed) onDismissed(kFormShowing);
    });
    return;
  }
  Trace("showForm");
  // With `formSeconds` at 0 no timer is set, and the dialog stays until AnswerForm or SetStatus
  // closes it.
  if (closeAfter > 0) {
    std::weak_ptr<ConsentSdk> weak = weak_from_this();
    worker_->After(closeAfter, [weak, session] {
      if (auto self = weak.lock()) self->Dismiss(session, std::nullopt);
    });
  }
}

void ConsentSdk::Dismiss(uint64_t session, std::optional<ConsentStatus> outcome) {
  ErrorCallback done;
  ConsentStatus status;
  {
    std::lock_guard lock(mutex_);
    // The timer, an answer and SetStatus may all queue a dismissal for one dialog; the first wins.
    // If form 1 is answered after 1 second and form 2 opens, form 1's timer at 3 seconds carries
    // session 1, finds 2 and does nothing.
    if (!showing_ || session != session_) return;
    showing_ = false;
    // `configured` changes too, so that the next update reports this outcome instead of going back
    // to the earlier setting.
    status_ = config_.configured = outcome.value_or(config_.afterForm);
    status = status_;
    done = std::move(onDismissed_);
    // A moved-from std::function has no specified content, so it is emptied explicitly.
    onDismissed_ = nullptr;
  }
  Trace("formDismissed", {{"status", StatusName(status)}});
  if (store_) store_(status);
  if (done) done(std::nullopt);
}

bool ConsentSdk::FormShowing() const {
  std::lock_guard lock(mutex_);
  return showing_;
}

// True means that the answer was queued, not that the dialog has closed: FormShowing can stay true
// until the worker runs it. Closing without consent leaves `Required`.
bool ConsentSdk::AnswerForm(bool consented) {
  uint64_t session;
  {
    std::lock_guard lock(mutex_);
    if (!showing_) return false;
    session = session_;
  }
  std::weak_ptr<ConsentSdk> weak = weak_from_this();
  ConsentStatus outcome = consented ? ConsentStatus::Obtained : ConsentStatus::Required;
  worker_->After(0, [weak, session, outcome] {
    if (auto self = weak.lock()) self->Dismiss(session, outcome);
  });
  return true;
}

void ConsentSdk::SetStatus(ConsentStatus status) {
  uint64_t session = 0;
  {
    std::lock_guard lock(mutex_);
    config_.configured = config_.afterForm = status;
    // Before the first successful update the status stays as it is, and an under-age user keeps
    // `NotRequired`; the new value then waits in `configured` for a later update.
    if (updated_ && !underAge_) status_ = status;
    if (showing_ && status != ConsentStatus::Required) session = session_;
  }
  if (session) {
    std::weak_ptr<ConsentSdk> weak = weak_from_this();
    worker_->After(0, [weak, session, status] {
      if (auto self = weak.lock()) self->Dismiss(session, status);
    });
  }
}

void ConsentSdk::Remember(std::optional<ConsentStatus> answer, std::function<void(ConsentStatus)> store) {
  std::lock_guard lock(mutex_);
  // `updated_` is not set, so a remembered answer is reported at once while a form still needs an
  // update first.
  if (answer) status_ = config_.configured = *answer;
  store_ = std::move(store);
}

void ConsentSdk::SetReachability(Reachability network) {
  std::lock_guard lock(mutex_);
  network_ = network;
}

std::string ConsentSdk::Configure(const nlohmann::json& j, bool apply) {
  if (!j.is_object()) return "consent must be a JSON object";
  static const char* const kKeys[] = {"status",        "afterForm",   "formAvailable",
                                      "updateSeconds", "loadSeconds", "formSeconds"};
  for (const auto& item : j.items()) {
    const std::string& k = item.key();
    if (std::none_of(std::begin(kKeys), std::end(kKeys), [&](const char* key) { return k == key; }))
      return "consent: unknown setting '" + k + "'";
  }
  auto status = [&](const char* key, ConsentStatus& out) -> std::string {
    if (!j.contains(key)) return {};
    auto s = j[key].is_string() ? StatusFromName(j[key].get<std::string>()) : std::nullopt;
    if (!s) return std::string("consent.") + key + ": expected required, obtained, notrequired or unknown";
    out = *s;
    return {};
  };
  auto seconds = [&](const char* key, double& out) -> std::string {
    if (!j.contains(key)) return {};
    if (!j[key].is_number() || j[key].get<double>() < 0)
      return std::string("consent.") + key + " must be a number of seconds, 0 or more";
    out = j[key].get<double>();
    return {};
  };
  std::lock_guard lock(mutex_);
  // Values are read into a copy that starts from the current settings: keys left out keep their
  // value, and an error on a late key discards the earlier ones.
  Config next = config_;
  // All five readers run in the order listed, and the first error found is returned.
  for (const std::string& e :
       {status("status", next.configured), status("afterForm", next.afterForm),
        seconds("updateSeconds", next.updateSeconds), seconds("loadSeconds", next.loadSeconds),
        seconds("formSeconds", next.formSeconds)})
    if (!e.empty()) return e;
  if (j.contains("formAvailable")) {
    if (!j["formAvailable"].is_boolean()) return "consent.formAvailable: expected true or false";
    next.formAvailable = j["formAvailable"].get<bool>();
  }
  if (apply) config_ = next;
  return {};
}

}  // namespace cp::consent
