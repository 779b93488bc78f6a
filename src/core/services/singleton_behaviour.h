#pragma once

#include "core/util/type_name.h"
#include "engine/base/run.h"
#include "engine/scene/component.h"

namespace Ferrowin {

/// What a surplus copy of a singleton destroys.
enum class DestroyStrategy { COMPONENT, SCENEOBJECT };

/// The base of a component `T` of which there is one. A class that overrides a hook calls this one's first.
template <class T>
class SingletonBehaviour : public Component {
 public:
  /// Made on first use. Null only when there is none and the application is quitting.
  static T* instance() {
    if (!Lifetime().msInstance && !Lifetime().applicationQuit)
      SceneObject::Create("<" + FullTypeName(typeid(T)) + ">").AddComponent<T>();
    return Lifetime().msInstance.Get();
  }

 protected:
  virtual bool isPersistent() const { return true; }
  virtual DestroyStrategy multipleInstanceDestroyStrategy() const { return DestroyStrategy::COMPONENT; }

  void OnCreate() override {
    if (!Lifetime().msInstance) {
      Lifetime().msInstance = static_cast<T*>(this);
      if (isPersistent()) Object().KeepAcrossLoads();
    } else if (multipleInstanceDestroyStrategy() == DestroyStrategy::SCENEOBJECT) {
      Destroy(Object());
    } else {
      Destroy(*this);
    }
  }

  void OnDestroy() override {
    if (Lifetime().msInstance.Get() == this) Lifetime().msInstance = nullptr;
  }

 private:
  void OnApplicationQuit() final { Lifetime().applicationQuit = true; }

  /// Of the run, so that the next run makes its own instance.
  struct State {
    Ref<T> msInstance;
    bool applicationQuit = false;
  };
  static State& Lifetime() { return RunState<State>(); }
};

} // namespace Ferrowin
