#pragma once

#include <set>

#include "backend/client/client_models.h"
#include "backend/client/play_fab_response.h"
#include "core/save/save_system.h"
#include "engine/base/ref.h"

namespace Ferrowin {

class PlayFabBackend;

/// The cloud save: the whole dictionary, uploaded as the user data record "SaveData", one upload at a time.
/// It never calls a `SavedCallback`; each upload ends with `OnCloudSave`.
class SaveSystemBackend : public ISaveSystem, public Entity {
 public:
  /// Reads the record from the registered backend client's cache. With `limitDataSync`, an unforced upload
  /// waits until `dataSyncInterval` seconds of real time have passed since the last good one.
  explicit SaveSystemBackend(float dataSyncInterval = 5, bool limitDataSync = true);

  SaveDictionary LoadData();
  /// Only warns.
  void RemoveAllData() override;
  void SaveData(SavedCallback savedToFileCallback = {}, bool forced = false) override;
  /// For the end of the run: sends whatever is not known to have arrived, and blocks for up to two seconds.
  void Flush();
  /// While `key`'s change has not reached the title and the last upload failed: why, in the title's words,
  /// or empty when no answer came from it. The autosave goes on trying.
  std::optional<std::string> UnsentFailure(const std::string& key) const;

  bool disableSync = false; ///< Stops uploads for good.
  bool IsNewSave = false;   ///< There was no readable record.

 private:
  void OnValueSet(const std::string& key, SavedCallback, bool) override;
  /// A removal is a change of the record like any other.
  void OnKeyRemoved(const std::string& key) override { MarkChanged(key); }
  void MarkChanged(const std::string& key);
  void OnUnreadableValue(const JsonError& error) const override;

  SaveDictionary Records() const;
  void OnUploaded(const PlayFabResponse<UpdateUserDataResult>& reply);

  PlayFabBackend& _backend;
  bool _limitDataSync;
  float _dataSyncInterval;
  std::optional<double> _lastSave;
  bool _syncing = false;
  bool _forcedWhileSyncing = false;    ///< A forced save waits for the upload in flight, then goes out.
  std::set<std::string> _changed;      ///< Keys set or removed since the last good upload.
  std::set<std::string> _saveCache;    ///< Set while an upload was in flight.
  std::string _unreadableRecord;       ///< Goes along with uploads until one succeeds.
  std::optional<std::string> _failure; ///< Of the last upload, unless it succeeded.
};

} // namespace Ferrowin
