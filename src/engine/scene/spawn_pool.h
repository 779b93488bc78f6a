#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// A named store of copies that are used again rather than destroyed. Idle copies wait inactive below its
/// object, and keep their run-time state: a user sets up afresh what it spawns.
class SpawnPool : public Component {
 public:
  /// Throws when no pool of that name is in the scene.
  static SpawnPool& Named(std::string_view name);

  /// An idle copy of `original`, or else a new one; active, and below the pool's object.
  SceneObject& Spawn(const SceneObject& original);
  /// Takes a copy back. An object that the pool didn't make is destroyed instead.
  void Despawn(SceneObject& object);

 private:
  struct Copy {
    EntityId original;
    Ref<SceneObject> object;
    bool idle = false;
  };

  std::string poolName;
  AUTHORED(SpawnPool, poolName)

  std::vector<Copy> copies;
};

} // namespace Engine
