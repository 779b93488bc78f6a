#pragma once

#include "backend/client/play_fab_backend.h"
#include "ui/framework/ui_screen.h"
#include "ui/menus/upgrades/token_progress.h"

namespace Ferrowin {

class ButtonWithCurrency;
class UpgradeScreen;

/// Upgrades a weapon or the hero in two steps: "Buy Now" makes the offer, and "Accept" takes it. There is
/// only one offer, so "Re-Roll" costs nothing and changes nothing.
class UpgradePopup : public UIScreen {
 public:
  void Init(UpgradeScreen& s);
  /// Without an item, the hero.
  void Display(std::optional<ItemInstance> i);

 private:
  void UpdateStatsWeapon(const ItemInstance& displayedItem);
  void UpdateStatsPlayer();
  void ShowStep(const UpgradeStep& step, const std::vector<std::string>& attributes);
  void WeaponUpgradeOffer();
  void CharacterUpgradeOffer();
  void HideRerollPrompt();
  void ShowDecision(bool decision);
  void AcceptWeaponUpgrade();
  void AcceptCharacterUpgrade();
  /// `report` runs even if this popup is closed before the reply, since the page must be redrawn all the
  /// same.
  ReplyHandler<UpgradeResponse> OnReply(std::function<void(UpgradeScreen& page, bool success)> report);
  void OnUpgraded(bool success);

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
  std::optional<ItemInstance> _currentItem;
  bool waiting = false; // for the reply to "Accept"
};

} // namespace Ferrowin
