#include "backend/economy/loot_box.h"

#include <algorithm>

#include <cmath>

#include "backend/client/backend_extensions.h"

namespace Ferrowin {

void LootBox::Init() {
  CombinedCustomData = BackendExtensions::GetCombinedCustomData(*this);
  const std::optional<int64_t> seconds = ReadUnlockTime(CombinedCustomData.Constants);
  IsUnlocking = seconds.has_value();
  if (seconds) UnlocksAt = DateTime::FromUnixSeconds(*seconds);
}

int LootBox::UnlockGemPrice() const {
  constexpr float kSecondsPerGem = 7200;
  // Halves go to the even neighbour. The title works the price out the same way, and refuses a lower offer.
  return std::max(1, int(std::nearbyint(float(TotalSeconds(TimeLeft())) / kSecondsPerGem)));
}

} // namespace Ferrowin
