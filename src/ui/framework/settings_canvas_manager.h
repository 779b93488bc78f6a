#pragma once

#include "engine/scene/component.h"

namespace Ferrowin {

class SettingsCanvasManager : public Component {
 public:
  /// Hides each row whose service is missing, and answers whether any is left.
  bool SettingsEnabled();

 private:
  Ref<SceneObject> soundToggle;
  Ref<SceneObject> vibrationToggle;
  Ref<SceneObject> dataConsentOff;
  AUTHORED(SettingsCanvasManager, soundToggle, vibrationToggle, dataConsentOff)
};

} // namespace Ferrowin
