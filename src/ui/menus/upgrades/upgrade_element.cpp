/*
 * Draws a weapon's tile as owned, with level, token count and a tap, or as locked with none of
 * these. Both forms start with ShowAs, which resets what the other may have left.
 */
#include "ui/menus/upgrades/upgrade_element.h"

#include <fmt/core.h>

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_image.h"
#include "engine/scene/registry.h"
#include "ui/menus/shop/weapon_display.h"

namespace Ferrowin {

REGISTER_TYPE(UpgradeWithCertificatesButton);
REGISTER_TYPE(UpgradeElement);

void UpgradeWithCertificatesButton::Init(int xp, int certs, bool maxUpgraded) {
  // At the top level tokens no longer matter: the active image is hidden, and the inactive and the
  // fully upgraded ones show together.
  const bool canUpgrade = xp >= certs && !maxUpgraded;
  tokenProgress->text = fmt::format("{} / {}", xp, certs);
  activeImage->SetEnabled(canUpgrade);
  activeImage->Object().SetActive(!maxUpgraded);
  inactiveImage->SetActive(!canUpgrade);
  fullyUpgraded->SetActive(maxUpgraded);
}

void UpgradeElement::SetElementStats(const ItemInstance& item, const UpgradeStep& step,
                                     std::function<void(const ItemInstance&)> callback) {
  // Has to come before the listener is added, since it clears the button.
  ShowAs(true, item.ItemId);
  levelText->text = step.LevelText();
  upgradeWithCertificatesButton->Init(step.tokens, step.tokensNeeded, step.isTop);
  // Coins are not looked at here, so a tile can open while the upgrade is still too dear.
  button->interactable = step.HasTokens();
  button->clicked.Add(this, [item, callback] { callback(item); });
}

void UpgradeElement::SetElementClosed(const CatalogItem& catalogItem) {
  ShowAs(false, catalogItem.ItemId);
  button->interactable = false;
}

void UpgradeElement::ShowAs(bool owned, const std::string& itemId) {
  Object().name = itemId;
  activeElement->SetActive(owned);
  lockedElement->SetActive(!owned);
  (owned ? icon : iconInactive)->sprite = LoadWeaponIcon(itemId);
  button->clicked.Clear();
}

} // namespace Ferrowin
