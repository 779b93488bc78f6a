/*
 * Requests the daily reward and passes the rarity of the first granted item to the popup. A rarity
 * that could not be shown waits in `_unannounced` until the next check.
 */
#include "backend/economy/reward_controller.h"

#include "backend/client/backend_extensions.h"
#include "backend/client/play_fab_backend.h"
#include "backend/data/tutorial_config.h"
#include "core/services/service_locator.h"

namespace Ferrowin {

void RewardController::CheckDailyReward() {
  // The rarity is passed by value, so the reset inside the call doesn't touch it.
  if (_unannounced) ShowDailyRewardPopup(*_unannounced);
  const auto* tutorial = TryGetService<TutorialConfig>();
  if (!tutorial || !tutorial->HasSeenTutorial(TutorialConfig::SecondLevelStarted)) return;
  const auto present = [this](const CustomResponse<ItemGrantResponse>& reply) {
    if (!reply.Success || reply.Data->ItemGrantResults.empty()) return;
    ShowDailyRewardPopup(
        BackendExtensions::GetCombinedCustomData(reply.Data->ItemGrantResults.front()).Rarity);
  };
  _backend.CheckDailyReward({this, present});
}

void RewardController::ShowDailyRewardPopup(ItemRarity rarity) {
  _unannounced.reset();
  // Without a popup callback the rarity is dropped, not kept.
  if (_showPopup && !_showPopup(rarity)) _unannounced = rarity;
}

} // namespace Ferrowin
