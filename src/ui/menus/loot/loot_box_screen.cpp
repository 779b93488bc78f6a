/*
 * Connects the slots to the backend: it starts boxes, opens them, and passes the results back to
 * the slots. SetLootBoxSlot handles a drop, and the two OpenRewardBox methods both lead to Open.
 * Each request carries a reply handler that updates the slot first and runs the caller's callback
 * last. The slot's position in lootBoxSlots is the id sent to the backend, so the list's order
 * matters.
 */
#include "ui/menus/loot/loot_box_screen.h"

#include "backend/client/backend_extensions.h"
#include "backend/client/play_fab_backend.h"
#include "backend/economy/loot_box_handler.h"
#include "core/events/event_manager.h"
#include "core/services/service_locator.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/views/ui_view.h"
#include "ui/menus/loot/loot_box_pool.h"
#include "ui/menus/loot/loot_box_slot.h"
#include "ui/screens/loot_box_opening_sequence.h"

namespace Ferrowin {
REGISTER_TYPE(LootBoxScreen, Init, RefreshPremiumPrice);

PlayFabBackend* LootBoxScreen::Backend() {
  if (!_backend) _backend = TryGetService<PlayFabBackend>();
  return _backend;
}

Ferrowin::LootBoxHandler* LootBoxScreen::LootBoxHandler() {
  if (!_lootBoxHandler) _lootBoxHandler = TryGetService<Ferrowin::LootBoxHandler>();
  return _lootBoxHandler;
}

void LootBoxScreen::OnStart() {
  Init();
  CheckLootBoxes();
}

void LootBoxScreen::OnEnable() {
  // Enabling can come before OnStart, when the slots have no page or index yet. OnStart then does
  // this check itself.
  if (isInitialized) CheckLootBoxes();
}

void LootBoxScreen::Init() {
  // The slots are set up once, since each Init connects them to the bus. Later calls only show the
  // page.
  if (!std::exchange(isInitialized, true)) {
    for (int i = 0; i < std::ssize(lootBoxSlots); ++i) lootBoxSlots[i]->Init(*this, i);
  }
  Show();
}

// Can be repeated freely: UpdateSlotStats stops a slot's running countdown before it starts
// another. A slot without a box is passed over.
void LootBoxScreen::CheckLootBoxes() {
  if (!LootBoxHandler()) return;
  for (int i = 0; i < std::ssize(lootBoxSlots); ++i) {
    if (const auto box = LootBoxHandler()->GetLootBoxSlot(i)) lootBoxSlots[i]->UpdateSlotStats(*box);
  }
}

// The slots answer this event by working out their gem prices again, and the pools by counting
// their boxes again.
void LootBoxScreen::RefreshPremiumPrice() { Bus().SendEnum(FerrowinEvents::LOOT_BOX_MENU_SHOWN); }

bool LootBoxScreen::SetLootBoxSlot(LootBoxSlot& slot, ItemRarity rarity, std::function<void()> callback) {
  if (!LootBoxHandler() || !Backend()) return false;
  const int index = int(std::ranges::find(lootBoxSlots, Ref(slot)) - lootBoxSlots.begin());
  const std::optional<LootBox> box = LootBoxHandler()->GetInactiveLootBox(rarity);
  // Until its reply comes, a box that is being started is still the first of its rarity.
  const bool boxIsTaken =
      std::ranges::any_of(starting, [rarity](const auto& request) { return request.second == rarity; });
  // The emplace stands last so that a refused drop leaves no entry behind. While slot 1 waits for
  // a Common box, a Common dropped on slot 2 is refused by boxIsTaken and a Rare dropped on slot 1
  // by the emplace, but a Rare on slot 2 goes through.
  if (index == std::ssize(lootBoxSlots) || !box || boxIsTaken || !starting.emplace(index, rarity).second)
    return false;

  const auto onReply = [this, index, callback,
                        box = *box](const CustomResponse<StartLootBoxUnlockResponse>& reply) mutable {
    starting.erase(index);
    if (reply.Success) {
      // The copy of the box was made before it had an unlock time, so the time comes from the
      // reply.
      box.UnlocksAt = DateTime::FromUnixSeconds(reply.Data->UnlocksAt());
      lootBoxSlots[index]->UpdateSlotStats(box);
    }
    callback();
  };
  Backend()->StartLootBoxUnlock(box->ItemInstanceId, index, {this, onReply});
  return true;
}

void LootBoxScreen::OpenRewardBox(const std::string& id, int slotId, std::function<void()> callback,
                                  ItemRarity rarity) {
  Open(id, slotId, std::move(callback), rarity, false);
}

void LootBoxScreen::OpenRewardBoxPremium(const std::string& id, int slotId, std::function<void()> callback,
                                         ItemRarity rarity) {
  Open(id, slotId, std::move(callback), rarity, true);
}

void LootBoxScreen::Open(const std::string& id, int slotId, std::function<void()> callback, ItemRarity rarity,
                         bool useGems) {
  // Without the services nothing is asked for, and the button is given back at once.
  if (!Backend() || !LootBoxHandler()) return callback();
  const ItemInstance* owned = Backend()->GetItemByInstanceId(id);
  // Taken before the request, because the event sent on the reply still needs the box's time left.
  // An id that is not owned gives a default box.
  const LootBox box = owned ? BackendExtensions::ToLootBox(*owned) : LootBox();
  LockAllButtons(true);
  const auto onReply = [=, this](const CustomResponse<UnlockLootBoxResponse>& reply) {
    if (reply.Success) {
      lootBoxSlots.at(slotId)->EmptySlot();
      Navigation::Send("LootBoxOpening");
      // The check at the top of Open has already filled _lootBoxHandler.
      opening->LootBoxSequence(rarity, _lootBoxHandler->GetLootItems(*reply.Data));
    } else {
      Log::Info("ERROR ERROR SOS");
    }
    Bus().Send(OnRewardBoxOpened{reply.Success, box.TimeLeft(), rarity, useGems});
    // After a success the opened slot is Empty and LockOpenButton passes it over, so it is the
    // callback that unlocks that slot's button.
    LockAllButtons(false);
    callback();
  };
  Backend()->UnlockLootBox(id, slotId, useGems, {this, onReply});
}

void LootBoxScreen::LockAllButtons(bool isLocked) {
  for (const Ref<LootBoxSlot>& slot : lootBoxSlots) slot->LockOpenButton(isLocked);
}

} // namespace Ferrowin
