#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Camera;
class ParticleSystem;
} // namespace Engine

namespace Ferrowin {

/// A gun that fires for show, out of its back: along its object's -z.
class UIShooter : public Component {
 public:
  void ShootProjectile();
  void Vibrate();

 private:
  Ref<SceneObject> _projectile; // an inactive object, to be copied
  Ref<ParticleSystem> shootParticles;
  AUTHORED(UIShooter, _projectile, shootParticles)
};

/// Its shell, which flies along minus its own x, in real time, until it has left the view.
class UIProjectiles : public Component {
  void OnFrame() override;

  float speed = 13; // units per second
  Ref<Camera> view;
  AUTHORED(UIProjectiles, speed, view)
};

} // namespace Ferrowin
