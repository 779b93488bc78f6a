#pragma once

#include "engine/canvas/label.h"
#include "engine/canvas/slider.h"
#include "engine/timing/routine.h"

namespace Ferrowin {

/// Follows the start-up's progress, until the menu is ready or a mission is asked for. When the account could
/// not be loaded it offers to try again at once.
///
/// The bar stands where the last step reported puts it. Each attempt shows its caption for a while before a
/// failure is told again: a refusal that comes at once would otherwise leave the screen as it was.
class SplashLoadingScreen : public Component {
 public:
  void Hide() { Object().SetActive(false); }
  void TryAgain();

 private:
  void OnStart() override;
  void OnProgress(const std::string& caption, float value);
  void OnFailed();
  void ShowFailure(const std::string& caption);

  Ref<Slider> progressSlider;
  Ref<Label> loadingText;
  Ref<SceneObject> tryAgainButton;
  AUTHORED(SplashLoadingScreen, progressSlider, loadingText, tryAgainButton)

  bool _trying = false;
  bool _failing = false;      // the attempt has failed, but is still shown as trying
  double _attemptStarted = 0; // real time
  std::string _attemptCaption;
};

} // namespace Ferrowin
