/*
 * Routes a popup's name to whatever opens it; a name that finds no popup does nothing.
 */
#include "ui/framework/popup_controller.h"

#include "engine/scene/registry.h"
#include "ui/screens/settings_popup.h"

namespace Ferrowin {

REGISTER_TYPE(PopupController, ShowPopup);

void PopupController::ShowPopup(const std::string& popupName) {
  // The settings have an entry point of their own.
  if (popupName == SettingsPopup::kName) return SettingsPopup::Open(false);
  if (UIPopup* popup = UIPopup::GetPopup(popupName)) popup->Show(true);
}

} // namespace Ferrowin
