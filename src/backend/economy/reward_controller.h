#pragma once

#include <functional>
#include <optional>

#include "backend/client/item_kinds.h"
#include "engine/base/ref.h"

namespace Ferrowin {

class PlayFabBackend;

/// Asks the title for the daily reward, and presents one that it grants.
class RewardController : public Entity {
 public:
  /// `showPopup` opens the popup "DailyRewardPopup" for a rarity, and says whether the scene had one.
  RewardController(PlayFabBackend& backend, std::function<bool(ItemRarity)> showPopup)
      : _backend(backend), _showPopup(std::move(showPopup)) {}

  /// Does nothing until the player has started the second mission. A reward that came while the popup
  /// could not be shown is shown first.
  void CheckDailyReward();
  void ShowDailyRewardPopup(ItemRarity rarity);

 private:
  PlayFabBackend& _backend;
  std::function<bool(ItemRarity)> _showPopup;
  std::optional<ItemRarity> _unannounced;
};

} // namespace Ferrowin
