/*
 * Forwards haptic and screen requests, by method name, to two classes looked up through
 * `JavaBridge`. `Initialize` has to run first, since the other methods use the class pointers it
 * fills without checking them.
 */
#include "core/device/android_native.h"

#include <cmath>

#include "engine/timing/time.h"

namespace Ferrowin {
namespace {

constexpr double kCooldownSeconds = 0.2;

} // namespace

void AndroidNative::Initialize() {
  _nativeHaptic = JavaBridge::FindClass("com.corvanta.corvantanative.HapticActivityListener");
  _nativeScreenProperties =
      JavaBridge::FindClass("com.corvanta.corvantanative.ScreenPropertiesActivityListener");
}

int AndroidNative::GetScreenScaleFactor() {
  return int(std::nearbyint(_nativeScreenProperties->CallStatic("getScreenScaleFactor").AsNumber()));
}

int AndroidNative::GetScreenWidth() {
  return int(_nativeScreenProperties->CallStatic("getScreenWidth").AsInt());
}

int AndroidNative::GetScreenHeight() {
  return int(_nativeScreenProperties->CallStatic("getScreenHeight").AsInt());
}

bool AndroidNative::HapticSupport() {
  // Asked once and then kept, so a later change in the answer goes unnoticed.
  if (!_hapticSupport) _hapticSupport = _nativeHaptic->CallStatic("hapticSupported").AsBool();
  return *_hapticSupport;
}

void AndroidNative::HapticCancel() { _nativeHaptic->CallStatic("hapticCancel"); }

void AndroidNative::Vibrate(HapticProfile profile) const {
  _nativeHaptic->CallStatic("vibrate", {profile.milliseconds, profile.amplitude});
}

void AndroidNative::VibrateAfterCooldown(HapticProfile profile) {
  if (Time::RealNow() < cooldownEnd) return;
  // A dropped request doesn't extend the cooldown: after a vibration at 10.0 s, a request at 10.1
  // is dropped and one at 10.25 goes out.
  cooldownEnd = Time::RealNow() + kCooldownSeconds;
  Vibrate(profile);
}

} // namespace Ferrowin
