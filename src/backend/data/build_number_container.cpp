/*
 * Registers the build number asset type with the scene registry.
 */
#include "backend/data/build_number_container.h"

#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(BuildNumberContainer);

} // namespace Ferrowin
