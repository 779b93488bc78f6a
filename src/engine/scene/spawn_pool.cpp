/*
 * Hands out copies of an original and takes them back for later use. `Spawn` prefers an idle copy
 * of the same original and instantiates only when there is none, while `Despawn` marks the copy
 * idle and switches it off.
 */
#include "engine/scene/spawn_pool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace Engine {

REGISTER_TYPE(SpawnPool);

SpawnPool& SpawnPool::Named(std::string_view name) {
  for (SpawnPool* pool : Scenes::FindAll<SpawnPool>()) {
    if (pool->poolName == name) return *pool;
  }
  throw std::out_of_range("there is no spawn pool named " + std::string(name));
}

SceneObject& SpawnPool::Spawn(const SceneObject& original) {
  // Copies may have been destroyed elsewhere; dropping them first lets the code below use
  // `found->object` unchecked.
  std::erase_if(copies, [](const Copy& copy) { return !copy.object || copy.object->IsDoomed(); });
  const auto found = std::ranges::find_if(
      copies, [&](const Copy& copy) { return copy.idle && copy.original == original.Id(); });
  const bool reused = found != copies.end();
  SceneObject& object = reused ? *found->object : Instantiate(original, &Object());
  if (reused) {
    found->idle = false;
  } else {
    copies.push_back({original.Id(), object});
  }
  object.SetActive(true);
  return object;
}

void SpawnPool::Despawn(SceneObject& object) {
  const auto found = std::ranges::find_if(copies, [&](const Copy& copy) { return copy.object == &object; });
  if (found == copies.end()) return Destroy(object);
  found->idle = true;
  object.SetActive(false);
  // The user may have moved the copy to another parent, and `Spawn` doesn't set the parent of a
  // reused one.
  object.SetParent(&Object(), false);
}

} // namespace Engine
