/*
 * Holds the authored settings that decide which analytics providers are made and how many records
 * may wait for them. AnalyticsManager copies what it needs as it is constructed, so later changes
 * do not reach it.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/authored.h"

namespace Ferrowin {

// AppsFlyer can be listed, but the manager makes no provider for it.
BOOST_DEFINE_ENUM_CLASS(EnabledAnalytics, EngineAnalytics, FacebookAnalytics, GameAnalytics, AppsFlyer)

class AppsFlyerConfig {
 public:
  /// The application's identifier.
  std::string AppId() const;
  const std::string& DevKey() const { return _devKey; }
  bool IsDebug() const { return _isDebug; }
  const std::string& CurrencyCode() const { return _currencyCode; }

 private:
  std::string _iosAppId = "your app id without id prefix";
  std::string _devKey;
  bool _isDebug = false;
  std::string _currencyCode = "USD";
  AUTHORED(AppsFlyerConfig, _iosAppId, _devKey, _isDebug, _currencyCode)
};

/// Which analytics providers there are, and how the manager treats their records.
class AnalyticsConfig : public Asset {
 public:
  static constexpr const char* kResource = "Config/AnalyticsConfig";

  bool EnableLog() const { return _enableLog; }
  int MaxPendingEvents() const { return _maxPendingEvents; }
  // The accessor hides the class of the same name within this scope, hence the qualified type.
  const Ferrowin::AppsFlyerConfig& AppsFlyerConfig() const { return _appsFlyerConfig; }

  /// In the order in which they get each record.
  std::vector<EnabledAnalytics> enabledAnalytics = {EnabledAnalytics::EngineAnalytics};

 private:
  bool _enableLog = false;
  // Once this many records wait, newer ones are dropped.
  int _maxPendingEvents = 50;
  Ferrowin::AppsFlyerConfig _appsFlyerConfig;
  AUTHORED(AnalyticsConfig, _enableLog, _maxPendingEvents, enabledAnalytics, _appsFlyerConfig)
};

} // namespace Ferrowin
