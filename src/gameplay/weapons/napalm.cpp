#include "engine/scene/registry.h"
#include "gameplay/weapons/explosion.h"
#include "gameplay/weapons/projectile.h"

namespace Ferrowin {

/// Bursts at the top of its arc, and its drops split again at every hit until their heat is spent.
class Napalm : public Projectile {
  static constexpr int kFiredHeat = 5;

  void OnFrame() override {
    Projectile::OnFrame();
    if (heat < kFiredHeat) return;
    if (lastVelocity.y > 0) {
      airburstPrimed = true;
    } else if (airburstPrimed) {
      Boom();
    }
  }
  void OnHit(const Collision2D&) override { Boom(); }

  void Boom() {
    if (std::exchange(hitNplm, true)) return;
    --heat;
    LightBlast();
    Explosion::AfterFrames(1, [self = Ref(this)] {
      if (self) self->Split();
    });
  }

  // The drops take over the heat, since it is an authored field.
  void Split() {
    const int drops = heat <= 0 ? 0 : heat == kFiredHeat - 1 ? 3 : 2;
    for (int i = 0; i < drops; ++i) SpawnCopy<Napalm>(ScatteredVelocity({0.5f, 1}));
    Destroy(Object());
  }

  int heat = kFiredHeat;
  AUTHORED(Napalm, heat)

  bool hitNplm = false;
  bool airburstPrimed = false;
};

REGISTER_TYPE(Napalm);

} // namespace Ferrowin
