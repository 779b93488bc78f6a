/*
 * Switches the screens and the shared buttons in one pass, so that no earlier screen stays up.
 */
#include "ui/framework/canvas_manager.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/registry.h"
#include "ui/framework/settings_canvas_manager.h"

namespace Ferrowin {

REGISTER_TYPE(CanvasManager);

void CanvasManager::Initialize() {
  // Without a settings manager the flag keeps its default, true.
  if (_settingsCanvasManager) _settingsEnabled = _settingsCanvasManager->SettingsEnabled();
}

void CanvasManager::ShowOnly(Ref<SceneObject> shown, Buttons buttons) {
  for (const Ref<SceneObject>& canvas : {_startCanvas, _tutorialCanvas, _gameCanvas, _levelCompletedCanvas,
                                         _gameOverCanvas, _settingsCanvas}) {
    // Unset screens are skipped, so a null `shown` matches nothing and hides them all.
    if (canvas) canvas->SetActive(canvas == shown);
  }
  if (_menuButtons) _menuButtons->SetActive(buttons.menu);
  if (_settingsButton) _settingsButton->SetActive(buttons.settings && _settingsEnabled);
}

} // namespace Ferrowin
