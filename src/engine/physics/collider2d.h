#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/polygon.h"
#include "engine/scene/component.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace Engine {

class Rigidbody2D;

/// A contact takes the geometric mean of the two frictions, and the greater bounciness.
struct PhysicsMaterial2D : Asset {
  float friction = 0.4f;
  float bounciness = 0;
  AUTHORED(PhysicsMaterial2D, friction, bounciness)
};

/// Mass with its first and second moments about a body's origin, all of which simply add up.
struct MassSum {
  void Add(const MassSum& part, float weight) {
    mass += part.mass * weight;
    moment += part.moment * weight;
    inertia += part.inertia * weight;
  }

  float mass = 0;
  Vec2 moment;
  float inertia = 0;
};

/// A shape that collides, or as a trigger only reports what enters it. It follows its object's transform,
/// scale included, and belongs to the nearest body on or above that object; with none it is fixed.
class Collider2D : public Component {
 public:
  /// Null for a fixed collider.
  Rigidbody2D* Body() const;

  Vec2 Offset() const { return offset; }
  void SetOffset(Vec2 value) { offset = value, Change(); }
  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool value) { isTrigger = value, Change(); }
  float Density() const { return density; }
  void SetDensity(float value) { density = value, Change(); }
  const std::shared_ptr<PhysicsMaterial2D>& Material() const { return material; }
  void SetMaterial(std::shared_ptr<PhysicsMaterial2D> value) { material = std::move(value), Change(); }

 protected:
  /// Has the fixtures made anew before the next step or query.
  void Change();

  // For `Build`, which works in the collider's own space.
  void AddRegion(std::vector<Contour> contours);
  void AddCircle(Vec2 center, float radius, float massShare = 1);
  void AddEdge(Vec2 from, Vec2 to);

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;

  /// Takes points from the collider's space to its body's.
  struct Frame {
    Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
    bool IsNear(const Frame& other) const;

    Vec2 x, y, origin;
  };

  virtual void Build() = 0;

  void OnEnable() final;
  void OnDisable() final;

  void FollowObject();
  Frame FrameIn(const Rigidbody2D* owner) const;
  void AddFixture(const b2Shape& shape, float massShare);
  void Detach();
  void ForgetFixtures();

  Vec2 offset;
  bool isTrigger = false;
  float density = 1;
  std::shared_ptr<PhysicsMaterial2D> material;
  AUTHORED(Collider2D, offset, isTrigger, density, material)

  uint32_t serial = 0; // counts up as colliders are enabled, and orders whatever must repeat exactly
  bool changed = false;
  uint32_t seenVersion = 0;
  int seenLayer = 0;
  Rigidbody2D* attachedTo = nullptr;
  Frame frame;
  std::vector<b2Fixture*> fixtures;
  MassSum unitMass; // at density 1
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 Size() const { return size; }
  void SetSize(Vec2 value) { size = value, Change(); }

 private:
  void Build() override;

  Vec2 size{1};
  AUTHORED(BoxCollider2D, size)
};

/// Stays round under an uneven scale, and takes the larger one.
class CircleCollider2D : public Collider2D {
 public:
  float Radius() const { return radius; }
  void SetRadius(float value) { radius = value, Change(); }

 private:
  void Build() override;

  float radius = 0.5f;
  AUTHORED(CircleCollider2D, radius)
};

/// A box whose two short sides are fully rounded.
class CapsuleCollider2D : public Collider2D {
 public:
  Vec2 Size() const { return size; }
  void SetSize(Vec2 value) { size = value, Change(); }

 private:
  void Build() override;

  Vec2 size{0.5f, 1};
  AUTHORED(CapsuleCollider2D, size)
};

/// Any region, concave or not. A path inside another is a hole in it.
class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Contour>& Paths() const { return paths; }
  void SetPaths(std::vector<Contour> value) { paths = std::move(value), Change(); }

 private:
  void Build() override;

  std::vector<Contour> paths;
  AUTHORED(PolygonCollider2D, paths)
};

/// An open line, solid from both sides. It has no area, and so no mass.
class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& Points() const { return points; }
  void SetPoints(std::vector<Vec2> value) { points = std::move(value), Change(); }

 private:
  void Build() override;

  std::vector<Vec2> points;
  AUTHORED(EdgeCollider2D, points)
};

} // namespace Engine
