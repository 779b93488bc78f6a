#pragma once

#include "backend/data/tuning_configs.h"
#include "engine/scene/component.h"

namespace Ferrowin {

/// Switches the hero between the shader of the game and that of the menus.
class PlayerMaterialsApplier : public Component {
 public:
  /// A hero starts as `InGame`, with the shaders that it was authored with.
  void ApplyShaders(PlayerConfig::PlayerType playerType);

 private:
  std::vector<Ref<SceneObject>> innerItems;
  AUTHORED(PlayerMaterialsApplier, innerItems)

  PlayerConfig::PlayerType _activePlayerType = PlayerConfig::PlayerType::InGame;
};

} // namespace Ferrowin
