#pragma once

#include "backend/client/play_fab_backend.h"
#include "ui/framework/ui_screen.h"
#include "ui/menus/upgrades/token_progress.h"

namespace Ferrowin {

class ButtonWithCurrency;
class UpgradeScreen;
class WeaponsConfig;

/// Upgrades a weapon or the hero in two steps: "Buy Now" makes the offer, and "Accept" takes it. There is
/// only one offer, so "Re-Roll" costs nothing and changes nothing.
class UpgradePopup : public UIScreen {
 public:
  void Init(UpgradeScreen& s, UpgradeHandler* upgradeHandler, PlayFabBackend* backend);
  /// Without an item, the hero.
  void Display(std::optional<ItemInstance> i);

 private:
  void UpdateStatsWeapon(const ItemInstance& displayedItem, const std::string& offer);
  void UpdateStatsPlayer(const TextMap& characterAttributes, const std::string& offer);
  void ShowRows(const std::vector<std::string>& titles, const UpgradeStep& step);
  void SetListeners(std::function<void()> accept, std::function<void()> offer);
  void WeaponUpgradeOffer();
  void AcceptWeaponUpgrade();
  void CharacterUpgradeOffer();
  void AcceptCharacterUpgrade();
  void OnWeaponAttributeUpgraded(const std::string& attributeKey);
  void OnPlayerAttributeUpgraded(const std::string& attributeKey);
  bool IsWeaponUpgradable() const;
  void ButtonsInteractable(bool interactable);
  void HideRerollPrompt();
  /// At the end of the frame. This popup's own object is hidden through its package, which then lets it go.
  Routine ActivateDeferred(Ref<SceneObject> object, bool activate);
  bool HasCoins(int amount) const;
  UpgradeStep StepOfCurrentItem() const;

  Ref<UIImage> icon;
  Ref<Label> upgradedItemName;
  Ref<Label> weaponLevel;
  Ref<ButtonWithCurrency> upgradeButton;
  Ref<ButtonWithCurrency> acceptButton;
  Ref<ButtonWithCurrency> reRollButton;
  Ref<SceneObject> upgradePromptContainer;
  Ref<SceneObject> upgradeDecisionContainer;
  Ref<SceneObject> attributeInfoContainer;
  std::vector<Ref<UpgradeAttributeProgress>> upgradeAttributesProgress;
  Template attributeDisplayElement; // content may set it; nothing reads it
  AUTHORED(UpgradePopup, icon, upgradedItemName, weaponLevel, upgradeButton, acceptButton, reRollButton,
           upgradePromptContainer, upgradeDecisionContainer, attributeInfoContainer,
           upgradeAttributesProgress, attributeDisplayElement)

  Ref<UpgradeScreen> upgradeScreen;
  UpgradeHandler* _upgradeHandler = nullptr;
  PlayFabBackend* _backend = nullptr;
  WeaponsConfig* _weaponsConfig = nullptr;
  std::optional<ItemInstance> _currentItem;
  std::string upgradeOffer;
  bool waiting = false; // for the reply to "Accept"
};

} // namespace Ferrowin
