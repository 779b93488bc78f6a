#pragma once

#include "gameplay/elements/rope_cutter.h"

namespace Ferrowin {

/// Rises once its rope is cut, and pops when it is hit or gets high enough.
class Balloon : public Component {
 public:
  void OnRopeCut() { SetEnabled(true); }
  void OnBallonHit() { Pop(); }

 private:
  void OnCreate() override;
  void OnFrame() override;

  void Pop();

  Ref<RopeCutter> hangingRope;
  Ref<RopeCutter> balloonRopeCutter;   // on the balloon itself
  float upwardsSpeed = 2;              // units per second
  float heightToReach = 20;            // world y
  Ref<SceneObject> explosionParticles; // an inactive child; optional
  AUTHORED(Balloon, hangingRope, balloonRopeCutter, upwardsSpeed, heightToReach, explosionParticles)

  Vec3 particlesOffset;
};

} // namespace Ferrowin
