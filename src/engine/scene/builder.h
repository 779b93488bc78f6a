#pragma once

#include <typeinfo>

#include "engine/assets/asset.h"
#include "engine/base/value.h"
#include "engine/scene/scene_object.h"

namespace Engine {

struct TypeInfo;

/// In an object's description, keys that start with a capital are components.
bool IsComponentKey(std::string_view key);
/// The type under a component key, which may carry a suffix to repeat a type: "BoxCollider2D#2".
const TypeInfo* TypeOfKey(std::string_view key);

/// Builds a tree outside the scene from a description with no `from:` left in it. Throws `ContentError`.
SceneObject& BuildDetached(const Value& description);

/// Builds the asset that the description's `type:` names, or else one of `defaultType`. Throws
/// `ContentError`.
std::shared_ptr<Asset> BuildAsset(Value description, std::string name,
                                  const std::type_info* defaultType = nullptr);

} // namespace Engine
