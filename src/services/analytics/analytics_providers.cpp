/*
 * Hands analytics records to the services' clients, each in the shape that its client takes. A
 * provider gets the user id through Init, and Send then passes records on: the engine's service
 * and Facebook receive the event name with the user id and the non-null parameters, while
 * GameAnalytics receives a progression event or a design event built from a single parameter. The
 * user id and the ready flag live in the base class, so an overriding Init calls the base version
 * or sets both itself. Send does not test whether the provider is ready, so that is up to the
 * caller.
 */
#include "services/analytics/analytics_providers.h"

#include "core/events/event_manager.h"
#include "core/events/event_strings.h"
#include "core/util/string_utils.h"
#include "engine/base/log.h"
#include "engine/device/platform.h"
#include "services/analytics/analytics_clients.h"

namespace Ferrowin {
namespace {

using namespace EventStrings;
using GameAnalytics::ProgressionStatus;

// A record whose first entry is one of these counts as having no parameter of its own; see
// GetWantedParameter.
bool IsCommonParameter(const std::string& key) {
  return key == ATTR_GAME_VERSION || key == ATTR_SESSION_TIME || key == ATTR_SESSION_NUMBER ||
         key == ATTR_INSTALL_TIME;
}

// Complete is the fallback: a reason that is neither a loss nor a quit is reported as a finished
// match.
ProgressionStatus StatusOf(const std::string& reason) {
  if (reason == MATCH_END_LOSE) return ProgressionStatus::Fail;
  return reason == MATCH_END_QUIT ? ProgressionStatus::Undefined : ProgressionStatus::Complete;
}

// The number is padded to five digits, so 42 is sent as "00042" and ids sort as text in numeric
// order. A match start leaves the score empty.
void SendProgression(ProgressionStatus status, int progression, std::optional<int> score = {}) {
  GameAnalytics::NewProgressionEvent(status, Platform::GameVersion(), fmt::format("{:05}", progression),
                                     score);
}

} // namespace

void AnalyticsProviderBase::Init(const std::string& customUserId) {
  LogString("Initializing with user id: " + customUserId);
  _customUserId = customUserId;
  _initialized = true;
}

void AnalyticsProviderBase::LogString(const std::string& text) const {
  if (_enableDebug) Log::Info("[{}] {}", _logName, text);
}

// Builds a new set and leaves the record as it was, so the same record can go to several
// providers.
AnalyticsParameters AnalyticsProviderBase::WithUserId(const IAnalyticsEvent& data) const {
  AnalyticsParameters parameters;
  parameters.Add(ATTR_CUSTOM_USER_ID, _customUserId);
  for (const auto& [key, value] : data.DataAsDictionary->Entries()) {
    if (!value.IsNull()) parameters.Add(key, value);
  }
  return parameters;
}

EngineAnalyticsProvider::EngineAnalyticsProvider(bool enableDebug)
    : AnalyticsProviderBase("EngineAnalyticsProvider", enableDebug) {
  // Done in the constructor, so the service is already off between the creation of the provider
  // and its Init.
  EngineAnalyticsService::Settings() = {
      .initializeOnStartup = false, .enabled = false, .deviceStatsEnabled = false};
}

void EngineAnalyticsProvider::Init(const std::string& customUserId) {
  // Both flags are raised before the service resumes, so that it starts with them on. The base
  // Init comes last: Initialized turns true only after the service has been told to start.
  EngineAnalyticsService::Settings().deviceStatsEnabled = true;
  EngineAnalyticsService::Settings().enabled = true;
  EngineAnalyticsService::ResumeInitialization();
  AnalyticsProviderBase::Init(customUserId);
}

void EngineAnalyticsProvider::Send(const IAnalyticsEvent& data) {
  LogEvent(data);
  EngineAnalyticsService::CustomEvent(data.EventName, WithUserId(data));
}

// Asks the SDK instead of the base flag, which is set before the SDK's startup has finished.
bool FacebookAnalyticsProvider::Initialized() const { return FacebookAppEvents::IsInitialized(); }

void FacebookAnalyticsProvider::Init(const std::string& customUserId) {
  AnalyticsProviderBase::Init(customUserId);
  FacebookInitialization();
  _eventManager.Connect(this, HANDLER(FacebookAnalyticsProvider::OnAppPause));
}

// Runs at Init and at each return to the foreground. If the SDK is ready, this only reports an
// activation; if a startup is under way, it does nothing, as that startup's callback will report
// one; otherwise it starts the SDK.
void FacebookAnalyticsProvider::FacebookInitialization() {
  if (FacebookAppEvents::IsInitialized()) return FacebookAppEvents::ActivateApp();
  // The exchange sets the flag and tells whether it was set before, so a resume during startup
  // does not start the SDK a second time.
  if (std::exchange(_isInitializing, true)) return;
  // The provider may be gone when the SDK answers, so its member is touched only through a tested
  // Ref. The activation needs no provider and is reported either way.
  FacebookAppEvents::Init([self = Ref(this)] {
    if (self) self->_isInitializing = false;
    FacebookAppEvents::ActivateApp();
  });
}

void FacebookAnalyticsProvider::OnAppPause(const Ferrowin::OnAppPause& event) {
  if (!event.Paused) FacebookInitialization();
}

void FacebookAnalyticsProvider::Send(const IAnalyticsEvent& data) {
  LogEvent(data);
  FacebookAppEvents::LogAppEvent(data.EventName, WithUserId(data));
}

void GameAnalyticsProvider::Init(const std::string& customUserId) {
  AnalyticsProviderBase::Init(customUserId);
  // The id has to be set before Initialize, because GameAnalytics takes a custom user id only
  // ahead of its startup.
  GameAnalytics::SetCustomId(customUserId);
  GameAnalytics::Initialize();
}

void GameAnalyticsProvider::Send(const IAnalyticsEvent& data) {
  // The type of the record decides, not its event name.
  if (const auto* start = dynamic_cast<const OnAnalyticsMatchStart*>(&data)) {
    SendProgression(ProgressionStatus::Start, start->Progression);
  } else if (const auto* end = dynamic_cast<const OnAnalyticsMatchComplete*>(&data)) {
    SendProgression(StatusOf(end->Reason), end->Progression, end->Score);
  } else {
    const auto [key, value] = GetWantedParameter(data);
    ProcessDesignEventData(data.EventName, key, value);
  }
}

// Picks the one key and value that a design event has room for. Three types of record have a fixed
// choice; any other gives its first entry, so the order in which a record adds its parameters
// decides what is reported.
std::pair<std::string, Value> GameAnalyticsProvider::GetWantedParameter(const IAnalyticsEvent& data) {
  if (const auto* coins = dynamic_cast<const OnAnalyticsMatchCompleteCurrency*>(&data)) {
    return {ATTR_CURRENCY_COLLECTED, coins->CurrencyCollected};
  }
  if (const auto* ad = dynamic_cast<const AnalyticsAdEvent*>(&data))
    return {ad->UserEventType, ad->PlacementId};
  if (const auto* ad = dynamic_cast<const OnAnalyticsAdImpression*>(&data)) {
    return {ATTR_AD_ADUNIT_NAME, ad->AdUnitName};
  }
  const Value::Map& entries = data.DataAsDictionary->Entries();
  // The test for empty must come first, as there is no front entry to look at otherwise. An event
  // "x" without a parameter of its own is sent as "x_no parameter added" with the value 0.
  if (entries.empty() || IsCommonParameter(entries.front().first)) return {"no parameter added", 0};
  return entries.front();
}

// A value that is no number, string or boolean sends nothing.
void GameAnalyticsProvider::ProcessDesignEventData(const std::string& eventName, const std::string& key,
                                                   const Value& value) const {
  if (value.IsNumber()) {
    SendNumericValue(eventName, key, value.IsInt() ? float(int32_t(value.AsInt())) : float(value.AsNumber()));
  } else if (value.IsString()) {
    SendStringValue(eventName, key, value.AsString());
  } else if (value.IsBool()) {
    SendBooleanValue(eventName, key, value.AsBool());
  }
}

// Event "shop" with key "gems" and value 5 gives the id "shop_gems" with the value 5.
void GameAnalyticsProvider::SendNumericValue(const std::string& eventName, const std::string& keyValue,
                                             float numericValue) const {
  const std::string id = eventName + "_" + keyValue;
  LogString(fmt::format("Sending {} with value {}", id, numericValue));
  GameAnalytics::NewDesignEvent(id, numericValue);
}

// A design event's value is a number, so text goes into the id instead: "shop", "tab" and "skins"
// give "shop_tab_skins". Each different text therefore makes an id of its own.
void GameAnalyticsProvider::SendStringValue(const std::string& eventName, const std::string& keyValue,
                                            const std::string& stringValue) const {
  const std::string id = eventName + "_" + keyValue + "_" + stringValue;
  LogString("Sending " + id);
  GameAnalytics::NewDesignEvent(id);
}

void GameAnalyticsProvider::SendBooleanValue(const std::string& eventName, const std::string& keyValue,
                                             bool booleanValue) const {
  SendStringValue(eventName, keyValue, StringUtils::BoolText(booleanValue));
}

// Sets the fields itself instead of calling the base version, so this Init logs nothing.
void EditorDummyProvider::Init(const std::string& customUserId) {
  _customUserId = customUserId;
  _initialized = true;
}

void EditorDummyProvider::Send(const IAnalyticsEvent& data) {
  LogString("OnAnalyticsCustomEvent | " + data.EventName + " | " + _customUserId);
}

} // namespace Ferrowin
