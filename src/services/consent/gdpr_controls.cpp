/*
 * Connects the consent popup's buttons and text links to the consent service. Each handler passes
 * a member function pointer to one helper, which looks the service up at the moment of the click,
 * so no control stores a pointer to it.
 */
#include "services/consent/gdpr_controls.h"

#include "core/services/service_locator.h"
#include "engine/scene/registry.h"
#include "services/consent/gdpr_manager.h"

namespace Ferrowin {
namespace {

void Ask(void (IGdprManager::*operation)()) {
  if (IGdprManager* manager = TryGetService<IGdprManager>()) (manager->*operation)();
}

} // namespace

REGISTER_TYPE(AcceptGdpr, Accept);
REGISTER_TYPE(WithdrawGdpr, Withdraw);
REGISTER_TYPE(OpenPrivacyPolicy, Open);
REGISTER_TYPE(OpenTermsOfService, Open);
REGISTER_TYPE(OpenGdprHyperlinks);

void AcceptGdpr::Accept() { Ask(&IGdprManager::Accept); }

void WithdrawGdpr::Withdraw() { Ask(&IGdprManager::WithdrawConsent); }

void OpenPrivacyPolicy::Open() { Ask(&IGdprManager::OpenPrivacyPolicy); }

void OpenTermsOfService::Open() { Ask(&IGdprManager::OpenTermsOfService); }

void OpenGdprHyperlinks::OnPointerClick(const PointerEvent& event) {
  // An empty optional compares unequal to both names, so a press that yields no link opens
  // nothing.
  const std::optional<std::string> link = text->LinkAt(event.pressPosition);
  if (link == "policy") Ask(&IGdprManager::OpenPrivacyPolicy);
  if (link == "service") Ask(&IGdprManager::OpenTermsOfService);
}

} // namespace Ferrowin
