/*
 * Connects a gesture recognizer to the dispatcher and passes its phases on as input events.
 * Interrupting and restoring can alternate until Dispose, which is final.
 */
#include "services/input/gesture_input.h"

#include "engine/base/log.h"

namespace Ferrowin {

void GestureInput::RestoreInput() {
  // Once disposed, the input can't be brought back.
  if (_disposed) return;
  recognizer->Subscribe(this, &GestureInput::StateUpdated);
  GestureDispatcher::Add(*recognizer);
}

void GestureInput::InterruptInput() {
  recognizer->Unsubscribe(this, &GestureInput::StateUpdated);
  GestureDispatcher::Remove(*recognizer);
}

void GestureInput::Dispose() {
  // The exchange makes repeated calls harmless, as the first one alone interrupts.
  if (!std::exchange(_disposed, true)) InterruptInput();
}

void GestureInput::Send(GenericInputEvents phase) const {
  if (_eventManager) _eventManager->SendEnum(phase);
}

void GestureInput::Fail(std::string_view reason) const {
  if (_enableLog) Log::Info("{}", reason);
  // Sent whether or not logging is on, so listeners learn that the input is over.
  Send(GenericInputEvents::InputEnded);
}

LongPressInput::LongPressInput(IEventManager* eventManager, bool enableLog, int maximumNumberOfTouchesToTrack,
                               float thresholdUnits, float minimumInputDurationSeconds)
    : GestureInput(eventManager, enableLog) {
  _longPress.maximumNumberOfTouchesToTrack = maximumNumberOfTouchesToTrack;
  _longPress.thresholdUnits = thresholdUnits;
  _longPress.minimumDurationSeconds = minimumInputDurationSeconds;
  Listen(_longPress, &LongPressInput::LongPressStateUpdated);
}

} // namespace Ferrowin
