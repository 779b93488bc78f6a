#pragma once

#include "engine/animation/video_player.h"
#include "engine/scene/scenes.h"

namespace Ferrowin {

/// Plays the intro while the start-up scene loads, and lets that take over when the intro has ended or time
/// is up.
class SplashScreen : public Component {
 private:
  void OnStart() override;
  void OnFrame() override;
  void BeginLoad();
  void ActivateScene();

  Ref<VideoPlayer> videoPlayer;
  int sceneToLoad = 1;
  float waitTimeAfterVideoHasEnded = 0.1f;
  float forceLoadTime = 5;
  AUTHORED(SplashScreen, videoPlayer, sceneToLoad, waitTimeAfterVideoHasEnded, forceLoadTime)

  std::shared_ptr<SceneLoad> sceneLoad;
};

} // namespace Ferrowin
