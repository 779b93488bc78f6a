#include "engine/scene/registry.h"
#include "gameplay/player/player.h"

namespace Ferrowin {
namespace {

/// Mirrors a figure that was made looking left when the stage's hero stands to its right.
class FaceTheHero : public Component {
  void OnStart() override {
    const Player* hero = Object().Root().GetComponentInChildren<Player>();
    if (hero && hero->Object().Position().x > Object().Position().x)
      Object().SetLocalScale(Object().LocalScale() * Vec3(-1, 1, 1));
  }
};

} // namespace

REGISTER_TYPE(FaceTheHero);

} // namespace Ferrowin
