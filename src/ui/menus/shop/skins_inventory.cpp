#include "ui/menus/shop/skins_inventory.h"

#include <ranges>

#include "backend/economy/inventory.h"
#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "core/save/use_from_save.h"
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

// A part only tried on comes off again when the shop is next shown, so that the model never seems to wear
// what the player has not put on.
void SkinsInventory::InitSkinInventory(IEventManager& evtMgr) {
  EventMgr = &evtMgr;
  SetPreviewCharacterSkin({});
  if (hasInitializedSkins) playerShopPreview->ApplyOwnedCharacterSkins();
  InitInventory();
  ConnectEvents();
}

void SkinsInventory::InitInventory() {
  auto [inventory, save] = UseFromSave<Inventory>();
  if (inventory && save) save(*inventory);
  if (std::exchange(hasInitializedSkins, true)) return;
  InitCharacterSkins();
  playerShopPreview->Init(nullptr);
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

// A selection is the cells' and the preview's to show; the tab itself has nothing to do for it. A part that
// is tried on is put on by the preview, which hears it by itself: the tab's own object holds the cells, named
// by their parts, and dressing it would hide the cells of the part's slot.
void SkinsInventory::ConnectEvents() {
  if (std::exchange(hasConnectedEvents, true)) return;
  Events().Connect<OnSelectedCharacterChanged>(this, [](const OnSelectedCharacterChanged&) {});
  Events().Connect<OnCharacterBought>(this, [this](const OnCharacterBought& bought) {
    BuySelectedCharacterSkin(bought.CharacterSkin);
    Log::Info("OnCharacterBought: {} ({})", bought.CharacterSkin.id, StringUtils::BoolText(bought.Result));
  });
  Events().Connect<OnMoneyUpdate>(this, [this](const OnMoneyUpdate&) { InitInventory(); });
}

// Nothing is bought here: the record is read and written back as it was.
void SkinsInventory::BuySelectedCharacterSkin(const Skin& /*skin*/) {
  auto [inventory, save] = UseFromSave<Inventory>();
  if (inventory && save) save(*inventory);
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
