#pragma once

#include "engine/scene/component.h"

namespace Ferrowin {

/// An overlay whose elements are switched by flags.
class FixedUI : public Component {
 public:
  enum class UIElements {
    None = 0,
    SettingsButton = 1,
    Ammo = 4,
    Money = 8,
    Shop = 16,
    Challenges = 32,
    CrossPromo = 64
  };
  BOOST_DESCRIBE_NESTED_ENUM(UIElements, None, SettingsButton, Ammo, Money, Shop, Challenges, CrossPromo)

  /// Shows the overlay with exactly these.
  void Toggle(UIElements uiElements);

 private:
  void OnStart() override;

  Ref<SceneObject> moneyUI, ammoUI, settingsButton, challengesButton;
  AUTHORED(FixedUI, moneyUI, ammoUI, settingsButton, challengesButton)
};

constexpr FixedUI::UIElements operator|(FixedUI::UIElements a, FixedUI::UIElements b) {
  return FixedUI::UIElements(int(a) | int(b));
}

struct ShowFixedUIEvent {
  FixedUI::UIElements UIElements = FixedUI::UIElements::None;
};

// Marks for content, without behaviour.
class AimingUI : public Component {};
class StarRatingUI : public Component {};
class EquipGun : public Component {};

} // namespace Ferrowin
