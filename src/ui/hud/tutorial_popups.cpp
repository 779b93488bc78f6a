/*
 * Offers hints as popups after a short wait, and marks a hint's tutorial as seen when one of its
 * buttons is clicked.
 */
#include "ui/hud/tutorial_popups.h"

#include "backend/data/tutorial_config.h"
#include "core/services/service_locator.h"
#include "engine/scene/registry.h"
#include "engine/views/ui_popup.h"

namespace Ferrowin {

REGISTER_TYPE(AimingTutorialPopup);
REGISTER_TYPE(MissionSelectTutorialPopup);
REGISTER_TYPE(WeaponTutorialPopup);

MissionSelectTutorialPopup::MissionSelectTutorialPopup()
    : TutorialPopup(TutorialConfig::MissionSelectScreenCompleted) {}

WeaponTutorialPopup::WeaponTutorialPopup() : TutorialPopup(TutorialConfig::SecondWeaponReceivedCompleted) {}

// The name is taken by value, so the routine keeps its own copy across the wait.
Routine TutorialPopup::Offer(std::string popupName) {
  const Ref<UIPopup> popup = UIPopup::GetPopup(popupName);
  co_await RealSeconds(0.5);
  // Checked after the wait, because the popup can vanish during it.
  if (!popup) co_return;
  popup->SetTargetCanvasName("PopupCanvas");
  popup->Show();
  Ref(popup->GetComponent<TutorialPopup>())->Init();
}

void TutorialPopup::OnClick(const std::string&) {
  // Without an id or the service, nothing is marked.
  if (const auto* tutorials = tutorialId ? TryGetService<TutorialConfig>() : nullptr)
    tutorials->MarkTutorialSeen(tutorialId);
}

} // namespace Ferrowin
