/*
 * Lets haptics and screen properties be used without naming the platform.
 */
#pragma once

namespace Ferrowin {

/// What `NativePlugin` needs of a platform.
class INativeBase {
 public:
  virtual ~INativeBase() = default;

  virtual void Initialize() = 0;
  virtual int GetScreenScaleFactor() = 0;
  virtual int GetScreenWidth() = 0;
  virtual int GetScreenHeight() = 0;
  // `type` counts from 0. `AndroidNative` uses it as an index into three profiles, so anything
  // outside 0 to 2 throws there.
  virtual void HapticNotification(int type) = 0;
  virtual void HapticSelection() = 0;
  virtual void HapticImpact(int type) = 0;
  virtual bool HapticSupport() = 0;
  virtual void HapticCancel() = 0;
};

} // namespace Ferrowin
