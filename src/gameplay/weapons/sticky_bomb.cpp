#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "engine/animation/tween.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "gameplay/weapons/projectile.h"

namespace Ferrowin {

/// Sticks to whatever it touches first and rides along with it, swells and reddens for a second, and blows
/// up.
class StickyBomb : public Projectile {
  static constexpr float kSwellSeconds = 1;
  static constexpr float kReattachRadius = 1.5f;

  // A portal switches the bomb off and on again, so it listens from here rather than from `Init`.
  void OnEnable() override { Bus().Connect(this, HANDLER(StickyBomb::Reattach)); }
  void OnDisable() override { Bus().DisconnectAll(this); }

  void OnHit(const Collision2D& collision) override {
    // What it touched may have been cut up by another shell in this same step; it then meets one of the
    // pieces next.
    if (collision.Object().IsDoomed() || std::exchange(hasHit, true)) return;
    origScale = Object().LocalScale();
    StickTo(collision.Object());
    Object().SetLocalRotation({});
    rigidBody->SetKinematic(true);
    rigidBody->SetConstraints(Freeze::All);
    rigidBody->SetVelocity({});
    GetComponent<CircleCollider2D>()->SetEnabled(false);

    Tweens::To(
        this, [this] { return mesh->OwnMaterial().color; },
        [this](Color color) { mesh->OwnMaterial().color = color; }, Color::Red(), kSwellSeconds);
    // It blows up even while a portal hides what it sticks to, so that no live shell is left behind.
    Tweens::Scale(Object(), endScale, kSwellSeconds).SetEase(Ease::InOutElastic).OnComplete([this] {
      BlowUp();
    });
  }

  void StickTo(SceneObject& holder) {
    Object().SetParent(&holder);
    if (holder.LocalScale() != Vec3(1)) Object().SetLocalScale(origScale / holder.LocalScale());
    endScale = Object().LocalScale() * 2.f;
  }

  /// A cut frees the terrain's children, so a bomb that had stuck takes hold of a piece nearby.
  void Reattach(const OnTerrainSplit& split) {
    if (!hasHit || Object().Parent()) return;
    const std::vector<Collider2D*> nearby =
        Physics::OverlapCircle(Object().Position2D(), kReattachRadius, terrainLayer);
    for (const Ref<PolygonCollider2D>& piece : split.TerrainColliders) {
      if (std::ranges::count(nearby, piece.Get())) return StickTo(piece->Object());
    }
  }

  Ref<MeshRenderer> mesh;
  LayerMask terrainLayer;
  AUTHORED(StickyBomb, mesh, terrainLayer)

  bool hasHit = false;
  Vec3 origScale;
  Vec3 endScale;
};

REGISTER_TYPE(StickyBomb);

} // namespace Ferrowin
