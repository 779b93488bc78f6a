#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "engine/scene/actions.h"

namespace Ferrowin {

/// A button that fires on the press rather than on the release.
class OnTouchButton : public Component, public IPressHandler {
 private:
  void OnPointerDown(const PointerEvent&) override { onTouch.Invoke(); }

  Actions onTouch;
  AUTHORED(OnTouchButton, onTouch)
};

} // namespace Ferrowin
