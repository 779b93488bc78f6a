#pragma once

#include <map>

#include "backend/client/item_kinds.h"
#include "ui/framework/ui_screen.h"

namespace Ferrowin {

class LootBoxHandler;
class LootBoxOpeningSequence;
class PlayFabBackend;
class LootBoxPool;
class LootBoxSlot;

/// The loot-box page. Timers, slots and rewards are the backend's; this mirrors them and asks for the
/// changes.
class LootBoxScreen : public UIScreen {
 public:
  void Init();
  void CheckLootBoxes();
  void RefreshPremiumPrice();

  /// Starts a box of that rarity in the slot, and calls back on the reply, whatever it is. False when nothing
  /// was asked for: the slot is waiting for a reply already, or every such box is spoken for.
  bool SetLootBoxSlot(LootBoxSlot& slot, ItemRarity rarity, std::function<void()> callback);
  void OpenRewardBox(const std::string& id, int slotId, std::function<void()> callback, ItemRarity rarity);
  void OpenRewardBoxPremium(const std::string& id, int slotId, std::function<void()> callback,
                            ItemRarity rarity);
  void LockAllButtons(bool isLocked);

 private:
  void OnStart() override;
  void OnEnable() override;

  /// Looked up at first use and kept; while there is none, empty after the registry's warning.
  PlayFabBackend* Backend();
  Ferrowin::LootBoxHandler* LootBoxHandler();
  void Open(const std::string& id, int slotId, std::function<void()> callback, ItemRarity rarity,
            bool useGems);

  Ref<LootBoxOpeningSequence> opening;
  std::vector<Ref<LootBoxSlot>> lootBoxSlots; // in the backend's order
  std::vector<Ref<LootBoxPool>> lootBoxPools; // for content to list; nothing reads it
  AUTHORED(LootBoxScreen, opening, lootBoxSlots, lootBoxPools)

  bool isInitialized = false;
  PlayFabBackend* _backend = nullptr;
  Ferrowin::LootBoxHandler* _lootBoxHandler = nullptr;
  std::map<int, ItemRarity> starting; // by slot: the requests that are out
};

} // namespace Ferrowin
