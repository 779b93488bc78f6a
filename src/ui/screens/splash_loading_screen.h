#pragma once

#include "engine/canvas/label.h"
#include "engine/canvas/slider.h"

namespace Ferrowin {

/// Follows the start-up's progress, until the menu is ready or a mission is asked for.
class SplashLoadingScreen : public Component {
 public:
  void Hide() { Object().SetActive(false); }

 private:
  void OnStart() override;

  Ref<Slider> progressSlider;
  Ref<Label> loadingText;
  AUTHORED(SplashLoadingScreen, progressSlider, loadingText)
};

} // namespace Ferrowin
