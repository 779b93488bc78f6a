/*
 * Passes analytics records from the event bus to the configured providers. The constructor makes
 * the providers and subscribes to the record types. Each record then goes through
 * SendEventUsingProviders, which stamps it and either queues it or fans it out. The queue is held
 * until every provider reports itself initialised, and even then it is the next record to arrive
 * that sends it off.
 */
#include "services/analytics/analytics_manager.h"

#include <algorithm>

#include "core/device/session_tracker.h"
#include "core/events/event_manager.h"
#include "core/events/event_strings.h"
#include "engine/base/log.h"
#include "engine/device/platform.h"

namespace Ferrowin {
namespace {

std::unique_ptr<IAnalyticsProvider> MakeProvider(EnabledAnalytics kind, IEventManager& eventManager,
                                                 bool log) {
  switch (kind) {
    case EnabledAnalytics::EngineAnalytics:
      return std::make_unique<EngineAnalyticsProvider>(log);
    case EnabledAnalytics::FacebookAnalytics:
      return std::make_unique<FacebookAnalyticsProvider>(eventManager, log);
    case EnabledAnalytics::GameAnalytics:
      return std::make_unique<GameAnalyticsProvider>(log);
    // The constructor leaves out a kind that gets no provider, such as AppsFlyer.
    default:
      return nullptr;
  }
}

/// "26/12/2026".
std::string DayMonthYear(DateTime date) {
  // In an ISO date such as 2026-12-26 the day starts at 8, the month at 5 and the year at 0.
  const std::string iso = date.ToString();
  return iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(0, 4);
}

} // namespace

template <class... Records>
void AnalyticsManager::Listen(IEventManager& eventManager) {
  const auto forward = [this]<class Record>(const Record& record) {
    // The record is copied into shared ownership, since it may wait in the queue after the bus
    // call has returned.
    SendEventUsingProviders(std::make_shared<Record>(record));
  };
  (eventManager.Connect<Records>(this, forward), ...);
}

AnalyticsManager::AnalyticsManager(IEventManager& eventManager, const ISessionTracker& sessionTracker,
                                   const AnalyticsConfig& analyticsConfig)
    : _sessionTracker(sessionTracker),
      _enableDebug(analyticsConfig.EnableLog()),
      _maxPendingEvents(analyticsConfig.MaxPendingEvents()) {
  for (const EnabledAnalytics kind : analyticsConfig.enabledAnalytics) {
    if (auto provider = MakeProvider(kind, eventManager, _enableDebug))
      _analyticsProviders.push_back(std::move(provider));
  }
  Listen<OnAnalyticsMatchComplete, OnAnalyticsMatchCompleteCurrency, OnAnalyticsMatchStart,
         OnAnalyticsAdStart, OnAnalyticsAdComplete, OnAnalyticsAdClick, OnAnalyticsAdRewarded,
         OnAnalyticsAdImpression, OnAnalyticsCustomEvent>(eventManager);
}

void AnalyticsManager::InitializeProviders(const std::string& customUserId, CustomUserIdType) {
  for (const auto& provider : _analyticsProviders) provider->Init(customUserId);
}

void AnalyticsManager::SendEventUsingProviders(std::shared_ptr<const IAnalyticsEvent> data) {
  // Stamped before any queueing, so a record that waits keeps the session time at which it
  // arrived.
  AnalyticsParameters& parameters = *data->DataAsDictionary;
  parameters.Add(EventStrings::ATTR_GAME_VERSION, Platform::GameVersion());
  parameters.Add(EventStrings::ATTR_SESSION_TIME, _sessionTracker.SessionTime());
  parameters.Add(EventStrings::ATTR_SESSION_NUMBER, _sessionTracker.SessionNumber());
  parameters.Add(EventStrings::ATTR_INSTALL_TIME, DayMonthYear(_sessionTracker.InstallTime()));

  if (PendEvent()) {
    // A full queue keeps its oldest records: with a limit of 50, the 51st is dropped.
    if (std::ssize(_pendingEvents) < _maxPendingEvents) _pendingEvents.push_back(std::move(data));
    return;
  }
  if (!_pendingEvents.empty()) SendPendingEvents();
  FanOut(*data);
}

bool AnalyticsManager::PendEvent() {
  // Once true it stays true, and the providers are not asked again. With no providers all_of is
  // true at once, so nothing is queued.
  _allProvidersInitialized =
      _allProvidersInitialized || std::ranges::all_of(_analyticsProviders, &IAnalyticsProvider::Initialized);
  return !_allProvidersInitialized;
}

void AnalyticsManager::SendPendingEvents() {
  for (const auto& data : _pendingEvents) FanOut(*data);
  // Has to come before the clear, or the count would be 0.
  LogString(fmt::format("Sent {} pended events", _pendingEvents.size()));
  _pendingEvents.clear();
}

void AnalyticsManager::FanOut(const IAnalyticsEvent& data) const {
  for (const auto& provider : _analyticsProviders) provider->Send(data);
}

void AnalyticsManager::LogString(const std::string& logString) const {
  if (_enableDebug) Log::Info("[AnalyticsManager] {}", logString);
}

} // namespace Ferrowin
