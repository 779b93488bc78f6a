#pragma once

#include "backend/data/item_records.h"
#include "engine/assets/asset.h"

namespace Ferrowin {

/// The weapons of the catalogue and of the player, as records. A weapon is owned once the title has granted
/// it or the player record has bought it.
class WeaponsConfig : public Asset {
 public:
  /// The weapon that every player has.
  static constexpr const char* kStartingWeapon = "bazooka";

  int WeaponCount() const { return int(GetWeapons().size()); }
  int OwnedWeaponCount() const { return int(GetOwnedWeapons().size()); }
  Weapon GetWeaponById(const std::string& id) const;
  /// The starting weapon stands in for one that is not owned.
  Weapon GetOwnedWeaponById(const std::string& id) const;
  int GetPriceById(const std::string& id) const { return GetWeaponById(id).price; }
  /// Granted ones first, and each once.
  std::vector<Weapon> GetOwnedWeapons() const;
  bool IsOwned(const std::string& id) const;
  std::vector<Weapon> GetWeapons() const;
  // By id; -1 when absent.
  int GetWeaponIndex(const Weapon& weapon) const;
  int GetOwnedWeaponIndex(const Weapon& weapon) const;

  /// What the shop of the saved player record lists.
  std::vector<Weapon> weapons;
  /// The character's highest rank too.
  int WeaponMaxUpgradeLevel = 9;
  AUTHORED(WeaponsConfig, weapons, WeaponMaxUpgradeLevel)
};

} // namespace Ferrowin
