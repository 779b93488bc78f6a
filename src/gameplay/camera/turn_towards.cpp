#include "gameplay/camera/turn_towards.h"

#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(TurnTowards);

Quat TurnTowards::Facing(Vec3 position) const {
  const Vec3 way = target->Position() - position;
  // While the camera flies through the stage at its end, the target is beside it or behind.
  const float yaw = Degrees(std::atan2(way.x, std::max(way.z, kLeastDistance)));
  return Euler(0, yaw * weight, 0);
}

} // namespace Ferrowin
