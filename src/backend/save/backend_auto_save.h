#pragma once

#include "backend/client/backend_events.h"
#include "engine/scene/component.h"

namespace Ferrowin {

/// Forces an upload of the save at intervals of real time, on a pause, on gaining focus, and at quit.
class BackendAutoSave : public Component {
 public:
  /// Needs the backend client and the save layer to be registered.
  void Initialize(float syncInterval);
  void AutoSave();
  void OnAutoSave(const OnCloudSave& result);

 private:
  void OnFrame() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  float _syncInterval = 10;
  double _lastSync = 0;
  bool _isSyncing = false;
};

} // namespace Ferrowin
