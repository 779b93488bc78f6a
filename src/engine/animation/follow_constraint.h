#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// While enabled, holds its object at another's pose, after all else has moved in the frame.
class FollowConstraint : public Component {
 public:
  /// For the frame loop.
  static void ApplyAll();

  Ref<SceneObject> source;
  Vec3 positionOffset; // along the source's axes
  Quat rotationOffset;
  bool keepOffset = false; // takes both offsets from how the two stand when the constraint is enabled
  bool followRotation = true;
  AUTHORED(FollowConstraint, source, positionOffset, rotationOffset, keepOffset, followRotation)

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Apply();
};

} // namespace Engine
