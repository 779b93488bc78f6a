#pragma once

#include "engine/canvas/ui_image.h"

namespace Ferrowin {

/// Shows the shots that are left, and turns a bought reload into fresh shots.
class AmmoHandler : public Component {
 public:
  /// Spent icons shrink away. After a reload they grow back one after the other.
  void SetAmmo(int ammo, bool reloaded);

 private:
  void OnCreate() override;

  std::vector<Ref<UIImage>> ammoIcons;
  AUTHORED(AmmoHandler, ammoIcons)
};

/// A flash on an ammo icon.
class HUDAmmo : public Component {
 public:
  void Blink(float duration);

 private:
  Ref<UIImage> maskedImage;
  AUTHORED(HUDAmmo, maskedImage)
};

} // namespace Ferrowin
