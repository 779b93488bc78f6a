#include "engine/scene/registry.h"

namespace Ferrowin {
namespace {

/// Turns its object about y, part of the way towards a target. The dolly moves to the hero's side; this keeps
/// the enemies on the other from being pushed to the edge of the picture.
class TurnTowards : public Component {
  void OnAfterFrame() override {
    const Vec3 way = target->Position() - Object().Position();
    // While the camera flies through the stage at its end, the target is beside it or behind.
    const float yaw = Degrees(std::atan2(way.x, std::max(way.z, kLeastDistance)));
    Object().SetRotation(Euler(0, yaw * weight, 0));
  }

  static constexpr float kLeastDistance = 25;

  Ref<SceneObject> target;
  float weight = 1;
  AUTHORED(TurnTowards, target, weight)
};

} // namespace

REGISTER_TYPE(TurnTowards);

} // namespace Ferrowin
