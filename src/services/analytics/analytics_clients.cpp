/*
 * Writes analytics records as lines of JSON, with one file for each of three services. A call that
 * records something builds a Value and passes it to Append, which adds the time and writes the
 * line. The engine service checks its switches first, while the other two write whatever their
 * state. The switches, flags and user id that outlast a call are kept in RunState.
 */
#include "services/analytics/analytics_clients.h"

#include <filesystem>

#include "core/util/date_time.h"
#include "engine/base/background.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/device/data_folder.h"
#include "engine/device/platform.h"

namespace Ferrowin {
namespace {

constexpr uintmax_t kMaxFileBytes = 1 << 20;

void Append(const char* service, Value record) {
  record.Set("time", DateTime::UtcNow().ToString());
  const std::string line = ToJson(record) + "\n";
  const std::string path = DataFolder::PathOf(fmt::format("analytics/{}.jsonl", service));

  // The error is not looked at: a folder that could not be made shows up as a failed append below.
  std::error_code failed;
  std::filesystem::create_directories(DataFolder::PathOf("analytics"), failed);
  if (!Files::AppendCapped(path, line, kMaxFileBytes)) Log::Warn("Could not write to {}", path);
}

Value Event(const std::string& name, const AnalyticsParameters& parameters) {
  return Value::Map{{"type", "event"}, {"name", name}, {"parameters", parameters.Entries()}};
}

} // namespace

namespace EngineAnalyticsService {
namespace {

struct State {
  Switches switches;
  bool resumed = false;
};

State& Service() { return RunState<State>(); }

} // namespace

Switches& Settings() { return Service().switches; }

void ResumeInitialization() {
  // The exchange comes first, so the call counts as a start even with the switches off, and a
  // second call writes no device record.
  if (std::exchange(Service().resumed, true) || !Settings().enabled || !Settings().deviceStatsEnabled) return;
  Append("engine", Value::Map{{"type", "device"}, {"language", Platform::PreferredLocale().language}});
}

void CustomEvent(const std::string& name, const AnalyticsParameters& parameters) {
  // With initializeOnStartup off, events are dropped, not queued, until ResumeInitialization is
  // called.
  if (Settings().enabled && (Settings().initializeOnStartup || Service().resumed))
    Append("engine", Event(name, parameters));
}

} // namespace EngineAnalyticsService

namespace FacebookAppEvents {
namespace {

bool& Initialized() {
  struct State {
    bool initialized = false;
  };
  return RunState<State>().initialized;
}

} // namespace

bool IsInitialized() { return Initialized(); }

void Init(std::function<void()> onInitComplete) {
  Background::Defer({}, [onInitComplete] {
    // Set before the callback, so that IsInitialized is already true inside it.
    Initialized() = true;
    // An empty std::function would throw here, so callers have to pass a real one.
    onInitComplete();
  });
}

void ActivateApp() { Append("app_events", Value::Map{{"type", "activate"}}); }

void LogAppEvent(const std::string& name, const AnalyticsParameters& parameters) {
  Append("app_events", Event(name, parameters));
}

} // namespace FacebookAppEvents

namespace GameAnalytics {
namespace {

// Indexed by the value of ProgressionStatus, so the order must match the enum: 2 gives Complete.
constexpr const char* kStatusNames[] = {"Undefined", "Start", "Complete", "Fail"};

std::string& CustomId() {
  struct State {
    std::string customId;
  };
  return RunState<State>().customId;
}

} // namespace

void SetCustomId(std::string userId) { CustomId() = std::move(userId); }

// The session record takes the id as it is now, so SetCustomId has to come first.
void Initialize() { Append("game_analytics", Value::Map{{"type", "session"}, {"user", CustomId()}}); }

void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                         const std::string& progression02, std::optional<int> score) {
  Value record = Value::Map{{"type", "progression"},
                            {"status", kStatusNames[int(status)]},
                            {"progression01", progression01},
                            {"progression02", progression02}};
  // A score of 0 is written; the key is missing only when no score was given.
  if (score) record.Set("score", *score);
  Append("game_analytics", std::move(record));
}

void NewDesignEvent(const std::string& id, std::optional<float> value) {
  Value record = Value::Map{{"type", "design"}, {"id", id}};
  if (value) record.Set("value", *value);
  Append("game_analytics", std::move(record));
}

} // namespace GameAnalytics
} // namespace Ferrowin
