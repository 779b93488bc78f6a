/*
 * Owns the entities in one map and takes them through their life: adopted, placed in the tree,
 * started, run in three phases, doomed, killed and at last freed. Killing runs the closing hooks,
 * unlinks the entity and lists it as dead, while its memory stays until CollectDead, so pointers
 * gathered before a hook ran can still be read after it. Lists that hooks can change are walked by
 * index, as copies or after being swapped out.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <utility>

namespace Engine {

World& World::Get() {
  // Never destroyed: the application clears it while the services that hooks rely on still stand.
  static World& world = *new World;
  return world;
}

void World::Adopt(std::unique_ptr<Entity> entity) {
  const Entity* key = entity.get();
  owned.emplace(key, std::move(entity));
}

SceneObject& World::CreateDetached(std::string name) {
  std::unique_ptr<SceneObject> made(new SceneObject);
  SceneObject& object = *made;
  object.name = std::move(name);
  object.detached = true;
  Adopt(std::move(made));
  return object;
}

void World::Place(SceneObject& root, SceneObject* parent) {
  root.detached = false;
  root.parent = parent;
  root.Siblings().push_back(&root);
  root.MarkMoved();
  root.RefreshActivity();
}

void World::PlaceChildren(SceneObject& holder) {
  std::vector<Component*> affected;
  for (SceneObject* child : std::exchange(holder.children, {})) {
    child->parent = nullptr;
    roots.push_back(child);
    child->MarkMoved();
    child->SpreadActivity(affected);
  }
  // States change only after the loop: with children A and B, a hook of A already finds B among
  // the roots.
  for (Component* component : affected) component->FollowState();
}

void World::QueueStart(Component& component) {
  if (!std::exchange(component.awaitingStart, true)) unstarted.emplace_back(component);
}

void World::StartQueued() {
  // Starting one component may queue more, which start in this same pass.
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i].Get();
    if (!component) continue;
    // Lowered before the check below, so that a component switched off since it was queued drops
    // out here and can be queued again.
    component->awaitingStart = false;
    if (!component->running) continue;
    component->started = true;
    for (auto& members : phases) members.emplace_back(component);
    Log::Guarded([component] { component->OnStart(); });
  }
  unstarted.clear();
}

void World::Run(Phase phase) {
  // In the order of Phase, whose value indexes both arrays: Frame is 1, which picks phases[1] and
  // OnFrame.
  static constexpr std::array kHooks{&Component::OnPhysicsStep, &Component::OnFrame,
                                     &Component::OnAfterFrame};
  StartQueued();
  std::vector<Ref<Component>>& members = phases[size_t(phase)];
  for (Ref<Component>& member : members) {
    Component* component = member.Get();
    if (!component || !component->running) continue;
    Log::Guarded([&] { (component->*kHooks[size_t(phase)])(); });
    // A hook after which idlePhase is set costs the component its place in this phase alone. The
    // slot is only emptied here, and erased once the loop is over.
    if (std::exchange(component->idlePhase, false)) member = nullptr;
  }
  std::erase_if(members, [](const Ref<Component>& member) { return !member; });
}

void World::NotifyRunning(const std::function<void(Component&)>& notify) {
  std::vector<Component*> components;
  for (const SceneObject* root : roots) root->AppendComponentsInChildren(components, Search::Active);
  for (Component* component : components) {
    if (component->running) Log::Guarded([&] { notify(*component); });
  }
}

void World::NotifyPause(bool paused) {
  NotifyRunning([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
  NotifyRunning([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
  NotifyRunning([](Component& component) { component.OnApplicationQuit(); });
}

void World::Doom(SceneObject& object) {
  if (!std::exchange(object.doomed, true)) doomedObjects.emplace_back(object);
}

void World::Doom(Component& component) {
  if (!std::exchange(component.doomed, true)) doomedComponents.emplace_back(component);
}

void World::Finish(Component& component) {
  // Set before the hooks run, so that a hook which kills its own component again gets no further
  // than this.
  if (std::exchange(component.dying, true)) return;
  component.doomed = true;
  component.FollowState();
  if (component.created) Log::Guarded([&] { component.OnDestroy(); });
}

void World::Kill(Component& component) {
  if (component.dying) return;
  Finish(component);
  // Its hook may have destroyed the whole object, and the component with it.
  if (std::erase(component.object->components, &component) == 0) return;
  component.Retire();
  dead.push_back(&component);
}

// Every hook of the tree runs while all of the tree can still be reached.
void World::Kill(SceneObject& object) {
  if (object.dying) return;
  // The whole tree is marked first, so that a hook which kills a member of it returns at once from
  // that Kill.
  object.ForEachInTree([](SceneObject& member) { member.doomed = member.dying = true; });
  object.RefreshActivity();
  for (Component* component : object.GetComponentsInChildren<Component>(Search::All)) Finish(*component);
  if (!object.Id().Resolve()) return; // a hook destroyed an ancestor

  std::erase(object.Siblings(), &object);
  object.ForEachInTree([this](SceneObject& member) {
    for (Component* component : std::exchange(member.components, {})) {
      // Also covers a component that joined after the list above was gathered; it goes without
      // Finish, and so without OnDestroy.
      component->dying = true;
      component->Retire();
      dead.push_back(component);
    }
    member.dying = true;
    member.Retire();
    dead.push_back(&member);
  });
}

void World::Clear(bool includingKept) {
  const auto goes = [includingKept](const SceneObject* root) { return includingKept || !root->kept; };
  // Hooks may leave new roots behind, such as a parting effect; those go too.
  while (std::ranges::any_of(roots, goes)) {
    for (SceneObject* root : std::vector(roots)) {
      // The copy may name roots that have meanwhile gained a parent, which are skipped, or died,
      // for which Kill returns at once.
      if (goes(root) && !root->parent) Kill(*root);
    }
  }
}

void World::DestroyDoomed() {
  while (!doomedComponents.empty() || !doomedObjects.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (component) Kill(*component);
    }
    for (const Ref<SceneObject>& object : std::exchange(doomedObjects, {})) {
      if (object) Kill(*object);
    }
  }
}

void World::CollectDead() {
  while (!dead.empty()) {
    // The entry leaves the map before the entity's destructor runs, so a destructor that reaches
    // the world finds the map whole.
    for (const Entity* entity : std::exchange(dead, {})) owned.extract(entity);
  }
}

} // namespace Engine
