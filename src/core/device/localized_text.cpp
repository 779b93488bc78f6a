/*
 * Gives a label its font and text when it starts. The font may arrive later through a callback,
 * but the text is looked up on the spot, from whatever is loaded by then.
 */
#include "core/device/localized_text.h"

#include "core/device/localization_manager.h"
#include "engine/canvas/label.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(LocalizationFontAssetApplier);
REGISTER_TYPE(LocalizedText);

void LocalizationFontAssetApplier::OnStart() {
  Label* label = GetComponent<Label>();
  LocalizationManager* manager = LocalizationManager::instance();
  if (!label || !manager) return;
  manager->GetFontAsset(
      label, [label](std::shared_ptr<Font> font) { label->font = std::move(font); }, secondary);
}

void LocalizedText::OnStart() {
  // This override replaces the base's start, so the font step has to be called explicitly.
  LocalizationFontAssetApplier::OnStart();
  Label* label = GetComponent<Label>();
  if (label && LocalizationManager::instance())
    label->text = key.empty() ? Translate(label->text) : Localize(key);
}

} // namespace Ferrowin
