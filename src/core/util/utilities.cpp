/*
 * Runs an action under temporary log settings, and clears an object's children.
 */
#include "core/util/utilities.h"

namespace Ferrowin {

void Utilities::WithLogSettings(Log::Level logType, Log::StackTrace stackLogType,
                                const std::function<void()>& action) {
  const Log::StackTrace before = Log::SetStackTrace(logType, stackLogType);
  // Guarded keeps an exception from `action` from skipping the line that restores the old setting.
  Log::Guarded(action);
  Log::SetStackTrace(logType, before);
}

SceneObject& TransformExtensions::ClearChildren(SceneObject& object) {
  // Destruction is deferred, so callers can still meet these children until the frame ends.
  for (SceneObject* child : object.Children()) Destroy(*child);
  return object;
}

} // namespace Ferrowin
