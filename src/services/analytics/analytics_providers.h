#pragma once

#include "core/events/analytics_events.h"
#include "core/events/game_events.h"

namespace Ferrowin {

class IEventManager;

/// Adapts analytics records to one service.
class IAnalyticsProvider {
 public:
  virtual ~IAnalyticsProvider() = default;
  /// It can send.
  virtual bool Initialized() const = 0;
  virtual void Init(const std::string& customUserId) = 0;
  virtual void Send(const IAnalyticsEvent& data) = 0;
};

/// What the providers share: the user id, and a log that is off unless asked for.
class AnalyticsProviderBase : public IAnalyticsProvider {
 public:
  bool Initialized() const override { return _initialized; }
  void Init(const std::string& customUserId) override;

 protected:
  AnalyticsProviderBase(const char* logName, bool enableDebug)
      : _logName(logName), _enableDebug(enableDebug) {}

  void LogString(const std::string& text) const;
  void LogEvent(const IAnalyticsEvent& data) const {
    LogString("OnAnalyticsCustomEvent | " + data.EventName);
  }
  /// The user id, then each of the record's parameters that has a value.
  AnalyticsParameters WithUserId(const IAnalyticsEvent& data) const;

  std::string _customUserId;
  bool _initialized = false;

 private:
  const char* _logName;
  bool _enableDebug;
};

/// Keeps the engine's service switched off until `Init`.
class EngineAnalyticsProvider : public AnalyticsProviderBase {
 public:
  explicit EngineAnalyticsProvider(bool enableDebug);
  void Init(const std::string& customUserId) override;
  void Send(const IAnalyticsEvent& data) override;
};

/// Ready some time after `Init`. Reports each return to the foreground as an activation.
class FacebookAnalyticsProvider : public AnalyticsProviderBase, public Entity {
 public:
  FacebookAnalyticsProvider(IEventManager& eventManager, bool enableDebug)
      : AnalyticsProviderBase("FacebookAnalyticsProvider", enableDebug), _eventManager(eventManager) {}

  bool Initialized() const override;
  void Init(const std::string& customUserId) override;
  void Send(const IAnalyticsEvent& data) override;

 private:
  void FacebookInitialization();
  void OnAppPause(const Ferrowin::OnAppPause& event);

  IEventManager& _eventManager;
  bool _isInitializing = false;
};

/// Sends matches as progression events, and any other record as a design event of one parameter.
class GameAnalyticsProvider : public AnalyticsProviderBase {
 public:
  explicit GameAnalyticsProvider(bool enableDebug)
      : AnalyticsProviderBase("GameAnalyticsProvider", enableDebug) {}
  void Init(const std::string& customUserId) override;
  void Send(const IAnalyticsEvent& data) override;

 private:
  static std::pair<std::string, Value> GetWantedParameter(const IAnalyticsEvent& data);
  void ProcessDesignEventData(const std::string& eventName, const std::string& key, const Value& value) const;
  void SendNumericValue(const std::string& eventName, const std::string& keyValue, float numericValue) const;
  void SendStringValue(const std::string& eventName, const std::string& keyValue,
                       const std::string& stringValue) const;
  void SendBooleanValue(const std::string& eventName, const std::string& keyValue, bool booleanValue) const;
};

/// Only logs.
class AppsFlyerAnalyticsProvider : public AnalyticsProviderBase {
 public:
  AppsFlyerAnalyticsProvider(bool enableLog, std::string appId, std::string devKey, std::string currencyCode,
                             bool isDebug)
      : AnalyticsProviderBase("AppsFlyerAnalyticsProvider", enableLog),
        appId(std::move(appId)),
        devKey(std::move(devKey)),
        currencyCode(std::move(currencyCode)),
        isDebug(isDebug) {}

  void Send(const IAnalyticsEvent& data) override { LogEvent(data); }

  const std::string appId, devKey, currencyCode;
  const bool isDebug;
};

/// Only logs; for development.
class EditorDummyProvider : public AnalyticsProviderBase {
 public:
  explicit EditorDummyProvider(bool enableDebug)
      : AnalyticsProviderBase("EditorDummyAnalytics", enableDebug) {}
  void Init(const std::string& customUserId) override;
  void Send(const IAnalyticsEvent& data) override;
};

} // namespace Ferrowin
