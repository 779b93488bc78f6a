#pragma once

#include <array>
#include <unordered_map>

#include "engine/scene/component.h"

namespace Engine {

/// Owns every scene object and component, and calls their hooks. For the engine; the game goes through
/// `SceneObject` and `Scenes`.
class World {
 public:
  enum class Phase { PhysicsStep, Frame, AfterFrame };

  static World& Get();

  /// An object outside the scene. Nothing in its tree runs until it is placed.
  SceneObject& CreateDetached(std::string name);
  /// Puts a detached tree into the scene with its local pose as it is.
  void Place(SceneObject& root, SceneObject* parent);
  /// Makes the children of a detached object roots of the scene, all before any of their hooks run.
  void PlaceChildren(SceneObject& holder);

  const std::vector<SceneObject*>& Roots() const { return roots; }

  /// Starts the components that are new, then calls the phase's hook in the order of starting.
  void Run(Phase phase);
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();

  void Doom(SceneObject& object);
  void Doom(Component& component);
  void Kill(SceneObject& object);
  void Kill(Component& component);
  /// Destroys the roots that are not kept across loads, or all of them.
  void Clear(bool includingKept);
  void DestroyDoomed();
  /// Frees the memory of all that is dead. No hook or routine may be running.
  void CollectDead();

 private:
  friend class Component;
  friend class SceneObject;

  void Adopt(std::unique_ptr<Entity> entity);
  void QueueStart(Component& component);
  void StartQueued();
  void NotifyRunning(const std::function<void(Component&)>& notify);
  void Finish(Component& component);

  std::unordered_map<const Entity*, std::unique_ptr<Entity>> owned;
  std::vector<SceneObject*> roots;
  std::vector<Ref<Component>> unstarted;
  std::array<std::vector<Ref<Component>>, 3> phases;
  std::vector<Ref<SceneObject>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
  std::vector<const Entity*> dead;
};

} // namespace Engine
