#pragma once

#include <functional>
#include <optional>

#include "core/events/analytics_events.h"

// The clients of the three analytics services. Each appends JSON lines to its own file under `analytics/` in
// the data folder, and nothing leaves the machine. A full file becomes NAME.1, in place of the one before.

/// Writes `engine.jsonl`, and only while it is enabled and started.
namespace Ferrowin::EngineAnalyticsService {

struct Switches {
  bool initializeOnStartup = true;
  bool enabled = true;
  bool deviceStatsEnabled = true;
};
Switches& Settings();
/// Starts the service, if it was told not to start by itself.
void ResumeInitialization();
void CustomEvent(const std::string& name, const AnalyticsParameters& parameters);

} // namespace Ferrowin::EngineAnalyticsService

/// Writes `app_events.jsonl`.
namespace Ferrowin::FacebookAppEvents {

bool IsInitialized();
/// Completes in the next frame.
void Init(std::function<void()> onInitComplete);
void ActivateApp();
void LogAppEvent(const std::string& name, const AnalyticsParameters& parameters);

} // namespace Ferrowin::FacebookAppEvents

/// Writes `game_analytics.jsonl`. It takes events before it is initialised, too.
namespace Ferrowin::GameAnalytics {

enum class ProgressionStatus { Undefined, Start, Complete, Fail };

void SetCustomId(std::string userId);
void Initialize();
void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                         const std::string& progression02, std::optional<int> score = {});
void NewDesignEvent(const std::string& id, std::optional<float> value = {});

} // namespace Ferrowin::GameAnalytics
