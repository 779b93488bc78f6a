/*
 * Reads and sets the seen flags in the saved `Inventory`, orders the hint panels, and makes the
 * constraints under an object check themselves.
 */
#include "backend/data/tutorial_config.h"

#include <algorithm>

#include "backend/data/tutorial_constraint.h"
#include "backend/economy/inventory.h"
#include "core/events/event_manager.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(TutorialConfig);

bool TutorialConfig::HasSeenTutorial(const std::string& tutorialId) const {
  const auto [inventory, save] = UseFromSave<Inventory>();
  // Without a saved record, a step counts as unseen.
  return inventory && inventory->HasSeenTutorial(tutorialId);
}

void TutorialConfig::MarkTutorialSeen(const std::string& tutorialId) const {
  auto [inventory, save] = UseFromSave<Inventory>();
  // A step that is already marked stops here, so it sends no second event and causes no save.
  if (!inventory || inventory->HasSeenTutorial(tutorialId)) return;
  inventory->MarkTutorialSeen(tutorialId);
  Bus().Send(OnTutorialMarkedSeen{tutorialId});
  save(*inventory);
}

std::vector<TutorialConfig::InfoPanelData*> TutorialConfig::GetInfoPanels() {
  std::vector<InfoPanelData*> panels;
  for (InfoPanelData& panel : infoPanels) panels.push_back(&panel);
  // An empty list passes this test too, and shuffling it does nothing.
  if (std::ranges::all_of(panels, &InfoPanelData::viewed)) {
    std::ranges::shuffle(panels, Random::Cosmetic());
  } else {
    // Stable, so both groups keep their authored order: with A viewed and B and C not, the result
    // is B, C, A.
    std::ranges::stable_partition(panels, std::not_fn(&InfoPanelData::viewed));
  }
  return panels;
}

void TutorialConfig::InitTutorialConstraints(SceneObject& root) {
  for (TutorialConstraint* constraint : root.GetComponentsInChildren<TutorialConstraint>(Search::All)) {
    constraint->CheckTutorialSeen();
  }
}

} // namespace Ferrowin
