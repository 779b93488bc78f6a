#pragma once

#include <array>
#include <optional>

#include "core/device/java_bridge.h"
#include "core/device/native_base.h"

namespace Ferrowin {

/// Haptics and screen properties through the Java classes of the native plug-in.
class AndroidNative final : public INativeBase {
 public:
  struct HapticProfile {
    int milliseconds;
    int amplitude; ///< 1 to 255.
  };

  std::array<HapticProfile, 3> notificationProfiles{{{10, 85}, {50, 170}, {100, 255}}};
  std::array<HapticProfile, 3> impactProfiles{{{50, 10}, {100, 100}, {150, 255}}};
  HapticProfile selectionProfile{1, 1};

  void Initialize() override;
  int GetScreenScaleFactor() override;
  int GetScreenWidth() override;
  int GetScreenHeight() override;
  void HapticNotification(int type) override { Vibrate(notificationProfiles.at(type)); }
  /// Selections and impacts share a cooldown, during which they are dropped.
  void HapticSelection() override { VibrateAfterCooldown(selectionProfile); }
  void HapticImpact(int type) override { VibrateAfterCooldown(impactProfiles.at(type)); }
  bool HapticSupport() override;
  void HapticCancel() override;

 private:
  void Vibrate(HapticProfile profile) const;
  void VibrateAfterCooldown(HapticProfile profile);

  const JavaClass* _nativeHaptic = nullptr;
  const JavaClass* _nativeScreenProperties = nullptr;
  std::optional<bool> _hapticSupport;
  double cooldownEnd = 0; ///< Real time.
};

} // namespace Ferrowin
