/*
 * Records the first object under each template name and destroys later arrivals.
 */
#include "core/device/only_one_instance_of_this_template.h"

#include "engine/base/run.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(OnlyOneInstanceOfThisTemplate);

std::map<std::string, Ref<SceneObject>>& OnlyOneInstanceOfThisTemplate::SavedTemplates() {
  struct Saved {
    std::map<std::string, Ref<SceneObject>> templates;
  };
  return RunState<Saved>().templates;
}

void OnlyOneInstanceOfThisTemplate::OnCreate() {
  // `try_emplace` leaves an existing entry alone, even if its object is gone, so the name stays
  // taken.
  if (!SavedTemplates().try_emplace(_templateName, Object()).second) Destroy(Object());
}

} // namespace Ferrowin
