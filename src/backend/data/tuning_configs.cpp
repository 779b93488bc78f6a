/*
 * Registers the tuning assets, and picks the hero's shader for the place where it is drawn.
 */
#include "backend/data/tuning_configs.h"

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(TimeConfig);
REGISTER_TYPE(FWGameConfig);
REGISTER_TYPE(EnemyConfig);
REGISTER_TYPE(CalloutsConfig);
REGISTER_TYPE(MoneyConfiguration);
REGISTER_TYPE(PlayerConfig);

std::shared_ptr<Shader> PlayerConfig::GetShader(PlayerType playerType) const {
  if (playerType == PlayerType::InGame) return playerInGameShader;
  // A value that is neither `InGame` nor `UI` gives null.
  return playerType == PlayerType::UI ? playerUiShader : nullptr;
}

} // namespace Ferrowin
