#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene_object.h"

namespace Engine {

/// An authored tree of objects that is copied into the scene. Its prototype is built on first use and stands
/// outside the scene: its components can be read, and none of their hooks run. Content writes the template's
/// name.
class Template {
 public:
  Template() = default;
  explicit Template(std::string name) : name(std::move(name)) {}
  /// Lets any object serve as a template.
  explicit Template(SceneObject& original) : name(original.name), prototype(original) {}

  const std::string& Name() const { return name; }
  /// Null when the template is unset, unknown, or in a bundle that is not open.
  SceneObject* Get() const;
  explicit operator bool() const { return Get() != nullptr; }
  /// Throw when `Get` is null.
  SceneObject& operator*() const;
  SceneObject* operator->() const { return &**this; }

 private:
  std::string name;
  mutable Ref<SceneObject> prototype;
};

/// Copies a prototype or a live object: the present values of its authored fields, with references inside the
/// tree pointing at the copies. Run-time state starts fresh, and components of unregistered types are left
/// out. The copy has the original's local pose. `prepare` sees it before any hook runs and before it has its
/// parent.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr,
                         const std::function<void(SceneObject&)>& prepare = nullptr);
/// The same, at a world pose.
SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation = {},
                         SceneObject* parent = nullptr);

inline SceneObject& Instantiate(const Template& original, SceneObject* parent = nullptr) {
  return Instantiate(*original, parent);
}
inline SceneObject& Instantiate(const Template& original, Vec3 position, Quat rotation = {},
                                SceneObject* parent = nullptr) {
  return Instantiate(*original, position, rotation, parent);
}

} // namespace Engine
