#include "ui/menus/shop/skins_inventory.h"

#include <ranges>

#include "backend/economy/inventory.h"
#include "core/events/event_manager.h"
#include "core/util/string_utils.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "ui/menus/shop/inventory_shop_item_element.h"
#include "ui/menus/shop/player_shop_preview.h"

namespace Ferrowin {
namespace {

constexpr int kPartsShown = 3; // of each set

int PageOf(ItemRarity rarity) { return rarity == ItemRarity::Rare ? 1 : rarity == ItemRarity::Epic ? 2 : 0; }

} // namespace

REGISTER_TYPE(SkinsInventory, SelectCurrentCharacterSkin);

void SkinsInventory::InitSkinInventory(IEventManager& evtMgr) {
  EventMgr = &evtMgr;
  SetPreviewCharacterSkin({});
  if (std::exchange(hasInitializedSkins, true)) return playerShopPreview->ApplyOwnedCharacterSkins();
  InitCharacterSkins();
  playerShopPreview->Init(nullptr);
  ConnectEvents();
}

IEventManager& SkinsInventory::Events() const { return EventMgr ? *EventMgr : Bus(); }

void SkinsInventory::InitCharacterSkins() {
  for (const CharacterSkin& set : skinsConfig->characterSkins) {
    for (const std::string& id : set.skinIds | std::views::take(kPartsShown)) {
      SceneObject& cell = Instantiate(inventoryShopItem, skinsContent.at(PageOf(set.rarity)).Get());
      Ref(cell.GetComponent<InventoryShopItemElement>())->ShowSkin(skinsConfig->GetSkinById(id));
    }
  }
}

// The preview hears of the parts that are tried on by itself.
void SkinsInventory::ConnectEvents() {
  Events().Connect<OnCharacterBought>(this, [](const OnCharacterBought& bought) {
    Log::Info("OnCharacterBought: {} ({})", bought.CharacterSkin.id, StringUtils::BoolText(bought.Result));
  });
}

void SkinsInventory::SelectCurrentCharacterSkin(int changedPart) {
  const Inventory inventory = Inventory::Saved();
  const std::array worn{skinsConfig->GetSkinById(inventory.currentHead),
                        skinsConfig->GetSkinById(inventory.currentBody),
                        skinsConfig->GetSkinById(inventory.currentLegs)};
  for (const Skin& skin : worn) Events().Send(OnSelectedCharacterChanged{skin});
  if (changedPart >= 0 && changedPart < std::ssize(worn)) SetPreviewCharacterSkin(worn[changedPart]);
}

void SkinsInventory::SetPreviewCharacterSkin(const Skin& skin) {
  Events().Send(OnCharacterPreviewChanged{skin});
}

} // namespace Ferrowin
