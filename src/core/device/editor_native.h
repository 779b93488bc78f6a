#pragma once

#include "core/device/native_base.h"
#include "engine/render/graphics.h"

namespace Ferrowin {

/// A platform for tools: it claims haptics, so that their settings show, and never vibrates.
class EditorNative final : public INativeBase {
 public:
  void Initialize() override {}
  int GetScreenScaleFactor() override { return 1; }
  int GetScreenWidth() override { return Graphics::ScreenSize().x; }
  int GetScreenHeight() override { return Graphics::ScreenSize().y; }
  void HapticNotification(int) override {}
  void HapticSelection() override {}
  void HapticImpact(int) override {}
  bool HapticSupport() override { return true; }
  void HapticCancel() override {}
};

} // namespace Ferrowin
