/*
 * Fires a row of three shells, each launched from the first one's noted position and with its
 * noted velocity. The first shell notes both through a frame routine started in Init. After
 * kInterval a shell passes them on to a copy whose index is one lower.
 */
#include "core/device/sound_manager.h"
#include "core/timing/utility_routine_builder.h"
#include "engine/scene/registry.h"
#include "gameplay/levels/fw_game.h"
#include "gameplay/weapons/projectile.h"

namespace Ferrowin {

/// Is followed along its path by two more shells, each of which digs on where the one before hit.
class ProjectileBurst : public Projectile {
  static constexpr int kFirstIndex = 3;
  static constexpr float kInterval = 0.2f;

  void Init() override {
    PlaySound("shoot", 0.72f);
    if (index == kFirstIndex)
      UtilityRoutineBuilder::Frames(this).AddOnComplete([this] { NoteLaunch(); }).Run();
    // Index 3 launches 2 and 2 launches 1, which launches none, so the row ends at three shells.
    if (index > 1 && FWGame::current()->Running) {
      UtilityRoutineBuilder::Duration(this, kInterval).AddOnComplete([this] { FireFollower(); }).Run();
    }
  }

  void NoteLaunch() {
    launchPos = rigidBody->Position();
    launchDir = rigidBody->Velocity();
  }

  void FireFollower() const {
    ProjectileBurst& follower = SpawnCopy<ProjectileBurst>(launchDir);
    follower.Object().SetLayer(Layers::Index("Projectile"));
    follower.Object().SetPosition({launchPos, 0});
    follower.index = index - 1;
    // Only index 3 notes its launch, so a follower has to be given these.
    follower.launchPos = launchPos;
    follower.launchDir = launchDir;
  }

  int burstSize = 0; // not read
  int index = kFirstIndex;
  AUTHORED(ProjectileBurst, burstSize, index)

  Vec2 launchPos;
  Vec2 launchDir;
};

REGISTER_TYPE(ProjectileBurst);

} // namespace Ferrowin
