#pragma once

#include "engine/scene/component.h"

namespace Ferrowin {

/// Gives the label on its object the font of the player's language.
class LocalizationFontAssetApplier : public Component {
 protected:
  void OnStart() override;

 private:
  bool secondary = false;
  AUTHORED(LocalizationFontAssetApplier, secondary)
};

/// Also gives the label the text of a key. Without a key the label's own text is the key, and stays as it is
/// where the language has no translation of it.
class LocalizedText : public LocalizationFontAssetApplier {
 private:
  void OnStart() override;

  std::string key;
  AUTHORED(LocalizedText, key)
};

} // namespace Ferrowin
