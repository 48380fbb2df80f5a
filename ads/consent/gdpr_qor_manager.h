// `GDPR_QorManager`: asks the consent SDK for the user's consent status when it first runs (debug
// geography: the European Economic Area; tagged as under the age of consent when the scene says so,
// and then the SDK asks nothing, reports consent as not required and has no form) and shows the
// consent form while the status is required, loading it again after every dismissal so that it
// comes back for as long as consent is still required. Any error ends the flow for this run with
// one error line. The SDK answers on its own thread; each answer is handed to the main thread
// before this script acts on it.
#pragma once

#include <memory>
#include <optional>

#include "platform/consent.h"
#include "platform/script.h"

class GDPR_QorManager : public cp::Script {
 public:
  std::shared_ptr<cp::consent::ConsentForm> _consentForm;  // the loaded form, or none
  bool TagForUnderAgeOfConsent = false;                    // the request's under-age tag (scene value)

  void OnFirstRun() override;
  void OnConsentInfoUpdated(std::optional<cp::consent::FormError> error);
  void LoadConsentForm();
  void OnLoadConsentForm(std::shared_ptr<cp::consent::ConsentForm> consentForm,
                         std::optional<cp::consent::FormError> error);
  void OnShowForm(std::optional<cp::consent::FormError> error);

  template <class B>
  static void Bind(B& b) {
    b.field("TagForUnderAgeOfConsent", &GDPR_QorManager::TagForUnderAgeOfConsent);
    b.op("LoadConsentForm", &GDPR_QorManager::LoadConsentForm);
  }

 private:
  // Runs `fn` on this script during the next frame, if it still exists then (safe from any thread).
  template <class F>
  auto OnMain(F fn);
};
