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
  LocalizationFontAssetApplier::OnStart();
  Label* label = GetComponent<Label>();
  const LocalizationManager* manager = LocalizationManager::instance();
  if (!label || !manager) return;
  if (!key.empty() || manager->HasKey(label->text))
    label->text = manager->GetLocalizedValue(key.empty() ? label->text : key);
}

} // namespace Ferrowin
