/*
 * Opens the settings popup and connects its buttons. Open shows the popup and hands it to
 * Initialize, which keeps it in _popup so that restart and exit can hide it after sending their
 * events. The buttons also share one handler for the click sound.
 */
#include "ui/screens/settings_popup.h"

#include "core/device/sound_manager.h"
#include "core/events/event_manager.h"
#include "core/services/settings.h"
#include "engine/device/platform.h"
#include "engine/scene/registry.h"
#include "ui/framework/canvas_helper.h"

namespace Ferrowin {

namespace {

// Without an address the button is hidden. The handler holds its own copy of the address, so it
// doesn't depend on the argument's lifetime.
void LinkTo(Button& button, const std::string& address) {
  button.Object().SetActive(!address.empty());
  button.clicked.Add(button, [address] { Platform::OpenAddress(address); });
}

} // namespace

REGISTER_TYPE(SettingsPopup, OnPopupShown);

void SettingsPopup::Open(bool inLevel) {
  UIPopup* popup = UIPopup::GetPopup(kName);
  if (!popup) return;
  popup->Show(true);
  Ref(popup->GetComponent<SettingsPopup>())->Initialize(*popup, inLevel);
}

// Adds handlers without removing earlier ones; Open calls it once for each popup it shows.
void SettingsPopup::Initialize(UIPopup& popup, bool inLevel) {
  _popup = popup;
  restartButton->Object().SetActive(inLevel);
  exitButton->Object().SetActive(inLevel);
  restartButton->clicked.Add(this, &SettingsPopup::RestartLevel);
  exitButton->clicked.Add(this, &SettingsPopup::ExitLevel);
  InitializeButtons();
}

void SettingsPopup::InitializeButtons() {
  LinkTo(*privacyPolicyButton, Settings::Current().addresses.privacyPolicy);
  LinkTo(*termsOfServiceButton, Settings::Current().addresses.termsOfService);
  for (const auto& button :
       {restartButton, exitButton, creditsButton, privacyPolicyButton, termsOfServiceButton, closeButton}) {
    button->clicked.Add(this, &SettingsPopup::OnButtonPressed);
  }
}

void SettingsPopup::OnButtonPressed() { PlayUiSound(UiSoundType::ButtonPressedPositive); }

void SettingsPopup::RestartLevel() {
  Bus().SendEnum(FerrowinEvents::ON_LEVEL_RELOAD_REQUEST);
  _popup->Hide(true);
}

void SettingsPopup::ExitLevel() {
  // Sent before the popup is hidden, as the event carries the popup's object.
  Bus().Send(OnLoadMainMenuRequest{_popup->Object()});
  _popup->Hide(true);
}

void SettingsPopup::OnPopupShown() { container->AddComponent<CanvasHelperBehavior>(); }

} // namespace Ferrowin
