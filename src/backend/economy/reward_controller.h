#pragma once

#include <functional>

#include "backend/client/item_kinds.h"
#include "engine/base/ref.h"

namespace Ferrowin {

class PlayFabBackend;

/// Asks the title for the daily reward, and presents one that it grants.
class RewardController : public Entity {
 public:
  /// `showPopup` opens the popup "DailyRewardPopup" for a rarity, if the scene has one.
  RewardController(PlayFabBackend& backend, std::function<void(ItemRarity)> showPopup)
      : _backend(backend), _showPopup(std::move(showPopup)) {}

  /// Does nothing until the player has started the second mission.
  void CheckDailyReward();
  void ShowDailyRewardPopup(ItemRarity rarity) const;

 private:
  PlayFabBackend& _backend;
  std::function<void(ItemRarity)> _showPopup;
};

} // namespace Ferrowin
