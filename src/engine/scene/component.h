#pragma once

#include <functional>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/log_line.h"
#include "engine/scene/authored.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/timing/routine.h"
#include "engine/timing/time.h"

namespace Engine {

class CanvasElement;

/// Behaviour on a scene object.
///
/// `OnCreate` runs when the object is first active, then `OnEnable`; `OnStart` before the first step or
/// frame; `OnDisable` before `OnDestroy`. What a hook throws is logged and the frame goes on.
class Component : public Entity {
 public:
  /// Not yet available in a constructor.
  SceneObject& Object() const { return *object; }

  /// The component's own switch. A disabled component still gets contact notices, and its routines go on.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Between `OnEnable` and `OnDisable`.
  bool IsRunning() const { return running; }
  bool IsDoomed() const { return doomed || object->IsDoomed(); }
  /// Laying out and painting a canvas ask this of each component of each object on it every frame, and a
  /// cast that fails costs many times more.
  virtual CanvasElement* AsCanvasElement() { return nullptr; }

  template <class T>
  T* GetComponent() const {
    return object->GetComponent<T>();
  }
  template <class T>
  T* GetComponentInParent() const {
    return object->GetComponentInParent<T>();
  }
  template <class T>
  T* GetComponentInChildren(Search search = Search::Active) const {
    return object->GetComponentInChildren<T>(search);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(Search search = Search::Active) const {
    return object->GetComponentsInChildren<T>(search);
  }

  /// Runs `routine` up to its first wait. It ends when the object is deactivated; on an inactive one it never
  /// starts.
  RoutineHandle StartRoutine(Routine routine);
  /// Like `StartRoutine`, but only the component's destruction ends it.
  RoutineHandle StartTask(Routine task);
  void StopAllRoutines();

  /// Calls after `seconds` of game time, even on an inactive object. `name` is for cancelling.
  void CallLater(float seconds, std::function<void()> call, std::string_view name = {});
  void CallRepeating(float firstAfter, float interval, std::function<void()> call,
                     std::string_view name = {});
  /// Without a name, cancels all of this component's.
  void CancelCalls(std::string_view name = {});

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  /// Notices from the platform, for every component that is running.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class SceneObject;
  friend class World;

  // A component that doesn't override one of these drops out of that phase at its first call.
  virtual void OnPhysicsStep() { idlePhase = true; }
  virtual void OnFrame() { idlePhase = true; }
  virtual void OnAfterFrame() { idlePhase = true; }

  void FollowState();

  SceneObject* object = nullptr;
  bool enabled = true;
  bool created = false;
  bool running = false;
  bool awaitingStart = false;
  bool started = false;
  bool idlePhase = false;
  bool doomed = false;
  bool dying = false;
};

/// Removes the component at the end of the frame.
void Destroy(Component& component);
void DestroyNow(Component& component);

/// Does nothing for an absent reference.
template <class T>
void Destroy(const Ref<T>& target) {
  if (target) Destroy(*target);
}

} // namespace Engine
