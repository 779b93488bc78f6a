#pragma once

#include "engine/canvas/button.h"

namespace Ferrowin {

namespace UIUtils {

/// Listens from this call on: true if OK is clicked first, false if cancel is.
Task<bool> ButtonOk(Button& buttonOk, Button& buttonCancel);

} // namespace UIUtils

} // namespace Ferrowin
