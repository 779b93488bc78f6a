#pragma once

#include "engine/canvas/button.h"
#include "engine/views/ui_popup.h"
#include "ui/framework/popup.h"

namespace Ferrowin {

/// The settings, in the menu or during a mission. Only in a mission does it offer restart and exit.
class SettingsPopup : public Popup {
 public:
  static constexpr char kName[] = "SettingsPopup";

  /// Shows a new one at once, and sets it up.
  static void Open(bool inLevel);

  void Initialize(UIPopup& popup, bool inLevel);
  void OnButtonPressed();
  void RestartLevel();
  void ExitLevel();
  /// Fits the window into the safe area.
  void OnPopupShown();

 private:
  void InitializeButtons();

  Ref<Button> restartButton, exitButton, creditsButton, privacyPolicyButton, termsOfServiceButton,
      closeButton;
  Ref<SceneObject> container;
  AUTHORED(SettingsPopup, restartButton, exitButton, creditsButton, privacyPolicyButton, termsOfServiceButton,
           closeButton, container)

  Ref<UIPopup> _popup;
};

} // namespace Ferrowin
