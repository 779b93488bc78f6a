#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "engine/animation/tween.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/registry.h"

namespace Ferrowin {
namespace {

/// Makes a decoration vanish when the ground that it stands on is blown away or falls.
class Rooted : public Component {
  void OnEnable() override {
    // A cut that leaves several pieces decides which of them fall only as it ends.
    Bus().Connect<OnTerrainSplit>(this, [this] { CallLater(0, [this] { CheckGround(); }); });
  }
  void OnDisable() override { Bus().DisconnectAll(this); }

  void CheckGround() {
    constexpr float kRootDepth = 0.15f;
    const auto holds = [](const Collider2D* ground) {
      return !ground->Body() || ground->Body()->Type() != BodyType::Dynamic;
    };
    if (!IsRunning() ||
        std::ranges::any_of(
            Physics::OverlapCircle(Object().Position2D(), kRootDepth, Layers::Mask({"Terrain"})), holds))
      return;
    SetEnabled(false);
    Tweens::Scale(Object(), 0, 0.15f).SetEase(Ease::InBack).OnComplete([this] { Destroy(Object()); });
  }
};

} // namespace

REGISTER_TYPE(Rooted);

} // namespace Ferrowin
