#pragma once

#include <string_view>

#include "core/events/event_manager.h"
#include "services/input/input_events.h"

namespace Ferrowin {

/// A kind of input that reports on the bus from its construction on.
class IInput {
 public:
  virtual ~IInput() = default;

  virtual void RestoreInput() = 0;
  /// Stops reporting, even in the midst of a gesture, and sends nothing.
  virtual void InterruptInput() = 0;
  /// Interrupts for good.
  virtual void Dispose() = 0;
};

/// What the kinds that drive one recognizer share. Without a bus a kind only keeps its own state.
class GestureInput : public IInput, public Entity {
 public:
  void RestoreInput() final;
  void InterruptInput() final;
  void Dispose() final;

 protected:
  GestureInput(IEventManager* eventManager, bool enableLog)
      : _eventManager(eventManager), _enableLog(enableLog) {}

  /// Ends a kind's constructor.
  template <class Kind>
  void Listen(GestureRecognizer& gesture, void (Kind::*stateHandler)(const GestureRecognizer&)) {
    recognizer = &gesture;
    handler = std::bind_front(stateHandler, static_cast<Kind*>(this));
    RestoreInput();
  }

  template <IEvent Record>
  void Send(const Record& record) const {
    if (_eventManager) _eventManager->Send(record);
  }
  void Send(GenericInputEvents phase) const;
  /// Logs why, if logging is on, and ends the input.
  void Fail(std::string_view reason) const;

 private:
  void StateUpdated(const GestureRecognizer& gesture) { handler(gesture); }

  IEventManager* _eventManager;
  bool _enableLog;
  bool _disposed = false;
  GestureRecognizer* recognizer = nullptr;
  std::function<void(const GestureRecognizer&)> handler;
};

/// A kind that follows a finger for as long as it is down.
class LongPressInput : public GestureInput {
 protected:
  LongPressInput(IEventManager* eventManager, bool enableLog, int maximumNumberOfTouchesToTrack,
                 float thresholdUnits, float minimumInputDurationSeconds);

 private:
  virtual void LongPressStateUpdated(const GestureRecognizer& gesture) = 0;

  LongPressRecognizer _longPress;
};

} // namespace Ferrowin
