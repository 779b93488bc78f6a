#pragma once

#include <functional>
#include <memory>

namespace Ferrowin {

/// Lets a plain object act in the frame loop. The actions live on one hidden object that survives scene
/// loads.
class EventLoopConnectedClass {
 public:
  enum class EventType { PerFrame, PhysicsStep, AfterFrame };

  /// Dropping the handle leaves the action connected.
  class IHookDisconnectHandle {
   public:
    virtual ~IHookDisconnectHandle() = default;
    virtual void Disconnect() = 0;
  };

  /// Connecting or disconnecting during a pass counts from the next one. What an action throws is logged.
  static std::unique_ptr<IHookDisconnectHandle> ConnectToLoopEvent(EventType type,
                                                                   std::function<void()> action);
};

} // namespace Ferrowin
