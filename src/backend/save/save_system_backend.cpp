#include "backend/save/save_system_backend.h"

#include "backend/client/play_fab_backend.h"
#include "core/events/event_manager.h"
#include "core/services/service_locator.h"
#include "engine/base/background.h"
#include "engine/base/log.h"
#include "engine/timing/time.h"

namespace Ferrowin {
namespace {

constexpr const char* kRecord = "SaveData";
constexpr double kFlushSeconds = 2;
constexpr int kTitleFailure = 500;

} // namespace

SaveSystemBackend::SaveSystemBackend(float dataSyncInterval, bool limitDataSync)
    : _backend(RequireService<PlayFabBackend>()),
      _limitDataSync(limitDataSync),
      _dataSyncInterval(dataSyncInterval) {
  dictionary = LoadData();
}

SaveDictionary SaveSystemBackend::LoadData() {
  if (const auto record = _backend.UserData.find(kRecord); record != _backend.UserData.end()) {
    const std::string& text = record->second.Value;
    if (text.empty()) return {};
    if (const auto read = Json::TryDeserialize<std::optional<SaveDictionary>>(text)) {
      return read->value_or(SaveDictionary());
    }
    _unreadableRecord = text;
  }
  IsNewSave = true;
  _backend.Log("No save data found");
  return {};
}

void SaveSystemBackend::RemoveAllData() { Log::Warn("Not possible in cloud save"); }

void SaveSystemBackend::OnValueSet(const std::string& key, SavedCallback, bool) {
  MarkChanged(key);
  SaveData();
}

void SaveSystemBackend::MarkChanged(const std::string& key) {
  (_syncing ? _saveCache : _changed).insert(key);
}

void SaveSystemBackend::OnUnreadableValue(const JsonError& error) const {
  Log::Error("Exception: {}", error.what());
}

void SaveSystemBackend::SaveData(SavedCallback, bool forced) {
  if (_changed.empty() || disableSync) return Bus().Send(OnCloudSave{false});
  const bool throttled =
      _limitDataSync && !forced && _lastSave && Time::RealNow() < *_lastSave + _dataSyncInterval;
  // Changes made during an upload reach the title only with the next one, which a forced save must not
  // leave to the autosave.
  if (_syncing) _forcedWhileSyncing |= forced;
  if (_syncing || throttled) return;

  _syncing = true;
  // The save's keys live inside the one record, so a removed key is not one of the player's records to
  // delete.
  _backend.UpdateUserData(Records(), {}, {this, &SaveSystemBackend::OnUploaded});
}

void SaveSystemBackend::OnUploaded(const PlayFabResponse<UpdateUserDataResult>& reply) {
  const bool success = reply.Success;
  // The title's own failure says why; the others are a connection's, or a reply that did not read.
  _failure.reset();
  if (!success)
    _failure = reply.Error && reply.Error->HttpCode == kTitleFailure ? reply.Error->ErrorMessage : "";
  if (success) {
    _lastSave = Time::RealNow();
    _backend.RememberSave();
    _changed = std::exchange(_saveCache, {});
    _unreadableRecord.clear();
  }
  _syncing = false;
  Bus().Send(OnCloudSave{success});
  // After a failure the autosave tries again in its time, rather than this at once and for ever.
  if (std::exchange(_forcedWhileSyncing, false) && success) SaveData({}, true);
}

void SaveSystemBackend::Flush() {
  // An upload in flight is no obstacle: calls arrive in order, so this one has the last word.
  if (!disableSync && !_changed.empty()) _backend.UpdateUserData(Records(), {});
  if (!Background::WaitIdle(kFlushSeconds)) Log::Warn("The last changes may not have been saved");
}

std::optional<std::string> SaveSystemBackend::UnsentFailure(const std::string& key) const {
  if (!_failure || (!_changed.contains(key) && !_saveCache.contains(key))) return std::nullopt;
  return _failure;
}

SaveDictionary SaveSystemBackend::Records() const {
  SaveDictionary records = {{kRecord, Json::Serialize(dictionary)}};
  if (!_unreadableRecord.empty()) records["SaveDataUnreadable"] = _unreadableRecord;
  return records;
}

} // namespace Ferrowin
