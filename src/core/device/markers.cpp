/*
 * Registers two marker component types, and does nothing else.
 */
#include "core/device/markers.h"

#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(DisableIfChinaBuild);
REGISTER_TYPE(VideoHelper);

} // namespace Ferrowin
