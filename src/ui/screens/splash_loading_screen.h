#pragma once

#include "engine/canvas/label.h"
#include "engine/canvas/slider.h"

namespace Ferrowin {

/// Follows the start-up's progress, until the menu is ready or a mission is asked for. When the account could
/// not be loaded it offers to try again at once.
class SplashLoadingScreen : public Component {
 public:
  void Hide() { Object().SetActive(false); }
  void TryAgain();

 private:
  void OnStart() override;

  Ref<Slider> progressSlider;
  Ref<Label> loadingText;
  Ref<SceneObject> tryAgainButton;
  AUTHORED(SplashLoadingScreen, progressSlider, loadingText, tryAgainButton)
};

} // namespace Ferrowin
