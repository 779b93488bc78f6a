#pragma once

#include "core/events/event_manager.h"
#include "gameplay/progression/progression_events.h"
#include "services/input/input_events.h"

namespace Ferrowin {

/// Has `abort` called on each signal that cuts a stroke short.
template <class T>
void ConnectStrokeInterruptions(T* owner, NamedMethod<void (T::*)()> abort) {
  IEventManager& bus = Bus();
  bus.Connect(GenericGameFlowEvents::LevelCompleteRequest, owner, abort);
  bus.Connect(GenericGameFlowEvents::GameOverRequest, owner, abort);
  bus.Connect(GenericInputEvents::InterruptInput, owner, abort);
}

} // namespace Ferrowin
