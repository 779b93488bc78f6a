#pragma once

#include "core/util/type_name.h"
#include "engine/base/stack_trace.h"
#include "engine/scene/component.h"

namespace Ferrowin {

namespace Utilities {

/// A new component on a new child of `parent`, which is named after the component's type by default.
template <class T>
T& CreateComponentGO(SceneObject* parent, std::string name = SimpleTypeName(typeid(T))) {
  return SceneObject::Create(std::move(name), parent).AddComponent<T>();
}

/// Runs `action` with the stack traces of one log level set as given. What it throws is logged.
void WithLogSettings(Log::Level logType, Log::StackTrace stackLogType, const std::function<void()>& action);

} // namespace Utilities

namespace TransformExtensions {

/// The children go at the end of the frame.
SceneObject& ClearChildren(SceneObject& object);

} // namespace TransformExtensions
} // namespace Ferrowin
