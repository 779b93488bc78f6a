#pragma once

#include "backend/data/weapons_config.h"
#include "engine/base/event.h"
#include "engine/canvas/canvas.h"

namespace Ferrowin {

/// Offers a shake event. With no accelerometer, nothing raises it.
struct ShakeDetector : Component {
  Event<> OnShake;
};

/// A place in a scene for debug keys. It binds none.
class FWDebugKeyListener : public Component {
  std::shared_ptr<WeaponsConfig> weaponsConfig;
  AUTHORED(FWDebugKeyListener, weaponsConfig)
};

namespace QXUtils::SafeAreaDebugScreen {
/// In screen pixels.
Rect safeArea();
} // namespace QXUtils::SafeAreaDebugScreen

/// The actions of a debug canvas's buttons. The canvas starts hidden.
class DebugUI : public Component {
 public:
  /// Leaves the owned weapons as they are.
  void ResetProgress();
  void NextLevel();
  void PreviousLevel();
  void Reload();
  void AddMoney();
  void AddWeapons();

 private:
  void OnCreate() override;
  void GoToLevel(int level);

  Ref<Canvas> debugCanvas;
  Ref<ShakeDetector> shake;
  int gameLevelIndex = 1; ///< The scene that the level buttons load.
  std::shared_ptr<WeaponsConfig> weaponsConfig;
  AUTHORED(DebugUI, debugCanvas, shake, gameLevelIndex, weaponsConfig)
};

} // namespace Ferrowin
