/*
 * Runs the consent dialogue as a chain of SDK requests, each started from the answer to the one
 * before: status update, form load, form display, then another load after dismissal. The chain
 * ends at an error, when no form is available after the update, or when a loaded form finds
 * consent no longer required. Each answer passes through OnMain, so the steps run one after
 * another on the main thread.
 */
#include "ads/consent/gdpr_qor_manager.h"

#include "platform/ads_sim.h"
#include "platform/world.h"

namespace {

void ErrorLine(cp::World& w, const std::string& text) {
  w.trace().Emit("log", {{"text", text}, {"level", "error"}});
}

std::string Describe(const cp::consent::FormError& e) {
  return "Code: " + std::to_string(e.code) + ", Message: " + e.message;
}

}  // namespace

// Wraps `fn` as an SDK callback taking whatever arguments the SDK passes. They are copied into the
// posted task because it runs after the callback has returned. The return type is deduced, so this
// definition must stay above its first use.
template <class F>
auto GDPR_QorManager::OnMain(F fn) {
  return [world = &world(), self = cp::Ref<GDPR_QorManager>(this), fn = std::move(fn)](auto&&... args) {
    world->executor().Post([self, fn, args...] {
      if (GDPR_QorManager* m = self.Get()) fn(*m, args...);
    });
  };
}

void GDPR_QorManager::OnFirstRun() {
  cp::consent::ConsentRequestParameters request;
  request.tagForUnderAgeOfConsent = TagForUnderAgeOfConsent;
  request.consentDebugSettings.debugGeography = cp::consent::DebugGeography::EEA;
  cp::ads::SimulatedSdks::Of(world()).consent().Update(
      request, OnMain([](GDPR_QorManager& m, std::optional<cp::consent::FormError> error) {
        m.OnConsentInfoUpdated(error);
      }));
}

void GDPR_QorManager::OnConsentInfoUpdated(std::optional<cp::consent::FormError> error) {
  if (error) {
    ErrorLine(world(), Describe(*error));
    return;
  }
  if (cp::ads::SimulatedSdks::Of(world()).consent().IsConsentFormAvailable()) LoadConsentForm();
}

void GDPR_QorManager::LoadConsentForm() {
  cp::ads::SimulatedSdks::Of(world()).consent().LoadForm(
      OnMain([](GDPR_QorManager& m, std::shared_ptr<cp::consent::ConsentForm> form,
                std::optional<cp::consent::FormError> error) { m.OnLoadConsentForm(form, error); }));
}

void GDPR_QorManager::OnLoadConsentForm(std::shared_ptr<cp::consent::ConsentForm> consentForm,
                                        std::optional<cp::consent::FormError> error) {
  if (error) {
    ErrorLine(world(), Describe(*error));
    return;
  }
  _consentForm = consentForm;
  // The status is read again after each load. Once it is no longer Required, the form is kept but
  // not shown, which ends the cycle.
  if (cp::ads::SimulatedSdks::Of(world()).consent().GetConsentStatus() ==
      cp::consent::ConsentStatus::Required)
    _consentForm->Show(
        OnMain([](GDPR_QorManager& m, std::optional<cp::consent::FormError> e) { m.OnShowForm(e); }));
}

void GDPR_QorManager::OnShowForm(std::optional<cp::consent::FormError> error) {
  if (error) {
    ErrorLine(world(), Describe(*error));
    return;
  }
  LoadConsentForm();  // shown again while the status is still required
}

CP_SCRIPT(GDPR_QorManager);
