#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "engine/animation/follow_constraint.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/physics.h"
#include "engine/scene/registry.h"

namespace Ferrowin {
namespace {

/// Where a rope is tied into the ground, its end goes with the ground: with a piece that is cut loose, or
/// down once the ground about it is blown away. A rope tied in the air stays where it hangs.
class RopeAnchor : public Component {
  void OnStart() override {
    for (HingeJoint2D* hinge : rope->GetComponents<HingeJoint2D>()) {
      if (hinge->HoldsToWorld()) tie = hinge;
    }
  }
  void OnEnable() override {
    // The ground has no collider of its own until its shape has been turned into a sprite.
    Bus().Connect(FerrowinEvents::ON_TERRAINS_CONVERTED, this, [this] {
      if (!std::exchange(seenGround, true)) tiedInGround = !GroundAt(Object().Position2D()).empty();
    });
    // A cut that leaves several pieces decides which of them fall only as it ends.
    Bus().Connect<OnTerrainSplit>(this, [this] { CallLater(0, [this] { CheckGround(); }); });
  }
  void OnDisable() override { Bus().DisconnectAll(this); }

  static std::vector<Collider2D*> GroundAt(Vec2 point) {
    constexpr float kTieDepth = 0.2f; // the peg's radius: it sits on the surface
    return Physics::OverlapCircle(point, kTieDepth, Layers::Mask({"Terrain"}));
  }

  void CheckGround() {
    if (!IsRunning() || !tiedInGround || !tie) return;
    const std::vector<Collider2D*> ground = GroundAt(peg->Object().Position2D());
    const auto loose = [](const Collider2D* piece) {
      return piece->Body() && piece->Body()->Type() == BodyType::Dynamic;
    };
    if (ground.empty()) {
      tiedInGround = false;
      tie->SetEnabled(false);
    } else {
      // Fixed ground anywhere under the peg holds it, as the world does.
      const auto fixed = std::ranges::find_if_not(ground, loose);
      const Ref<Rigidbody2D> holder =
          fixed == ground.end() ? Ref(ground.front()->Body()) : Ref<Rigidbody2D>();
      if (holder.Id() == heldBy.Id()) return;
      heldBy = holder;
      tie->Connect(holder);
    }
    peg->SetEnabled(true);
  }

  Ref<SceneObject> rope;
  Ref<FollowConstraint> peg; // follows the rope's end once the world no longer holds it
  AUTHORED(RopeAnchor, rope, peg)

  Ref<HingeJoint2D> tie;
  Ref<Rigidbody2D> heldBy; // none for the world
  bool seenGround = false;
  bool tiedInGround = false;
};

} // namespace

REGISTER_TYPE(RopeAnchor);

} // namespace Ferrowin
