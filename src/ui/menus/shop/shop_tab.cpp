/*
 * Looks up a tab's news flag in the saved inventory under the lowercased name of its enum value,
 * so `Epic` is read as "epic", and renaming a value changes its key.
 */
#include "ui/menus/shop/shop_tab.h"

#include "backend/client/item_kinds.h"
#include "backend/economy/inventory.h"
#include "core/save/use_from_save.h"
#include "core/util/string_utils.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(ShopTab, OnClick);

std::string ShopTab::KeyOf(ShopTabType type) { return StringUtils::ToLower(NameOf(type)); }

bool ShopTab::HasNews(ShopTabType type) {
  std::optional<Inventory> inventory = UseFromSave<Inventory>().record;
  return inventory && inventory->shopNotifications[KeyOf(type)];
}

} // namespace Ferrowin
