#pragma once

#include "core/util/type_name.h"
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
    if (!msInstance && !applicationQuit)
      SceneObject::Create("<" + FullTypeName(typeid(T)) + ">").AddComponent<T>();
    return msInstance.Get();
  }

 protected:
  virtual bool isPersistent() const { return true; }
  virtual DestroyStrategy multipleInstanceDestroyStrategy() const { return DestroyStrategy::COMPONENT; }

  void OnCreate() override {
    if (!msInstance) {
      msInstance = static_cast<T*>(this);
      if (isPersistent()) Object().KeepAcrossLoads();
    } else if (multipleInstanceDestroyStrategy() == DestroyStrategy::SCENEOBJECT) {
      Destroy(Object());
    } else {
      Destroy(*this);
    }
  }

  void OnDestroy() override {
    if (msInstance.Get() == this) msInstance = nullptr;
  }

 private:
  void OnApplicationQuit() final { applicationQuit = true; }

  static inline Ref<T> msInstance;
  static inline bool applicationQuit = false;
};

} // namespace Ferrowin
