#pragma once

#include <utility>

#include "engine/base/event.h"
#include "engine/base/run.h"

namespace Ferrowin {

class IRemoteSettingsWrapper {
 public:
  virtual ~IRemoteSettingsWrapper() = default;
  virtual void ForceUpdate() = 0;
};

/// Asks for the remote settings to be refreshed, once.
class GenericRemoteSettingsWrapper final : public IRemoteSettingsWrapper {
 public:
  /// Where a platform that has a remote-settings service listens, for the run.
  static Event<>& RefreshRequested() {
    struct Requested {
      Event<> event;
    };
    return RunState<Requested>().event;
  }

  void ForceUpdate() override {
    if (!std::exchange(_remoteSettingsUpdated, true)) RefreshRequested()();
  }

 private:
  bool _remoteSettingsUpdated = false;
};

} // namespace Ferrowin
