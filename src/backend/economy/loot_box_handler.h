#pragma once

#include "backend/client/function_records.h"
#include "backend/economy/loot_box.h"

namespace Engine {
struct Sprite;
}

namespace Ferrowin {

class PlayFabBackend;

/// What the screens ask about the player's boxes. Starting and opening one are calls of the backend client.
class LootBoxHandler {
 public:
  /// One reward tile of an opened box.
  struct LootItem {
    std::string name;
    std::string info; ///< The amount of a currency; otherwise empty.
    std::shared_ptr<Sprite> sprite;
  };

  // The answers of `GetShortestOpeningTime` that are no durations.
  static constexpr TimeSpan kBoxReady = std::chrono::seconds(-1);
  static constexpr TimeSpan kNoBoxUnlocking = std::chrono::seconds(-2);

  explicit LootBoxHandler(PlayFabBackend& backend) : _backend(backend) {}

  std::optional<LootBox> GetLootBoxSlot(int i) const;
  int GetInactiveLotBoxesCount(ItemRarity rarity) const { return int(InactiveBoxes(rarity).size()); }
  std::optional<LootBox> GetInactiveLootBox(ItemRarity rarity) const;
  std::vector<LootBox> GetActiveLootBoxes() const;
  /// Items, then weapons, then currencies.
  std::vector<LootItem> GetLootItems(const UnlockLootBoxResponse& gainedItems) const;
  std::shared_ptr<Sprite> GetImage(const std::string& itemId) const;
  TimeSpan GetShortestOpeningTime() const;

 private:
  std::vector<LootBox> InactiveBoxes(ItemRarity rarity) const;

  PlayFabBackend& _backend;
};

} // namespace Ferrowin
