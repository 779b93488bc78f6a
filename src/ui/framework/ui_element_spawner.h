/*
 * Creates elements from one template under a parent rectangle and removes them when they are done.
 * Spawn stores the caller's callback under the element's address, then passes the element a done
 * callback through Init. That one leads back to Despawn, which runs the caller's callback and
 * gives the object back to its pool or destroys it. Despawn can also be called directly, to end an
 * element early.
 */
#pragma once

#include <map>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/spawn_pool.h"
#include "engine/scene/template.h"

namespace Ferrowin {

/// An element that lives for a while on a canvas, and then calls back. Without a text it keeps its own.
template <class T>
class ISpawnableUIElement {
 public:
  using DoneCallback = std::function<void(T&)>;

  virtual ~ISpawnableUIElement() = default;
  virtual void Init(Rect parentRect, const Canvas& canvas, Vec3 worldSpawnPosition,
                    DoneCallback tweenDoneCallback, const std::optional<std::string>& appearingText) = 0;
  /// At fractions of the parent's width and height.
  virtual void Init(Rect parentRect, DoneCallback tweenDoneCallback, float spawnPositionXDecimal,
                    float spawnPositionYDecimal, const std::optional<std::string>& appearingText) = 0;
};

template <class T>
class IUIElementSpawner {
 public:
  virtual ~IUIElementSpawner() = default;
  // The callback may be null. It runs once at most, when the element is taken back.
  virtual T& Spawn(Vec3 worldSpawnPosition, const std::optional<std::string>& text,
                   std::function<void()> DespawnedCallBack = nullptr) = 0;
  virtual T& Spawn(float spawnPositionXDecimal, float spawnPositionYDecimal,
                   const std::optional<std::string>& text,
                   std::function<void()> DespawnedCallBack = nullptr) = 0;
  virtual void Despawn(T& element) = 0;
};

/// Puts copies of a template into a rectangle, and takes them back when they are done: into the named pool,
/// or without one by destroying them.
template <class T>
class GenericUIElementSpawner final : public IUIElementSpawner<T>, public Entity {
 public:
  GenericUIElementSpawner(Template uiElementTemplate, Ref<Canvas> mainCanvas,
                          Ref<RectTransform> parentRectTransform, std::optional<std::string> spawnPoolName)
      : _uiElementTemplate(std::move(uiElementTemplate)),
        _mainCanvas(mainCanvas),
        _parentRectTransform(parentRectTransform),
        _spawnPoolName(std::move(spawnPoolName)) {}

  T& Spawn(Vec3 worldSpawnPosition, const std::optional<std::string>& text,
           std::function<void()> DespawnedCallBack = nullptr) override {
    // Make comes before Init, so the element already has its parent when it is placed, and its
    // callback is already stored should it finish within Init.
    T& element = Make(std::move(DespawnedCallBack));
    element.Init(_parentRectTransform->Area(), *_mainCanvas, worldSpawnPosition, TakeBack(), text);
    return element;
  }

  T& Spawn(float spawnPositionXDecimal, float spawnPositionYDecimal, const std::optional<std::string>& text,
           std::function<void()> DespawnedCallBack = nullptr) override {
    T& element = Make(std::move(DespawnedCallBack));
    element.Init(_parentRectTransform->Area(), TakeBack(), spawnPositionXDecimal, spawnPositionYDecimal,
                 text);
    return element;
  }

  void Despawn(T& element) override {
    // The entry leaves the map before its callback runs, so a callback that spawns or despawns
    // elements finds the map in order, and a second Despawn can't run it again. The callback comes
    // before the removal, while the element is still in place.
    if (const auto entry = spawnedElementDespawnCallbacks.extract(&element); entry && entry.mapped())
      entry.mapped()();
    _spawnPoolName ? SpawnPool::Named(*_spawnPoolName).Despawn(element.Object()) : Destroy(element.Object());
  }

 private:
  T& Make(std::function<void()> despawned) {
    SceneObject& object = _spawnPoolName ? SpawnPool::Named(*_spawnPoolName).Spawn(*_uiElementTemplate)
                                         : Instantiate(_uiElementTemplate);
    // The template's object must carry a T.
    T& element = *Ref(object.GetComponent<T>());
    // A pooled element can come back at the same address. The assignment then replaces whatever an
    // earlier use left there.
    spawnedElementDespawnCallbacks[&element] = std::move(despawned);
    object.SetParent(&_parentRectTransform->Object(), false);
    return element;
  }

  // An element may finish after the spawner is gone. The Ref is empty by then, and the callback
  // does nothing.
  typename T::DoneCallback TakeBack() {
    return [self = Ref(this)](T& element) {
      if (self) self->Despawn(element);
    };
  }

  Template _uiElementTemplate;
  Ref<Canvas> _mainCanvas;
  Ref<RectTransform> _parentRectTransform;
  std::optional<std::string> _spawnPoolName;
  // The addresses serve only as keys and are not followed.
  std::map<const T*, std::function<void()>> spawnedElementDespawnCallbacks;
};

} // namespace Ferrowin
