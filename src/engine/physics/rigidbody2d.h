#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

class b2Body;
class b2Joint;

namespace Engine {

class Collider2D;

BOOST_DEFINE_ENUM_CLASS(BodyType, Dynamic, Kinematic, Static)

/// The motions that a body is denied. Content may combine them in a list.
enum class Freeze { None = 0, X = 1, Y = 2, Position = 3, Rotation = 4, All = 7 };
BOOST_DESCRIBE_ENUM(Freeze, None, X, Y, Position, Rotation, All)

/// Moves its object in x and y, and turns it about z. An object that is moved by anything else, its parent
/// included, takes the body along; only a dynamic body stays put when physics moves its parent.
class Rigidbody2D : public Component {
 public:
  BodyType Type() const { return type; }
  void SetType(BodyType value);
  bool IsKinematic() const { return type == BodyType::Kinematic; }
  void SetKinematic(bool value) { SetType(value ? BodyType::Kinematic : BodyType::Dynamic); }

  /// The authored mass, or density times area with automatic mass, whatever the body's type.
  /// A body whose automatic mass is zero has no weight.
  float Mass() const;
  void SetMass(float value);
  bool HasAutoMass() const { return autoMass; }
  void SetAutoMass(bool value);

  float GravityScale() const { return gravityScale; }
  void SetGravityScale(float value);
  float Drag() const { return drag; }
  void SetDrag(float value);
  float AngularDrag() const { return angularDrag; }
  void SetAngularDrag(float value);
  Freeze Constraints() const { return freeze; }
  void SetConstraints(Freeze value);

  Vec2 Position() const { return Object().Position2D(); }
  Vec2 CenterOfMass() const;

  /// Velocities are kept while the object is inactive. Angular ones are in degrees a second.
  Vec2 Velocity() const { return velocity; }
  Vec2 VelocityAt(Vec2 worldPoint) const;
  void SetVelocity(Vec2 value);
  float AngularVelocity() const { return Degrees(spin); }
  void SetAngularVelocity(float value);

  // These act on the centre of mass, and only on a dynamic body.
  void AddImpulse(Vec2 impulse);
  void AddAngularImpulse(float impulse);
  /// Acts throughout the next step, so a steady force is added once a step.
  void AddForce(Vec2 force);

  /// Travels there during the next step, pushing and carrying what it touches.
  void MovePosition(Vec2 target) { moveTarget = target; }

 private:
  friend class Collider2D;
  friend class Joint2D;
  friend class PhysicsWorld;

  struct Pose {
    Vec2 position;
    float angle = 0; // radians
    bool operator==(const Pose&) const = default;
  };

  void OnEnable() override;
  void OnDisable() override;

  void Leave();
  void Change();
  bool Freezes(Freeze motion) const { return (int(freeze) & int(motion)) == int(motion); }
  Pose ObjectPose() const;
  void FollowObject();
  void ApplyChanges();
  void ApplyMass();
  void ApplyFreeze();
  void BeginStep(float seconds);
  void EndStep();
  void MoveObject();
  void Interpolate(float blend);

  BodyType type = BodyType::Dynamic;
  float mass = 1;
  bool autoMass = false;
  float gravityScale = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  Freeze freeze = Freeze::None;
  bool continuous = false; // never passes through another moving body, however fast
  AUTHORED(Rigidbody2D, type, mass, autoMass, gravityScale, drag, angularDrag, freeze, continuous)

  Vec2 velocity;
  float spin = 0; // radians a second
  std::optional<Vec2> moveTarget;

  b2Body* body = nullptr;
  b2Joint* freezeJoint = nullptr;
  std::vector<Collider2D*> colliders;
  bool changed = false;
  float colliderMass = 0;

  Pose previous, current; // either side of the last step
  Pose seen;              // the object's pose when it last agreed with the body, rounding and all
  uint32_t seenVersion = 0;
};

} // namespace Engine
