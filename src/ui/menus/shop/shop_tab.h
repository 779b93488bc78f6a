#pragma once

#include "engine/scene/component.h"

namespace Ferrowin {

/// A tab of the shop, with a dot while the player record flags news on it.
class ShopTab : public Component {
 public:
  enum class ShopTabType { Weapons, Common, Rare, Epic };
  BOOST_DESCRIBE_NESTED_ENUM(ShopTabType, Weapons, Common, Rare, Epic)

  /// The tab's key in `Inventory::shopNotifications`.
  static std::string KeyOf(ShopTabType type);
  static bool HasNews(ShopTabType type);

  void Init() { RefreshNotificationIcon(); }
  void OnClick() { RefreshNotificationIcon(); }

 private:
  void RefreshNotificationIcon() { notificationIcon->SetActive(HasNews(shopTabType)); }

  ShopTabType shopTabType = ShopTabType::Weapons;
  Ref<SceneObject> notificationIcon;
  AUTHORED(ShopTab, shopTabType, notificationIcon)
};

} // namespace Ferrowin
