#pragma once

#include <optional>

#include "engine/physics/rigidbody2d.h"

struct b2JointDef;

namespace Engine {

/// Ties the body on its object to another body, or with none named, to the world. It takes hold of the bodies
/// as they stand when both are in the scene, and lets go while either is not.
class Joint2D : public Component {
 public:
  void Connect(Ref<Rigidbody2D> other);
  bool HoldsToWorld() const { return connectedBody.Id() == EntityId(); }

 protected:
  /// What both kinds of joint are made from. The first of each pair is the connected body's.
  struct Ends {
    b2Body* bodies[2];
    Vec2 anchors[2];
  };

  void Create(b2JointDef& definition);

 private:
  friend class PhysicsWorld;

  virtual void Build(const Ends& ends) = 0;

  void OnEnable() final;
  void OnDisable() final;

  void TakeHold();
  void LetGo();

  Ref<Rigidbody2D> connectedBody;
  Vec2 anchor;                         // in this object's space
  std::optional<Vec2> connectedAnchor; // in the other's, or the world's; by default where `anchor` is
  bool collideConnected = false;
  AUTHORED(Joint2D, connectedBody, anchor, connectedAnchor, collideConnected)

  b2Joint* joint = nullptr;
};

class HingeJoint2D : public Joint2D {
  void Build(const Ends& ends) override;

  std::optional<Vec2> limits; // the least and the most that it turns from where it took hold, in degrees
  AUTHORED(HingeJoint2D, limits)
};

class DistanceJoint2D : public Joint2D {
  void Build(const Ends& ends) override;

  std::optional<float> distance; // by default, as far as the anchors are apart when it takes hold
  bool slack = false;            // lets the anchors come closer, as a rope does
  AUTHORED(DistanceJoint2D, distance, slack)
};

} // namespace Engine
