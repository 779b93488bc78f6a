/*
 * Turns descriptions into scene objects or assets. For a tree, a first pass creates the objects,
 * sets their properties and attaches components, and a second fills the components' fields,
 * resolving references from the owning object. An asset has no object around it, so its fields are
 * read without a scope. The registry supplies the type behind a component key or a `type` member.
 */
#include "engine/scene/builder.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

using Authored::ReadAs;

class TreeBuilder {
 public:
  // Fields are read once the whole tree stands, since references may point anywhere in it.
  void Build(SceneObject& root, const Value& description) {
    Describe(root, description);
    for (const Unread& component : unread) ReadFields(component);
  }

 private:
  // Points into both the description and the tree, so the description must outlive `Build`.
  struct Unread {
    Component* component;
    const TypeInfo* type;
    const Value* fields;
  };

  void Describe(SceneObject& object, const Value& description) {
    Authored::ReadMembers(description, [&](std::string_view key, const Value& value) {
      // `children` is merely accepted here and built after this loop, so children inherit the
      // final layer wherever `layer` stands among the members.
      if (!IsComponentKey(key)) return key == "children" || SetProperty(object, key, value);
      const TypeInfo* type = TypeOfKey(key);
      // A registered asset type has no `makeComponent`, so its name is refused here too.
      if (!type || !type->makeComponent) throw ContentError("unknown component");
      unread.push_back({&object.Attach(type->makeComponent()), type, &value});
      return true;
    });
    const Value* children = description.Find("children");
    if (!children || children->IsNull()) return;
    for (const Value& childDescription : Authored::ReadList(*children)) {
      SceneObject& child = SceneObject::Create("Object", &object);
      child.SetLayer(object.Layer());
      Describe(child, childDescription);
    }
  }

  static bool SetProperty(SceneObject& object, std::string_view key, const Value& value) {
    if (key == "name") {
      object.name = ReadAs<std::string>(value);
    } else if (key == "tag") {
      object.tag = ReadAs<std::string>(value);
    } else if (key == "active") {
      object.SetActive(ReadAs<bool>(value));
    } else if (key == "at") {
      object.SetLocalPosition(ReadAs<Vec3>(value));
    } else if (key == "rotation") {
      object.SetLocalRotation(ReadAs<Quat>(value));
    } else if (key == "scale") {
      // Two numbers leave z at 1: [2, 3] gives (2, 3, 1), where the plain `Vec3` reading would pad
      // to (2, 3, 0) and flatten the object.
      const bool flat = value.IsList() && value.AsList().size() == 2;
      object.SetLocalScale(flat ? Vec3(ReadAs<Vec2>(value), 1) : ReadAs<Vec3>(value));
    } else if (key == "layer") {
      object.SetLayer(Layers::Index(ReadAs<std::string>(value)));
      if (object.Layer() < 0) Authored::ThrowUnknown(value, "layer");
    } else {
      return false;
    }
    return true;
  }

  static void ReadFields(const Unread& entry) {
    SceneObject& object = entry.component->Object();
    try {
      const Value* enabled = entry.fields->Find("enabled");
      if (!enabled) return entry.type->readFields(*entry.fields, *entry.component, &object);
      entry.component->SetEnabled(ReadAs<bool>(*enabled));
      // The type's reader rejects any key that isn't one of its fields, so `enabled` is removed,
      // from a copy because the description is const.
      Value others = *entry.fields;
      others.Erase("enabled");
      entry.type->readFields(others, *entry.component, &object);
    } catch (const ContentError& error) {
      throw error.Under(fmt::format("{}: {}", object.Path(), entry.type->name), *entry.fields);
    }
  }

  std::vector<Unread> unread;
};

} // namespace

bool IsComponentKey(std::string_view key) {
  // `isupper` is undefined for negative values, which a plain `char` can hold for non-ASCII text.
  return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

// Without a '#', `find` gives `npos` and `substr` keeps the whole key.
const TypeInfo* TypeOfKey(std::string_view key) { return Registry::Find(key.substr(0, key.find('#'))); }

SceneObject& BuildDetached(const Value& description) {
  SceneObject& root = World::Get().CreateDetached("Object");
  try {
    TreeBuilder().Build(root, description);
  } catch (...) {
    DestroyNow(root);
    throw;
  }
  return root;
}

std::shared_ptr<Asset> BuildAsset(Value description, std::string name, const std::type_info* defaultType) {
  const Value* typeName = description.Find("type");
  // A `type` that names nothing registered is an error and doesn't fall back to `defaultType`.
  const TypeInfo* type = typeName      ? Registry::Find(ReadAs<std::string>(*typeName))
                         : defaultType ? Registry::Find(*defaultType)
                                       : nullptr;
  if (!type || !type->makeAsset)
    throw ContentError("type: unknown kind of asset", typeName ? *typeName : description);
  // Left in, `type` would be taken for a field. `typeName` points into the description and must
  // not be used from here on.
  description.Erase("type");

  std::shared_ptr<Asset> asset = type->makeAsset();
  asset->assetName = std::move(name);
  type->readFields(description, *asset, nullptr);
  asset->OnLoad();
  return asset;
}

} // namespace Engine
