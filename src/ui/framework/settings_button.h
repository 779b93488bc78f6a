#pragma once

#include "core/events/signals.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/canvas/ui_image.h"

namespace Ferrowin {

/// A switch for one setting. A tap sends the setting's signal, which the service that owns it answers.
class SettingsButton : public Component, public IPressHandler {
 public:
  void SettingOnGraphics() { SetLook(true); }
  void SettingOffGraphics() { SetLook(false); }

 private:
  void OnEnable() override;
  void OnPointerClick(const PointerEvent&) override;
  void SetLook(bool on);

  Ref<UIImage> _settingIcon;
  std::shared_ptr<Sprite> _settingOnIcon;
  std::shared_ptr<Sprite> _settingOffIcon;
  Ref<UIImage> _settingLineGraphics; ///< The track.
  Color _settingOnColor{122 / 255.f, 235 / 255.f, 76 / 255.f};
  Color _settingOffColor = Color::White();
  Ref<RectTransform> _settingSwitch; ///< The knob.
  GenericSettingsEvents _settingsCommand = GenericSettingsEvents::VibrationToggleRequest;
  AUTHORED(SettingsButton, _settingIcon, _settingOnIcon, _settingOffIcon, _settingLineGraphics,
           _settingOnColor, _settingOffColor, _settingSwitch, _settingsCommand)

  bool _settingOn = false;
};

} // namespace Ferrowin
