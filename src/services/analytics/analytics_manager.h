#pragma once

#include "services/analytics/analytics_config.h"
#include "services/analytics/analytics_providers.h"
#include "services/analytics/custom_user_id_manager.h"

namespace Ferrowin {

class ISessionTracker;

/// Stamps each analytics record on the bus with the common parameters, and hands it to every provider. Until
/// all providers are ready, records wait in a bounded queue, which goes out in front of the first record
/// after that.
class AnalyticsManager : public Entity {
 public:
  AnalyticsManager(IEventManager& eventManager, const ISessionTracker& sessionTracker,
                   const AnalyticsConfig& analyticsConfig);

  void InitializeProviders(const std::string& customUserId, CustomUserIdType idType);
  /// Throws for a record that has a common parameter already.
  void SendEventUsingProviders(std::shared_ptr<const IAnalyticsEvent> data);
  /// Records must still be queued.
  bool PendEvent();
  void SendPendingEvents();
  void LogString(const std::string& logString) const;

 private:
  template <class... Records>
  void Listen(IEventManager& eventManager);
  void FanOut(const IAnalyticsEvent& data) const;

  std::vector<std::unique_ptr<IAnalyticsProvider>> _analyticsProviders;
  const ISessionTracker& _sessionTracker;
  bool _enableDebug;
  std::vector<std::shared_ptr<const IAnalyticsEvent>> _pendingEvents;
  int _maxPendingEvents;
  bool _allProvidersInitialized = false;
};

} // namespace Ferrowin
