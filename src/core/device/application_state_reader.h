#pragma once

#include "engine/scene/component.h"

namespace Ferrowin {

class IEventManager;

/// Passes the platform's pause, resume and quit notices on to the bus, once it has one.
class ApplicationStateReader : public Component {
 public:
  void Init(IEventManager& eventManager) { bus = &eventManager; }

 private:
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  IEventManager* bus = nullptr;
};

} // namespace Ferrowin
