#pragma once

#include <variant>

#include "engine/base/event.h"
#include "engine/scene/authored.h"
#include "engine/scene/scene_object.h"

namespace Engine {

BOOST_DEFINE_ENUM_CLASS(LoadMode, Single, Additive)

/// A scene's name or its index.
using SceneKey = std::variant<std::string, int>;

/// A scene on its way. The load goes on whether or not anybody keeps this.
struct SceneLoad {
  /// Stays at 0.9 from when the scene is read until it is activated.
  float progress = 0;
  bool isDone = false;
  /// While false, the scene waits at 0.9, and so do the loads asked for after it.
  bool allowActivation = true;
  /// Raised after the new objects' `OnCreate` and `OnEnable`, before their `OnStart`.
  Event<> completed;
};

/// The loaded scene. Scenes change only at the end of a frame.
namespace Scenes {

/// Loads at the end of this frame. Both throw for a scene that doesn't exist.
void Load(const SceneKey& scene, LoadMode mode = LoadMode::Single);
/// Reads the scene in the background first.
std::shared_ptr<SceneLoad> LoadAsync(const SceneKey& scene, LoadMode mode = LoadMode::Single);

/// Of the last scene loaded in single mode; "" and -1 before the first.
const std::string& ActiveName();
int ActiveIndex();
bool IsLoading();
/// True while the objects of the old scene are being destroyed, for a load or at quit.
bool IsUnloading();
/// Raised with each loaded scene's index.
Event<int>& Loaded();

const std::vector<SceneObject*>& Roots();
int ObjectCount();
/// The first active object with that name, or at that path below some object.
SceneObject* FindObject(std::string_view path);

/// In hierarchy order.
template <class T>
std::vector<T*> FindAll(Search search = Search::Active) {
  std::vector<T*> found;
  for (const SceneObject* root : Roots()) {
    if (root->IsSeenBy(search)) root->AppendComponentsInChildren(found, search);
  }
  return found;
}

template <class T>
T* FindFirst(Search search = Search::Active) {
  for (const SceneObject* root : Roots()) {
    if (T* found = root->IsSeenBy(search) ? root->GetComponentInChildren<T>(search) : nullptr) return found;
  }
  return nullptr;
}

/// For the frame loop: activates the scenes that are ready.
void ActivatePending();
/// For the application's end: destroys every object, the kept ones too.
void UnloadAll();

} // namespace Scenes
} // namespace Engine
