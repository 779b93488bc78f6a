#pragma once

#include "core/device/native_base.h"
#include "engine/base/ref.h"

namespace Ferrowin {

class IEventManager;
class ISaveSystem;

enum class HapticNotificationFeedback { Success, Warning, Error };
enum class HapticImpactFeedback { Light, Medium, Heavy };

/// The game's door to the device: haptics, behind the player's saved setting, and the screen's properties.
class NativePlugin : public Entity {
 public:
  NativePlugin(IEventManager& eventManager, ISaveSystem& saveSystem, bool defaultIsOn);

  /// Setting this doesn't save it; the toggle signal does.
  bool HapticsEnabled;
  const bool HapticsSupported;

  // These do nothing unless haptics are enabled and supported.
  void HapticNotification(HapticNotificationFeedback type) const;
  void HapticImpact(HapticImpactFeedback type) const;
  void HapticSelection() const;
  void HapticCancel() const;

  int GetScreenScaleFactor() const { return NativeBase().GetScreenScaleFactor(); }
  int GetScreenWidth() const { return NativeBase().GetScreenWidth(); }
  int GetScreenHeight() const { return NativeBase().GetScreenHeight(); }

 private:
  static INativeBase& NativeBase();
  bool MayVibrate() const { return HapticsEnabled && HapticsSupported; }
};

// Through the registered plug-in, if there is one.
void HapticImpact(HapticImpactFeedback type);
void HapticNotification(HapticNotificationFeedback type);

} // namespace Ferrowin
