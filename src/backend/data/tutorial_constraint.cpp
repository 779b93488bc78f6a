/*
 * Switches its object by the step's seen flag, and from the first check on also listens for steps
 * being marked.
 */
#include "backend/data/tutorial_constraint.h"

#include "backend/data/tutorial_config.h"
#include "core/events/event_manager.h"
#include "core/services/service_locator.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(TutorialConstraint, Init, CheckTutorialSeen);

void TutorialConstraint::CheckTutorialSeen() {
  if (const auto* config = TryGetService<TutorialConfig>()) {
    // The object shows when both flags agree: an unseen step with `enableOnCompletion` false
    // compares false with false, so it is shown.
    Object().SetActive(config->HasSeenTutorial(tutorialId) == enableOnCompletion);
  }
  if (!std::exchange(_initialized, true))
    Bus().Connect(this, HANDLER(TutorialConstraint::OnTutorialMarkedSeen));
}

void TutorialConstraint::OnTutorialMarkedSeen(const Ferrowin::OnTutorialMarkedSeen& event) {
  if (event.TutorialId != tutorialId) return;
  if (enableOnCallback) Object().SetActive(enableOnCompletion);
  tutorialSeenCallback.Invoke();
}

} // namespace Ferrowin
