/*
 * Reads a setting from its service on each enable, then on a tap sends the request and flips a
 * copy of its own, without reading the service back.
 */
#include "ui/framework/settings_button.h"

#include "core/device/native_plugin.h"
#include "core/device/sound_manager.h"
#include "core/events/event_manager.h"
#include "core/services/service_locator.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(SettingsButton);

void SettingsButton::OnEnable() {
  switch (_settingsCommand) {
    case GenericSettingsEvents::VibrationToggleRequest:
      // Without the service the last known value stays, which is off at first.
      if (const auto* plugin = TryGetService<NativePlugin>()) _settingOn = plugin->HapticsEnabled;
      break;
    case GenericSettingsEvents::SoundToggleRequest:
      if (const auto* sounds = TryGetService<ISoundManager>()) _settingOn = sounds->Enabled();
      break;
    case GenericSettingsEvents::GdprWithdrawConsentRequest:
      // Withdrawing consent is an action rather than a switch, so it has no off look.
      _settingOn = true;
  }
  SetLook(_settingOn);
}

void SettingsButton::OnPointerClick(const PointerEvent&) {
  Bus().SendEnum(_settingsCommand);
  // For the same reason nothing flips here, and no toggle sound plays.
  if (_settingsCommand == GenericSettingsEvents::GdprWithdrawConsentRequest) return;
  _settingOn = !_settingOn;
  SetLook(_settingOn);
  PlayUiSound(_settingOn ? UiSoundType::ToggleOn : UiSoundType::ToggleOff);
}

void SettingsButton::SetLook(bool on) {
  if (_settingIcon) _settingIcon->sprite = on ? _settingOnIcon : _settingOffIcon;
  if (!_settingLineGraphics) return;
  _settingLineGraphics->color = on ? _settingOnColor : _settingOffColor;
  if (!_settingSwitch) return;
  // The knob moves by what the track leaves free: a track 100 wide and a knob 40 wide put it at 60
  // for on and at 0 for off.
  const float travel = _settingLineGraphics->Area().Width() - _settingSwitch->Width();
  _settingSwitch->SetAnchoredPosition({on ? travel : 0, _settingSwitch->AnchoredPosition().y});
}

} // namespace Ferrowin
