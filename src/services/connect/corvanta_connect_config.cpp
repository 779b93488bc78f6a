/*
 * Registers the connection config's type with the engine's scene registry.
 */
#include "services/connect/corvanta_connect_config.h"

#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(CorvantaConnectConfig);

} // namespace Ferrowin
