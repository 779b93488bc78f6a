/*
 * Creates the level manager from its template after a wait of one frame, moving the optional
 * progress bar from 0 to 1 as it goes.
 */
#include "gameplay/levels/level_manager_loader.h"

#include "backend/data/asset_bundle_handler.h"
#include "engine/canvas/slider.h"
#include "engine/scene/registry.h"
#include "gameplay/levels/level_manager.h"

namespace Ferrowin {

REGISTER_TYPE(LevelManagerLoader);

Routine LevelManagerLoader::LoadLevelManager(std::function<void(LevelManager*)> callback) {
  if (progressSlider) progressSlider->SetValue(0);
  co_await NextFrame();
  if (progressSlider) progressSlider->SetValue(1);
  callback(Instantiate(levelManagerPath).GetComponent<LevelManager>());
}

} // namespace Ferrowin
