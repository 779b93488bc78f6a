#pragma once

#include "engine/scene/component.h"

namespace Ferrowin {

/// Turns its object about y, part of the way towards a target. The dolly moves to the hero's side; this keeps
/// the enemies on the other from being pushed to the edge of the picture.
class TurnTowards : public Component {
 public:
  /// The turn it gives its object when that stands at `position`.
  Quat Facing(Vec3 position) const;

 private:
  void OnAfterFrame() override { Object().SetRotation(Facing(Object().Position())); }

  static constexpr float kLeastDistance = 25;

  Ref<SceneObject> target;
  float weight = 1;
  AUTHORED(TurnTowards, target, weight)
};

} // namespace Ferrowin
