/*
 * Starts a save at intervals and when the application pauses or regains focus, one at a time.
 * `AutoSave` raises `_isSyncing`, and the `OnCloudSave` event lowers it, so `Initialize` must have
 * connected that handler.
 */
#include "backend/save/backend_auto_save.h"

#include "backend/client/play_fab_backend.h"
#include "backend/save/save_system_backend.h"
#include "core/events/event_manager.h"
#include "core/services/service_locator.h"
#include "engine/timing/time.h"

namespace Ferrowin {

void BackendAutoSave::Initialize(float syncInterval) {
  Object().KeepAcrossLoads();
  Bus().Connect(this, HANDLER(BackendAutoSave::OnAutoSave));
  _syncInterval = syncInterval;
}

void BackendAutoSave::AutoSave() {
  RequireService<PlayFabBackend>().Log("Starting autosave");
  // Raised before the save starts, so that a result arriving during the call is not overwritten.
  _isSyncing = true;
  _lastSync = Time::RealNow();
  RequireService<ISaveSystem>().SaveData({}, true);
}

void BackendAutoSave::OnAutoSave(const OnCloudSave& result) {
  RequireService<PlayFabBackend>().LogVariable("Autosave success", result.Success);
  _isSyncing = false;
}

void BackendAutoSave::OnFrame() {
  // Counts from the start of the last save: with an interval of 60, one begun at 100 is followed
  // after 160.
  if (!_isSyncing && Time::RealNow() > _lastSync + _syncInterval) AutoSave();
}

void BackendAutoSave::OnDisable() { Bus().DisconnectAll(this); }

void BackendAutoSave::OnApplicationPause(bool paused) {
  if (paused && !_isSyncing) AutoSave();
}

void BackendAutoSave::OnApplicationFocus(bool focused) {
  if (focused && !_isSyncing) AutoSave();
}

void BackendAutoSave::OnApplicationQuit() {
  // Quitting ignores `_isSyncing`. With no save system, or another kind, the cast gives null and
  // nothing happens.
  if (auto* cloudSave = dynamic_cast<SaveSystemBackend*>(TryGetService<ISaveSystem>())) cloudSave->Flush();
}

} // namespace Ferrowin
