/*
 * Loads levels as whole scenes in the background; a finished load is saved as the last level
 * before the waiting callbacks hear of it.
 */
#include "gameplay/progression/level_loaders.h"

#include "engine/scene/scenes.h"

namespace Ferrowin {

LevelLoaderScene::LevelLoaderScene(ISaveSystem& saveSystem) : saveSystem(saveSystem) {
  Scenes::Loaded().Add(this, &LevelLoaderScene::OnSceneLoaded);
}

bool LevelLoaderScene::LoadLevel(int levelIndex, LoadedCallback sceneLoadedCallback) {
  if (sceneLoadedCallback) sceneLoadedCallbacks.Add(this, std::move(sceneLoadedCallback));
  Scenes::LoadAsync(levelIndex);
  return true;
}

void LevelLoaderScene::OnSceneLoaded(int sceneIndex) {
  SetLastLoadedLevel(sceneIndex);
  // Emptied before the call, so a callback hears one load and may request another level from
  // within.
  std::exchange(sceneLoadedCallbacks, {})(Scenes::ActiveName());
}

} // namespace Ferrowin
