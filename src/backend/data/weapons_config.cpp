/*
 * Builds weapon lists on demand from the backend's catalogue, the title's inventory and the saved
 * player record. Lookups make a fresh list and search it by id, so an index holds only for the
 * kind of list it came from, and only while that list's sources stay unchanged.
 */
#include "backend/data/weapons_config.h"

#include <algorithm>

#include "backend/client/backend_extensions.h"
#include "backend/client/play_fab_backend.h"
#include "backend/economy/inventory.h"
#include "core/services/service_locator.h"
#include "engine/scene/registry.h"

namespace Ferrowin {
namespace {

template <class Item>
std::vector<Weapon> WeaponsAmong(const std::vector<Item>& items) {
  std::vector<Weapon> weapons;
  for (const Item& item : items) {
    if (BackendExtensions::HasClass(item, ItemClass::Weapon))
      weapons.push_back(BackendExtensions::ToWeapon(item));
  }
  return weapons;
}

int IndexOf(const std::vector<Weapon>& weapons, const std::string& id) {
  const auto found = std::ranges::find(weapons, id, &Weapon::id);
  return found == weapons.end() ? -1 : int(found - weapons.begin());
}

Weapon WithId(const std::vector<Weapon>& weapons, const std::string& id) {
  const int index = IndexOf(weapons, id);
  return index < 0 ? Weapon() : weapons[index];
}

} // namespace

REGISTER_TYPE(WeaponsConfig);

Weapon WeaponsConfig::GetWeaponById(const std::string& id) const { return WithId(GetWeapons(), id); }

Weapon WeaponsConfig::GetOwnedWeaponById(const std::string& id) const {
  const std::vector<Weapon> owned = GetOwnedWeapons();
  // If the starting weapon is missing from the owned list as well, the result is an empty record.
  return WithId(owned, IndexOf(owned, id) < 0 ? kStartingWeapon : id);
}

std::vector<Weapon> WeaponsConfig::GetOwnedWeapons() const {
  std::vector<Weapon> owned = WeaponsAmong(RequireService<PlayFabBackend>().UserInventory);
  const std::vector<Weapon> catalogue = GetWeapons();
  const Inventory inventory = Inventory::Saved();
  for (const std::string& id : inventory.ownedWeapons) {
    // The first test also catches repeats within the record, since `owned` grows during the loop;
    // the second drops ids that the catalogue lacks. With A granted, A, B, B, X recorded and A, B
    // in the catalogue, the result is A, B.
    if (IndexOf(owned, id) < 0 && IndexOf(catalogue, id) >= 0) owned.push_back(WithId(catalogue, id));
  }
  return owned;
}

bool WeaponsConfig::IsOwned(const std::string& id) const { return IndexOf(GetOwnedWeapons(), id) >= 0; }

std::vector<Weapon> WeaponsConfig::GetWeapons() const {
  return WeaponsAmong(RequireService<PlayFabBackend>().CatalogItems);
}

// Positions count weapons only: in a catalogue of a skin and then two weapons, the first weapon
// has index 0.
int WeaponsConfig::GetWeaponIndex(const Weapon& weapon) const { return IndexOf(GetWeapons(), weapon.id); }

int WeaponsConfig::GetOwnedWeaponIndex(const Weapon& weapon) const {
  return IndexOf(GetOwnedWeapons(), weapon.id);
}

} // namespace Ferrowin
