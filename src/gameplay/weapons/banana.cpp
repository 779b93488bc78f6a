#include "engine/scene/registry.h"
#include "gameplay/weapons/explosion.h"
#include "gameplay/weapons/projectile.h"

namespace Ferrowin {

/// Bounces until its fuse ends, then blows up and scatters a bunch of bananas that only blow up.
class Banana : public Projectile {
  void Init() override {
    CallLater(secondsToExplode, [this] { ExplodeBanana(); });
  }
  void OnFrame() override { TrackFlight(); } // it tumbles rather than pointing ahead
  void OnHit(const Collision2D&) override {}

  void ExplodeBanana() {
    LightBlast();
    Explosion::AfterFrames(1, [self = Ref(this)] {
      if (self) self->Split();
    });
  }

  void Split() {
    for (int i = 0; i < spawnedBananas; ++i) {
      SpawnCopy<Banana>(ScatteredVelocity(spawnedBananasVelocityRange)).spawnedBananas = 0;
    }
    Destroy(Object());
  }

  int spawnedBananas = 5;
  float secondsToExplode = 4;
  Vec2 spawnedBananasVelocityRange; // the least and the most of this one's speed that a copy has
  AUTHORED(Banana, spawnedBananas, secondsToExplode, spawnedBananasVelocityRange)
};

REGISTER_TYPE(Banana);

} // namespace Ferrowin
