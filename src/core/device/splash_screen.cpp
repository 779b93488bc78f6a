/*
 * Holds the loaded scene back until a timer fires: one set at the start, or one set when the video
 * ends.
 */
#include "core/device/splash_screen.h"

#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(SplashScreen);

void SplashScreen::OnStart() {
  // Set before the video check, so the scene also comes up after `forceLoadTime` when there is no
  // video.
  CallLater(forceLoadTime, [this] { ActivateScene(); });
  if (!videoPlayer) return;
  videoPlayer->ended.Add(this,
                         [this] { CallLater(waitTimeAfterVideoHasEnded, [this] { ActivateScene(); }); });
  videoPlayer->Play();
}

void SplashScreen::OnFrame() {
  if (videoPlayer && videoPlayer->IsPlaying()) BeginLoad();
}

void SplashScreen::BeginLoad() {
  if (sceneLoad) return;
  sceneLoad = Scenes::LoadAsync(sceneToLoad);
  sceneLoad->allowActivation = false;
}

void SplashScreen::ActivateScene() {
  BeginLoad(); // in case the video never started
  sceneLoad->allowActivation = true;
  CancelCalls();
}

} // namespace Ferrowin
