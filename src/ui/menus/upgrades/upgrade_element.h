/*
 * Declares a weapon's tile with an owned and a locked face, and the token counter that the owned
 * face fills from an UpgradeStep.
 */
#pragma once

#include "backend/client/client_models.h"
#include "ui/menus/upgrades/token_progress.h"

namespace Engine {
class Button;
}

namespace Ferrowin {

/// A tile's token counter.
class UpgradeWithCertificatesButton : public Component {
 public:
  // xp is what is held and certs what is needed: 12 and 10 read "12 / 10" and allow the upgrade
  // unless maxUpgraded is set.
  void Init(int xp, int certs, bool maxUpgraded);

 private:
  Ref<SceneObject> inactiveImage;
  Ref<SceneObject> fullyUpgraded;
  Ref<UIImage> activeImage;
  Ref<Label> tokenProgress;
  AUTHORED(UpgradeWithCertificatesButton, inactiveImage, fullyUpgraded, activeImage, tokenProgress)
};

/// A weapon's tile on the upgrade page.
class UpgradeElement : public Component {
 public:
  /// The tile can be tapped once there are tokens enough.
  void SetElementStats(const ItemInstance& item, const UpgradeStep& step,
                       std::function<void(const ItemInstance&)> callback);
  void SetElementClosed(const CatalogItem& catalogItem);

 private:
  // Names the tile's object after the item, picks the face, loads the icon for that face alone and
  // drops old listeners.
  void ShowAs(bool owned, const std::string& itemId);

  Ref<SceneObject> activeElement;
  Ref<SceneObject> lockedElement;
  Ref<UIImage> icon;
  Ref<UIImage> iconInactive;
  Ref<Label> levelText;
  Ref<UpgradeWithCertificatesButton> upgradeWithCertificatesButton;
  Ref<Button> button;
  AUTHORED(UpgradeElement, activeElement, lockedElement, icon, iconInactive, levelText,
           upgradeWithCertificatesButton, button)
};

} // namespace Ferrowin
