/*
 * Copies trees of objects and places the copies in the scene. `TreeCopier` makes all objects and
 * components first, noting which copy belongs to which original, and fills in the fields
 * afterwards. `Instantiate` lets the caller adjust the finished copy before it is placed.
 */
#include "engine/scene/template.h"

#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

class TreeCopier {
 public:
  SceneObject& Copy(const SceneObject& original) {
    SceneObject& root = CopyStructure(original);
    // Waits for the whole structure, since a component at the root may refer to one in the last
    // child, whose copy must be in `copies` by then.
    for (const auto& [type, from, to] : components) type->copyFields(*from, *to, copies);
    return root;
  }

 private:
  struct CopiedComponent {
    const TypeInfo* type;
    const Component* from;
    Component* to;
  };

  SceneObject& CopyStructure(const SceneObject& original) {
    SceneObject& copy = World::Get().CreateDetached(original.name);
    copy.tag = original.tag;
    copy.SetLayer(original.Layer());
    copy.SetActive(original.IsActiveSelf());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    copies[&original] = &copy;

    for (const Component* component : original.Components()) {
      const TypeInfo* type = Registry::Find(typeid(*component));
      if (!type || !type->makeComponent) continue;
      // The tree is still detached and so inactive, which keeps the hooks from running before the
      // fields are filled.
      Component& made = copy.Attach(type->makeComponent());
      made.SetEnabled(component->IsEnabled());
      copies[component] = &made;
      components.push_back({type, component, &made});
    }
    for (const SceneObject* child : original.Children()) World::Get().Place(CopyStructure(*child), &copy);
    return copy;
  }

  CopyMap copies;
  std::vector<CopiedComponent> components;
};

} // namespace

SceneObject* Template::Get() const {
  // Looked up on first use, and again whenever the reference is absent.
  if (!prototype && !name.empty()) prototype = Resources::Prototype(name);
  return prototype.Get();
}

SceneObject& Template::operator*() const {
  if (!Get())
    throw std::runtime_error(name.empty() ? "a template is not set"
                                          : "the template '" + name + "' is not loaded");
  return *prototype;
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent,
                         const std::function<void(SceneObject&)>& prepare) {
  SceneObject& copy = TreeCopier().Copy(original);
  if (prepare) prepare(copy);
  World::Get().Place(copy, parent);
  return copy;
}

SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent) {
  return Instantiate(original, parent, [&](SceneObject& copy) {
    // The copy has no parent yet, so `SetPosition` would take the world position as the local one;
    // the conversion has to be done here.
    copy.SetLocalPosition(parent ? parent->ToLocal(position) : position);
    copy.SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
  });
}

} // namespace Engine
