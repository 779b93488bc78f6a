#pragma once

#include "engine/input/gestures.h"

/// Recognizers that any screen may subscribe to. Each is made at its first use and lasts for good, and every
/// use adds it to the dispatcher.
namespace Ferrowin::GestureManager {

/// The object that the tap, the drag and the swipe are bound to when they are made.
void SetView(SceneObject& object);

TapRecognizer& tapGR();
/// Begins after a quarter of a second, however far the finger moves.
LongPressRecognizer& holdGR();
PanRecognizer& dragGR();
SwipeRecognizer& swipeGR();

} // namespace Ferrowin::GestureManager
