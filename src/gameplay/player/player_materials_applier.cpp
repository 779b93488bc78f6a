/*
 * Gives the mesh renderers under the listed objects the shader configured for a player type.
 * Asking for the type that is already active touches no renderer, and neither does a request made
 * while there is no config.
 */
#include "gameplay/player/player_materials_applier.h"

#include "core/services/service_locator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(PlayerMaterialsApplier);

void PlayerMaterialsApplier::ApplyShaders(PlayerConfig::PlayerType playerType) {
  if (std::exchange(_activePlayerType, playerType) == playerType) return;
  const PlayerConfig* config = TryGetService<PlayerConfig>();
  if (!config) return;
  for (const Ref<SceneObject>& item : innerItems) {
    for (MeshRenderer* renderer : item->GetComponentsInChildren<MeshRenderer>(Search::All)) {
      renderer->OwnMaterial().shader = config->GetShader(playerType);
    }
  }
}

} // namespace Ferrowin
