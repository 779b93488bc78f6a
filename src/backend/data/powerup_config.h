#pragma once

#include "backend/data/item_records.h"
#include "engine/assets/asset.h"

namespace Ferrowin {

/// The catalogue's power-ups, as records.
class PowerupConfig : public Asset {
 public:
  /// The power-up that refills a lost stage's shots.
  const std::string& PowerupReloadStageAmmoId() const { return powerupReloadStageAmmoId; }
  PowerupItem GetpowerupItemById(const std::string& id) const;

 private:
  std::string powerupReloadStageAmmoId = "reload_ammo_stage";
  AUTHORED(PowerupConfig, powerupReloadStageAmmoId)
};

} // namespace Ferrowin
