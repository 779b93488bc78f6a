#pragma once

#include "core/events/analytics_events.h"

/// The game's own analytics events. Without a registered bus they are skipped.
namespace Ferrowin::FWAnalyticsHandler {

/// The level number of the last stage played; 0 before the first.
int GetLevel();
void OnWeaponUnlock(const std::string& item);
void OnWeaponAllUnlocked();
/// After every match, won or lost.
void OnMatchComplete();
/// Writes the parameters to the log.
void LogData(const std::string& evt, const AnalyticsParameters& data);

} // namespace Ferrowin::FWAnalyticsHandler
