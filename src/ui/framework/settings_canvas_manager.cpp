/*
 * Checks which settings have a service behind them, hides the rows of the others and reports
 * whether any setting remains.
 */
#include "ui/framework/settings_canvas_manager.h"

#include "core/device/native_plugin.h"
#include "core/device/sound_manager.h"
#include "core/services/service_locator.h"
#include "engine/scene/registry.h"
#include "services/consent/gdpr_manager.h"

namespace Ferrowin {

REGISTER_TYPE(SettingsCanvasManager, SettingsEnabled);

bool SettingsCanvasManager::SettingsEnabled() {
  bool anyLeft = false;
  const auto keepIf = [&](const Ref<SceneObject>& row, bool served) {
    // Counted even when the row is unset, so the answer depends on the services alone.
    anyLeft |= served;
    if (row && !served) row->SetActive(false);
  };
  keepIf(dataConsentOff, TryGetService<IGdprManager>());
  keepIf(soundToggle, TryGetService<ISoundManager>());
  const auto* plugin = TryGetService<NativePlugin>();
  // Vibration needs support from the device as well as the plugin.
  keepIf(vibrationToggle, plugin && plugin->HapticsSupported);
  return anyLeft;
}

} // namespace Ferrowin
