/*
 * Switches each HUD element on or off by a set of flags, given directly or through an event.
 */
#include "ui/hud/fixed_ui.h"

#include "core/events/event_manager.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(FixedUI, Toggle);
REGISTER_TYPE(AimingUI);
REGISTER_TYPE(StarRatingUI);
REGISTER_TYPE(EquipGun);

void FixedUI::OnStart() {
  Bus().Connect<ShowFixedUIEvent>(this, [this](const ShowFixedUIEvent& event) { Toggle(event.UIElements); });
}

void FixedUI::Toggle(UIElements uiElements) {
  Object().SetActive(true);
  const auto follow = [uiElements](const Ref<SceneObject>& element, UIElements flag) {
    // True when the flag's bit is already in the set: with Ammo and Money, 12 | 4 is still 12, but
    // 12 | 1 is 13, so the settings button goes.
    if (element) element->SetActive((uiElements | flag) == uiElements);
  };
  follow(moneyUI, UIElements::Money);
  follow(ammoUI, UIElements::Ammo);
  follow(settingsButton, UIElements::SettingsButton);
  follow(challengesButton, UIElements::Challenges);
}

} // namespace Ferrowin
