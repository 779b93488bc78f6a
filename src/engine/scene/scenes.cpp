/*
 * Queues scene loads and activates them in the order in which they were asked for. `Load` and
 * `LoadAsync` both join the queue through `Enqueue` and differ in where the description is parsed;
 * a progress of 0.9 then marks the entry as ready. `ActivatePending` takes ready entries from the
 * front, and `Activate` builds the objects, replaces the old scene in single mode and raises the
 * events. The queue and the active scene's name and index belong to the run.
 */
#include "engine/scene/scenes.h"

#include <fmt/core.h>
#include <malloc.h>

#include <deque>

#include "engine/assets/resources.h"
#include "engine/base/background.h"
#include "engine/base/run.h"
#include "engine/scene/builder.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace Engine::Scenes {
namespace {

// `ActivatePending` takes this value as the sign that `description` is complete, so it must be set
// only after parsing.
constexpr float kProgressWhenRead = 0.9f;

struct PendingScene : SceneLoad {
  std::string name;
  int index = -1;
  LoadMode mode = LoadMode::Single;
  Value description;
};

struct Loading {
  std::deque<std::shared_ptr<PendingScene>> pending;
  std::string activeName;
  int activeIndex = -1;
  bool unloading = false;
};

// The run's.
Loading& Loads() { return RunState<Loading>(); }

std::shared_ptr<PendingScene> Enqueue(const SceneKey& key, LoadMode mode) {
  const auto order = Authored::ReadAs<std::vector<std::string>>(
      ParseJson(Resources::Text("scenes").value_or("")).value_or(nullptr));
  auto scene = std::make_shared<PendingScene>();
  if (const int* index = std::get_if<int>(&key)) {
    // An index outside the list becomes a name such as "number 7", which lets the check below
    // report it.
    scene->name =
        *index >= 0 && *index < std::ssize(order) ? order[*index] : fmt::format("number {}", *index);
  } else {
    scene->name = std::get<std::string>(key);
  }
  if (!Resources::Has(EntryKind::Scene, scene->name))
    throw std::runtime_error("there is no scene " + scene->name);
  // A scene that exists but isn't in the list can still be loaded by name; its index stays -1.
  if (const auto found = std::ranges::find(order, scene->name); found != order.end())
    scene->index = int(found - order.begin());
  scene->mode = mode;
  return Loads().pending.emplace_back(std::move(scene));
}

void Unload(bool includingKept) {
  Loads().unloading = true;
  World::Get().Clear(includingKept);
  Loads().unloading = false;
}

void Activate(PendingScene& scene) {
  // Built before the old scene goes: if this throws, the old objects and the active name stay as
  // they were.
  SceneObject& holder = BuildDetached(scene.description);
  if (scene.mode == LoadMode::Single) {
    Unload(false);
    Loads().activeName = scene.name;
    Loads().activeIndex = scene.index;
  }
  World::Get().PlaceChildren(holder);
  // The holder only carried the new roots, and must go after they have left it, because
  // destruction takes everything below along.
  DestroyNow(holder);
  scene.description = {};
  // What the scene that went held, its pictures above all, and the description of the new one go back to the
  // system: the heap would keep them.
  if (scene.mode == LoadMode::Single) malloc_trim(0);

  scene.progress = 1;
  // Set before the events, so that listeners see a finished load.
  scene.isDone = true;
  Loaded()(scene.index);
  scene.completed();
}

// An inactive object hides everything below it. A match on `name` whose path fails doesn't end the
// search: for "A/B" in a tree A/A/B, the outer A has no child B, and the inner one is found next.
SceneObject* FindActive(SceneObject& object, std::string_view name, std::string_view below) {
  if (!object.IsActive()) return nullptr;
  if (object.name == name) {
    SceneObject* found = below.empty() ? &object : object.Find(below);
    if (found && found->IsActive()) return found;
  }
  for (SceneObject* child : object.Children()) {
    if (SceneObject* found = FindActive(*child, name, below)) return found;
  }
  return nullptr;
}

} // namespace

void Load(const SceneKey& key, LoadMode mode) {
  const auto scene = Enqueue(key, mode);
  scene->description = ParseJson(*Resources::Entry(EntryKind::Scene, scene->name)).value();
  scene->progress = kProgressWhenRead;
}

std::shared_ptr<SceneLoad> LoadAsync(const SceneKey& key, LoadMode mode) {
  const auto scene = Enqueue(key, mode);
  // The entry is in the queue already, at progress 0, and holds back later loads while this one is
  // read. Both functions share ownership of it, so the caller may drop the result.
  Background::Run(
      Background::Lane::Loading, {},
      [scene, text = *Resources::Entry(EntryKind::Scene, scene->name)] {
        scene->description = ParseJson(text).value();
      },
      [scene] { scene->progress = kProgressWhenRead; });
  return scene;
}

const std::string& ActiveName() { return Loads().activeName; }
int ActiveIndex() { return Loads().activeIndex; }
bool IsLoading() { return !Loads().pending.empty(); }
bool IsUnloading() { return Loads().unloading; }

Event<int>& Loaded() {
  struct Listeners {
    Event<int> loaded;
  };
  return RunState<Listeners>().loaded;
}

const std::vector<SceneObject*>& Roots() { return World::Get().Roots(); }

int ObjectCount() {
  int count = 0;
  for (SceneObject* root : Roots()) root->ForEachInTree([&](SceneObject&) { ++count; });
  return count;
}

SceneObject* FindObject(std::string_view path) {
  const size_t slash = path.find('/');
  for (SceneObject* root : Roots()) {
    if (SceneObject* found =
            FindActive(*root, path.substr(0, slash), slash == path.npos ? "" : path.substr(slash + 1)))
      return found;
  }
  return nullptr;
}

void ActivatePending() {
  // A load that a new scene asks for waits for the next frame, so that the scene gets to run.
  for (size_t count = Loads().pending.size(); count > 0; --count) {
    const std::shared_ptr<PendingScene> scene = Loads().pending.front();
    // Returns rather than skips, so a later scene can't overtake one that waits.
    if (scene->progress < kProgressWhenRead || !scene->allowActivation) return;
    // Removed before activation, so a scene that fails isn't tried again in the next frame.
    Loads().pending.pop_front();
    Log::Guarded([&] { Activate(*scene); });
  }
}

void UnloadAll() {
  Unload(true);
  // Cleared last, to drop also the loads that hooks ask for during the destruction.
  Loads().pending.clear();
}

} // namespace Engine::Scenes
