/*
 * Decides whether player data may be processed and tells those who wait for the answer. Until
 * CheckIsGdprApplicable has run, checks are queued; that call answers the queue, and later checks
 * are answered at once. Accepting and withdrawing write the saved flag first and then notify the
 * callback given at construction, so a listener that reads the consent sees the new value.
 */
#include "services/consent/gdpr_manager.h"

#include "core/device/generic_remote_settings_wrapper.h"
#include "core/events/event_manager.h"
#include "core/save/save_system.h"
#include "core/services/settings.h"
#include "engine/base/log.h"
#include "engine/device/platform.h"
#include "services/analytics/custom_user_id_manager.h"

namespace Ferrowin {
namespace {

void OpenPage(const std::string& address, const char* setting) {
  if (address.empty()) return Log::Warn("[GdprManager] The setting addresses.{} is not set", setting);
  Platform::OpenAddress(address);
}

} // namespace

GdprManager::GdprManager(ICustomUserIdManager& customUserIdManager, IEventManager& eventManager,
                         ISaveSystem& saveSystem, ConsentCallback gdprConsentCallback,
                         IRemoteSettingsWrapper* remoteSettingsWrapper)
    : _saveSystem(saveSystem),
      _customUserIdManager(customUserIdManager),
      _remoteSettingsWrapper(remoteSettingsWrapper),
      _onConsentChanged(std::move(gdprConsentCallback)) {
  eventManager.Connect(GenericSettingsEvents::GdprWithdrawConsentRequest, this,
                       HANDLER(GdprManager::WithdrawConsent));
}

bool GdprManager::GdprConsent() const { return _saveSystem.GetValue<bool>(gdprConsentKey, false); }

void GdprManager::CheckGdprConsent(ConsentCallback callback) {
  if (gdprApplicableChecked) return callback(IsAllowed());
  _waitingChecks.push_back(std::move(callback));
}

void GdprManager::CheckIsGdprApplicable(bool requireGdprBackend) {
  gdprApplicable = requireGdprBackend;
  gdprApplicableChecked = true;
  // If consent is not required this is true whatever the save holds; otherwise it is the saved
  // answer, which is false for a player who never gave one.
  const bool allowed = IsAllowed();
  if (allowed) _customUserIdManager.GenerateCustomUserId();
  // The exchange empties the queue before the first callback runs, so a callback that calls back
  // into this object cannot change the list being iterated.
  for (const ConsentCallback& callback : std::exchange(_waitingChecks, {})) callback(allowed);
}

void GdprManager::Accept() {
  if (_remoteSettingsWrapper) _remoteSettingsWrapper->ForceUpdate();
  _saveSystem.SetValue(gdprConsentKey, true);
  _customUserIdManager.GenerateCustomUserId();
  if (_onConsentChanged) _onConsentChanged(true);
}

void GdprManager::WithdrawConsent() {
  _saveSystem.SetValue(gdprConsentKey, false);
  if (_onConsentChanged) _onConsentChanged(false);
}

void GdprManager::OpenPrivacyPolicy() {
  OpenPage(Settings::Current().addresses.privacyPolicy, "privacyPolicy");
}

void GdprManager::OpenTermsOfService() {
  OpenPage(Settings::Current().addresses.termsOfService, "termsOfService");
}

} // namespace Ferrowin
