/*
 * Moves a projectile through two phases, flight under physics and drilling under a routine.
 * Trigger contacts decide what comes next: enemies are hurt and pushed, a trampoline turns the
 * motion, cuttable ground starts the drill, and other ground sets off the explosion. Drill moves
 * the object itself and cuts circles along the way, then ends in Explode.
 */
#include "engine/physics/physics.h"
#include "engine/scene/registry.h"
#include "engine/slicing/slicer.h"
#include "gameplay/characters/character.h"
#include "gameplay/elements/trampoline.h"
#include "gameplay/levels/fw_game.h"
#include "gameplay/weapons/layer_mask_utils.h"
#include "gameplay/weapons/projectile.h"

namespace Ferrowin {

/// Passes through enemies and drills into the ground, until its time is up or it meets ground that it cannot
/// cut.
class BunkerBomb : public Projectile {
  static constexpr float kEntryRadius = 0.5f;
  /// The drill covers one physics step's way in each frame at this rate, and as much a second at any other.
  static constexpr float kTunedFrameRate = 60;

  void Init() override {
    collider = GetComponent<Collider2D>();
    // As a trigger it is not stopped by what it touches, and contacts arrive in OnTriggerEnter.
    collider->SetTrigger(true);
  }
  void OnHit(const Collision2D&) override {}

  void OnTriggerEnter(Collider2D& other) override {
    // Explode waits for the end of the frame, and a contact in that time must not start a second
    // explosion.
    if (other.IsTrigger() || exploding) return;
    const int layer = other.Object().Layer();
    if (LayerMaskUtils::ContainsLayer(enemyLayers, layer)) {
      PassThrough(other);
    } else if (LayerMaskUtils::ContainsLayer(groundLayers, layer)) {
      MeetGround(other);
    }
  }

  void PassThrough(const Collider2D& enemy) const {
    if (auto* character = enemy.GetComponentInParent<Character>()) character->Damage();
    if (Rigidbody2D* body = enemy.Body()) body->AddImpulse(lastVelocity);
  }

  void MeetGround(const Collider2D& ground) {
    if (ground.GetComponent<Trampoline>()) {
      // Velocity carries the motion in flight and drillDirection while drilling, so both are
      // turned.
      drillDirection = Bounce(drillDirection);
      rigidBody->SetVelocity(Bounce(rigidBody->Velocity()));
      return;
    }
    SetEnabled(false);
    if (!ground.GetComponent<Slicer>()) {
      // Ends a running Drill, which would otherwise go on moving the bomb and reach its own
      // Explode.
      StopAllRoutines();
      StartRoutine(Explode());
    } else if (!std::exchange(didHitGround, true)) {
      // Runs for the first cuttable ground only; the drill already under way carries on through
      // any later one.
      BeginDrilling();
    }
  }

  Vec2 Bounce(Vec2 motion) const {
    // The ray finds the surface ahead for its normal: motion (3, -4) onto flat ground with normal
    // (0, 1) becomes (3, 4). With no hit in 100 units the motion stays as it is.
    const std::optional<CastHit> ahead = Physics::Raycast(*collider, motion, 100);
    return ahead ? glm::reflect(motion, ahead->normal) : motion;
  }

  void BeginDrilling() {
    // Read before the body is stopped, since it supplies both the direction and the starting speed
    // of the drill.
    const Vec2 velocity = rigidBody->Velocity();
    rigidBody->SetKinematic(true);
    rigidBody->SetVelocity({});
    drillDirection = Normalized(velocity);
    StartRoutine(Drill(glm::length(velocity)));
    CutAround(kEntryRadius);
  }

  Routine Drill(float speed) {
    const double endTime = Time::Now() + secondsToExplode;
    Vec2 lastDrillPosition = Object().Position2D();
    for (; Time::Now() < endTime; co_await NextFrame()) {
      // At speed 10 and a physics step of 0.02, a frame at 60 per second moves 0.2 and one at 30
      // moves 0.4, which is 12 units a second either way.
      const float distance = speed * Time::FixedStep() * Time::Delta() * kTunedFrameRate;
      const Vec2 position = Object().Position2D() + drillDirection * distance;
      Object().SetPosition({position, 0});
      // The loss grows with the square of the speed: at speed 10, a frame of 0.02 s and a
      // deceleration of 0.5, it is 1, leaving 9.
      speed -= speed * speed * Time::Delta() * inGroundDeceleration;
      // A long frame can take off more than the whole speed, which would drive the drill
      // backwards.
      if (speed <= 0) speed = minSpeed;
      // Cutting by distance, not by frame, spares needless cuts. With the default values, steps of
      // 0.2 cut every 0.4, and circles 0.6 across still overlap into one channel.
      if (glm::distance(position, lastDrillPosition) > drillUpdateDistance) {
        CutAround(drillWidth);
        lastDrillPosition = position;
      }
      SetForwardTo(drillDirection);
    }
    co_await Explode();
  }

  void CutAround(float radius) const {
    Slicer::CutCircle(Object().Position2D(), radius, FWGame::defaultSliceLayer);
  }

  Routine Explode() {
    // Set before the wait, so that OnTriggerEnter ignores contacts from here on.
    exploding = true;
    co_await EndOfFrame();
    LightBlast();
    Destroy(Object());
  }

  float secondsToExplode = 4; // of drilling
  float inGroundDeceleration = 0;
  float minSpeed = 0;
  float drillWidth = 0.3f;           // the radius of each cut of the channel
  float drillUpdateDistance = 0.35f; // between cuts
  LayerMask enemyLayers;
  LayerMask groundLayers;
  AUTHORED(BunkerBomb, secondsToExplode, inGroundDeceleration, minSpeed, drillWidth, drillUpdateDistance,
           enemyLayers, groundLayers)

  Ref<Collider2D> collider;
  Vec2 drillDirection;
  bool didHitGround = false;
  bool exploding = false;
};

REGISTER_TYPE(BunkerBomb);

} // namespace Ferrowin
