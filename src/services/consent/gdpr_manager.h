#pragma once

#include <functional>
#include <vector>

#include "engine/base/ref.h"

namespace Ferrowin {

class ICustomUserIdManager;
class IEventManager;
class IRemoteSettingsWrapper;
class ISaveSystem;

using ConsentCallback = std::function<void(bool consent)>;

/// The player's consent to data processing.
class IGdprManager {
 public:
  virtual ~IGdprManager() = default;

  /// Whether consent is required.
  virtual bool GdprApplicable() const = 0;
  /// Tells whether data may be processed: at once, or when it becomes known whether consent is required.
  virtual void CheckGdprConsent(ConsentCallback callback) = 0;
  /// For whoever learns whether consent is required.
  virtual void CheckIsGdprApplicable(bool requireGdprBackend) = 0;
  /// Hears every acceptance and withdrawal. May be empty.
  virtual const ConsentCallback& GdprConsentCallback() const = 0;
  virtual void WithdrawConsent() = 0;
  virtual void Accept() = 0;
  virtual void OpenPrivacyPolicy() = 0;
  virtual void OpenTermsOfService() = 0;
};

/// Keeps the consent in the save layer, and has the analytics user id made only once that is allowed.
class GdprManager : public IGdprManager, public Entity {
 public:
  GdprManager(ICustomUserIdManager& customUserIdManager, IEventManager& eventManager, ISaveSystem& saveSystem,
              ConsentCallback gdprConsentCallback = {},
              IRemoteSettingsWrapper* remoteSettingsWrapper = nullptr);

  bool GdprApplicable() const override { return gdprApplicable; }
  void CheckGdprConsent(ConsentCallback callback) override;
  void CheckIsGdprApplicable(bool requireGdprBackend) override;
  const ConsentCallback& GdprConsentCallback() const override { return _onConsentChanged; }
  void WithdrawConsent() override;
  void Accept() override;
  void OpenPrivacyPolicy() override;
  void OpenTermsOfService() override;

  /// The saved answer; false until one is given.
  bool GdprConsent() const;

 private:
  static constexpr const char* gdprConsentKey = "gdprConsent";

  bool IsAllowed() const { return !gdprApplicable || GdprConsent(); }

  ISaveSystem& _saveSystem;
  ICustomUserIdManager& _customUserIdManager;
  IRemoteSettingsWrapper* _remoteSettingsWrapper;
  ConsentCallback _onConsentChanged;
  std::vector<ConsentCallback> _waitingChecks;
  bool gdprApplicableChecked = false;
  bool gdprApplicable = true;
};

} // namespace Ferrowin
