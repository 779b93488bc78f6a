#pragma once

#include <memory>

#include "engine/scene/component.h"

// Nothing is simulated in three dimensions: these shapes are data, and a body only goes where it is put.
namespace Engine {

class Mesh;

namespace Physics3D {
constexpr Vec3 Gravity() { return {0, -9.81f, 0}; }
} // namespace Physics3D

class Rigidbody : public Component {
 public:
  /// Includes a move that is still to take effect, so that several between two steps add up.
  Vec3 Position() const { return nextPosition.value_or(Object().Position()); }
  /// Both take effect in the next physics step.
  void MovePosition(Vec3 target) { nextPosition = target; }
  void MoveRotation(Quat target) { nextRotation = target; }

  float mass = 1;
  bool isKinematic = false;

 private:
  void OnPhysicsStep() override;

  AUTHORED(Rigidbody, mass, isKinematic)

  std::optional<Vec3> nextPosition;
  std::optional<Quat> nextRotation;
};

struct BoxCollider : Component {
  Vec3 center;
  Vec3 size{1};
  AUTHORED(BoxCollider, center, size)
};

struct SphereCollider : Component {
  Vec3 center;
  float radius = 0.5f;
  AUTHORED(SphereCollider, center, radius)
};

struct CapsuleCollider : Component {
  Vec3 center;
  float radius = 0.5f;
  float height = 2;
  int direction = 1; // the axis that it lies along: 0 is x, 1 is y, 2 is z
  AUTHORED(CapsuleCollider, center, radius, height, direction)
};

struct MeshCollider : Component {
  std::shared_ptr<const Mesh> mesh;
  bool convex = false;
  AUTHORED(MeshCollider, convex)
};

struct CharacterJoint : Component {
  Ref<Rigidbody> connectedBody;
  AUTHORED(CharacterJoint, connectedBody)
};

} // namespace Engine
