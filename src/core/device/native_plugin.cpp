/*
 * Passes haptic calls to the device only while the player's setting and the device both allow
 * them. The setting is read from the save at construction, then flipped and written back on each
 * toggle request.
 */
#include "core/device/native_plugin.h"

#include "core/device/android_native.h"
#include "core/events/event_manager.h"
#include "core/save/save_system.h"
#include "core/services/service_locator.h"
#include "engine/base/run.h"

namespace Ferrowin {
namespace {

constexpr char kSaveKey[] = "hapticsEnabled";

} // namespace

// Asking for support already creates and initializes the device object. The toggle handler keeps a
// reference to `saveSystem`, which must therefore outlive the connection.
NativePlugin::NativePlugin(IEventManager& eventManager, ISaveSystem& saveSystem, bool defaultIsOn)
    : HapticsEnabled(saveSystem.GetValue<bool>(kSaveKey, defaultIsOn)),
      HapticsSupported(NativeBase().HapticSupport()) {
  eventManager.Connect(GenericSettingsEvents::VibrationToggleRequest, this, [this, &saveSystem] {
    HapticsEnabled = !HapticsEnabled;
    saveSystem.SetValue(kSaveKey, HapticsEnabled);
  });
}

INativeBase& NativePlugin::NativeBase() {
  // The run's, so that no cooldown carries over into the next.
  struct Kept {
    AndroidNative native;
    bool initialized = false;
  };
  Kept& kept = RunState<Kept>();
  // Initializes on first use only, before any caller gets the object, whose methods need the
  // classes found there.
  if (!std::exchange(kept.initialized, true)) kept.native.Initialize();
  return kept.native;
}

void NativePlugin::HapticNotification(HapticNotificationFeedback type) const {
  if (MayVibrate()) NativeBase().HapticNotification(int(type));
}

void NativePlugin::HapticImpact(HapticImpactFeedback type) const {
  // The enum's order selects the profile: `Heavy` is 2, by default 150 ms at amplitude 255.
  if (MayVibrate()) NativeBase().HapticImpact(int(type));
}

void NativePlugin::HapticSelection() const {
  if (MayVibrate()) NativeBase().HapticSelection();
}

void NativePlugin::HapticCancel() const {
  // With haptics switched off the cancel is withheld too, so it can't cut short a vibration
  // already under way.
  if (MayVibrate()) NativeBase().HapticCancel();
}

void HapticImpact(HapticImpactFeedback type) {
  if (const auto* plugin = TryGetService<NativePlugin>()) plugin->HapticImpact(type);
}

void HapticNotification(HapticNotificationFeedback type) {
  if (const auto* plugin = TryGetService<NativePlugin>()) plugin->HapticNotification(type);
}

} // namespace Ferrowin
