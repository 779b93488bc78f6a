#pragma once

#include "backend/data/item_records.h"
#include "core/device/localization_manager.h"
#include "engine/render/sprite.h"

namespace Ferrowin {

/// Null when there is none, which leaves an image empty.
inline std::shared_ptr<Sprite> LoadWeaponIcon(const std::string& itemId) {
  return Sprite::Load(itemId + "_icon");
}

/// In the player's language, or as the catalogue has it.
inline std::string WeaponName(const Weapon& weapon) {
  return weapon.localizationId.empty() ? Translate(weapon.name) : Localize(weapon.localizationId);
}

} // namespace Ferrowin
