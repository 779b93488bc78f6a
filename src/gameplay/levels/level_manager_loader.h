#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Slider;
}

namespace Ferrowin {

class AssetBundleHandler;
class LevelManager;

/// Makes the level manager at start-up, and stays on to lend it the bundle handler.
class LevelManagerLoader : public Component {
 public:
  /// `callback` gets null if the template holds no level manager.
  Routine LoadLevelManager(std::function<void(LevelManager*)> callback);

  Ref<AssetBundleHandler> assetBundleHandler;

 private:
  void OnCreate() override { Object().KeepAcrossLoads(); }

  Template levelManagerPath;
  Ref<Slider> progressSlider; // optional
  AUTHORED(LevelManagerLoader, levelManagerPath, progressSlider, assetBundleHandler)
};

} // namespace Ferrowin
