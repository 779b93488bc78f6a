/*
 * Registers `StageSolution` with the scene registry; its logic is all inline.
 */
#include "gameplay/levels/stage_solution.h"

#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(StageSolution);

} // namespace Ferrowin
