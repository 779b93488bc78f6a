#include "services/analytics/analytics_clients.h"

#include <filesystem>
#include <fstream>

#include "core/util/date_time.h"
#include "engine/base/background.h"
#include "engine/base/log.h"
#include "engine/device/data_folder.h"
#include "engine/device/platform.h"

namespace Ferrowin {
namespace {

constexpr uintmax_t kMaxFileBytes = 1 << 20;

void Append(const char* service, Value record) {
  record.Set("time", DateTime::UtcNow().ToString());
  const std::string line = ToJson(record) + "\n";
  const std::string path = DataFolder::PathOf(fmt::format("analytics/{}.jsonl", service));

  std::error_code failed;
  std::filesystem::create_directories(DataFolder::PathOf("analytics"), failed);
  const uintmax_t size = std::filesystem::file_size(path, failed);
  if (!failed && size + line.size() > kMaxFileBytes) std::filesystem::rename(path, path + ".1", failed);
  if (!(std::ofstream(path, std::ios::app) << line << std::flush)) Log::Warn("Could not write to {}", path);
}

Value Event(const std::string& name, const AnalyticsParameters& parameters) {
  return Value::Map{{"type", "event"}, {"name", name}, {"parameters", parameters.Entries()}};
}

} // namespace

namespace EngineAnalyticsService {
namespace {

bool resumed = false;

} // namespace

Switches& Settings() {
  static Switches switches;
  return switches;
}

void ResumeInitialization() {
  if (std::exchange(resumed, true) || !Settings().enabled || !Settings().deviceStatsEnabled) return;
  Append("engine", Value::Map{{"type", "device"}, {"language", Platform::PreferredLocale().language}});
}

void CustomEvent(const std::string& name, const AnalyticsParameters& parameters) {
  if (Settings().enabled && (Settings().initializeOnStartup || resumed))
    Append("engine", Event(name, parameters));
}

} // namespace EngineAnalyticsService

namespace FacebookAppEvents {
namespace {

bool initialized = false;

} // namespace

bool IsInitialized() { return initialized; }

void Init(std::function<void()> onInitComplete) {
  Background::Defer({}, [onInitComplete] {
    initialized = true;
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

constexpr const char* kStatusNames[] = {"Undefined", "Start", "Complete", "Fail"};

std::string customId;

} // namespace

void SetCustomId(std::string userId) { customId = std::move(userId); }

void Initialize() { Append("game_analytics", Value::Map{{"type", "session"}, {"user", customId}}); }

void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                         const std::string& progression02, std::optional<int> score) {
  Value record = Value::Map{{"type", "progression"},
                            {"status", kStatusNames[int(status)]},
                            {"progression01", progression01},
                            {"progression02", progression02}};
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
