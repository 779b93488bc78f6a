#pragma once

#include "backend/client/client_models.h"
#include "ui/framework/ui_screen.h"
#include "ui/menus/upgrades/token_progress.h"

namespace Engine {
class Button;
class ScrollRect;
class UIView;
} // namespace Engine

namespace Ferrowin {

class PlayFabBackend;
class UpgradeHandler;
class UpgradePopup;
class UpgradeElement;

/// The upgrade page: the hero's panel, and a tile for each weapon with the owned ones first.
class UpgradeScreen : public UIScreen {
 public:
  struct PlayerFields {
    Ref<UIImage> PlayerIcon;
    Ref<Label> LVL;
    Ref<Label> Certs;
    Ref<Label> Price;
    AUTHORED(PlayerFields, PlayerIcon, LVL, Certs, Price)
  };

  void Show() override;
  void UpgradeCharacterStats();
  void PopulateWeaponUpgradeElements();

 private:
  void Init();
  /// Of a weapon, or without one of the hero.
  UpgradeStep StepOf(const ItemInstance* weapon) const;
  void DisplayPopup() { ShowUpgradePopup({}); }
  void DisplayPopup(const ItemInstance& i) { ShowUpgradePopup(i); }
  void InitUpgradePopup(UpgradePopup& upgradePopup);
  void ShowUpgradePopup(std::optional<ItemInstance> itemInstance);

  Ref<UIView> ui;
  Template upgradeElement;
  Ref<SceneObject> weaponsContainer;
  Ref<Button> playerAttribute;
  Ref<TokenProgress> tokenProgress;
  Ref<ScrollRect> scrolling;
  PlayerFields _playerElement;
  AUTHORED(UpgradeScreen, ui, upgradeElement, weaponsContainer, playerAttribute, tokenProgress, scrolling,
           _playerElement)

  bool isInitialized = false;
  UpgradeHandler* _upgradeHandler = nullptr;
  PlayFabBackend* _backend = nullptr;
  std::vector<Ref<UpgradeElement>> upgrades; // in catalogue order
};

} // namespace Ferrowin
