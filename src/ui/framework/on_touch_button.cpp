/*
 * Registers OnTouchButton; its handling of the press is inline in the class.
 */
#include "ui/framework/on_touch_button.h"

#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(OnTouchButton);

} // namespace Ferrowin
