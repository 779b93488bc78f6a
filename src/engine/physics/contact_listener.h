#pragma once

#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace Engine {

struct ContactPoint2D {
  Vec2 point;
  /// Points from the other collider towards the listener's.
  Vec2 normal;
  /// Of the other body as seen from the listener's, before the solver answered the contact.
  Vec2 relativeVelocity;
};

/// Two colliders that have just begun to touch, as one of them sees it.
struct Collision2D {
  /// The other collider's object.
  SceneObject& Object() const { return collider->Object(); }

  /// The other collider, and its body if it has one.
  Ref<Collider2D> collider;
  Ref<Rigidbody2D> body;
  /// Never empty.
  std::vector<ContactPoint2D> contacts;
};

/// Inherited by a component that wants notices for the colliders on its object, and for all that belong to
/// the body on its object.
///
/// Notices come once for each pair of colliders, after the step, so a handler may change the world. A handler
/// that switches something off does not take back that thing's own notices of the step.
class ContactListener {
 public:
  virtual void OnCollisionEnter(const Collision2D&) {}
  /// One of the two is a trigger, or both are; and one or both belong to a body that is not static.
  virtual void OnTriggerEnter(Collider2D& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

} // namespace Engine
