#pragma once

#include "gameplay/characters/damageable.h"
#include "gameplay/characters/impact_rule.h"

namespace Ferrowin {

/// Jumps at a hard knock or a blast, and blows up a moment later.
class Barrel : public Component, public IDamageable, public ContactListener {
 public:
  void Damage() override;

 private:
  void OnStart() override;
  void OnCollisionEnter(const Collision2D& collision) override;

  void GoOff();

  Template _explosion;
  float range = 2.7f;
  AUTHORED(Barrel, _explosion, range)

  ImpactRule impacts;
  bool alive = true;
};

} // namespace Ferrowin
