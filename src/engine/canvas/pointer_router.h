#pragma once

#include "engine/base/math.h"

/// Turns the pointer's state into the events of pointer_handlers.h.
namespace Engine::PointerRouter {

/// Whether the press in progress, or the one that ended in this frame, began on the interface.
bool PressBeganOnInterface();

/// For the frame loop.
void Dispatch();

} // namespace Engine::PointerRouter
