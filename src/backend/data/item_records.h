#pragma once

#include <string>
#include <vector>

#include "backend/client/item_kinds.h"
#include "engine/scene/authored.h"

/// Catalogue items as the screens and the hero want them. An id that the catalogue lacks gives an empty
/// record.
namespace Ferrowin {

struct Weapon {
  std::string id;
  std::string name;
  int price = 0; ///< Coins.
  std::string localizationId;
  AUTHORED(Weapon, id, name, price, localizationId)

  bool operator==(const Weapon&) const = default;
};

enum class Availability { Locked, Available };
enum class PurchaseType { Money, Ad };

/// One wearable part.
struct Skin {
  std::string name;
  std::string id;
  ItemTag itemTag = ItemTag::None; ///< The equipment slot.
  int price = 0;                   ///< Coins.
  int adsWatched = 0;
  Availability state = Availability::Locked;
  PurchaseType purchaseType = PurchaseType::Money;
  ItemRarity rarity = ItemRarity::Common;

  bool operator==(const Skin&) const = default;
};

/// One character's set of parts.
struct CharacterSkin {
  std::string name;
  std::string id;
  std::vector<std::string> skinIds;
  int price = 0;
  ItemRarity rarity = ItemRarity::Common;
  AUTHORED(CharacterSkin, name, id, skinIds, price, rarity)
};

struct PowerupItem {
  std::string name;
  std::string id;
  int price = 0;
  std::string currencyId; ///< The currency of `price`.
  std::string instanceId; ///< Empty unless the player holds one.
};

struct OnWeaponPreviewChanged {
  Ferrowin::Weapon Weapon;
  bool Initialization = false; ///< The preview is loading its first weapon.
};
struct OnCharacterPreviewChanged {
  Skin CharacterSkin;
};
/// Another part is worn.
struct OnSelectedCharacterChanged {
  Skin CharacterSkin;
};
struct OnCharacterBought {
  Skin CharacterSkin;
  bool Result = false;
};

} // namespace Ferrowin
