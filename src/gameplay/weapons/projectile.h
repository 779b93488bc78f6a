#pragma once

#include <map>

#include "engine/physics/contact_listener.h"

namespace Ferrowin {

class FWGame;

/// A shell of the hero's. This kind points along its flight, bounces off trampolines, and blows up on
/// anything else. From its start to its end it counts among the stage's live shells.
class Projectile : public Component, public ContactListener {
 public:
  /// Hands over the weapon's upgrade attributes.
  void InitAttributes(std::map<std::string, int> weaponAttributes);
  /// Points the shell's first child, its visual, along `forward`.
  void SetForwardTo(Vec2 forward);

  bool noSound = false; ///< The weapon is silent as it fires this shell.

 protected:
  virtual void SetAttributes() {}
  virtual void Init() {}
  virtual void OnTramplineHit(const Collision2D&) {}
  virtual void OnHit(const Collision2D&) { BlowUp(); }

  void OnFrame() override;

  /// Notes the velocity, and ends a shell that has left the stage.
  void TrackFlight();
  /// The heavy blast that ends the shell. It happens once at most.
  void BlowUp();
  void LightBlast() const;

  /// Copies this shell where it is. The copy starts as a shell of its own.
  template <class Kind>
  Kind& SpawnCopy(Vec2 velocity) const {
    Kind& copy =
        *Instantiate(Object(), Object().Position(), Object().Rotation()).template GetComponent<Kind>();
    copy.Object().SetActive(true); // this one may be switched off inside a portal
    copy.rigidBody->SetVelocity(velocity);
    return copy;
  }
  /// The last velocity, turned up to 45 degrees either way and multiplied by something within `factors`.
  Vec2 ScatteredVelocity(Vec2 factors) const;

  std::map<std::string, int> attributes;
  Vec2 lastVelocity;
  Ref<Rigidbody2D> rigidBody;
  bool hit = false;

  Template _explosion;
  float range = 2; ///< Of the hole and of the blast.

 private:
  void OnCreate() final { rigidBody = GetComponent<Rigidbody2D>(); }
  void OnStart() final;
  void OnDestroy() final;
  void OnCollisionEnter(const Collision2D& collision) final;

  std::string weaponID;
  AUTHORED(Projectile, _explosion, range, noSound, weaponID)

  Ref<SceneObject> headingTransform;
  Ref<FWGame> stage;
};

} // namespace Ferrowin
