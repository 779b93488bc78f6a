#include "engine/physics/rigidbody2d.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

/// Pushes a body with a steady force, which with `pingPong` turns round at intervals.
class PushedObject : public Component {
  void OnCreate() override { pushStartTime = Time::Now(); }

  // A force added once a frame would grow with the frame rate.
  void OnPhysicsStep() override {
    rigidBody->AddForce(force * directionSign);
    if (!pingPong || Time::Now() <= pushStartTime + secondsPushing) return;
    directionSign = -directionSign;
    pushStartTime = Time::Now();
  }

  Vec2 force;
  float secondsPushing = 0;
  bool pingPong = false;
  Ref<Rigidbody2D> rigidBody;
  AUTHORED(PushedObject, force, secondsPushing, pingPong, rigidBody)

  float directionSign = 1;
  double pushStartTime = 0;
};

REGISTER_TYPE(PushedObject);

} // namespace Ferrowin
