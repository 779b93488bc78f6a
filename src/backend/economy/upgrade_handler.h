#pragma once

#include "backend/client/client_models.h"

namespace Ferrowin {

class PlayFabBackend;
class WeaponsConfig;

/// What it costs to leave a rank.
struct UpgradeRank {
  int targetRank = 0; ///< The rank that is left.
  int certs = 0;      ///< Tokens.
  int sc = 0;         ///< Coins.
  JSON_FIELDS(UpgradeRank, targetRank, certs, sc)
};

/// Ranks, their prices, and the attributes of owned weapons. Upgrading is a call of the backend client.
class UpgradeHandler {
 public:
  explicit UpgradeHandler(PlayFabBackend& backend) : _backend(backend) {}

  Ferrowin::WeaponsConfig& WeaponsConfig() const;
  std::vector<ItemInstance> GetWeapons() const;
  std::optional<ItemInstance> GetWeapon(const std::string& weaponId) const;
  std::vector<CatalogItem> GetWeaponsCatalogue() const;

  // A weapon that is not owned has no attributes, and a missing attribute is 0.
  CountMap GetWeaponAttributes(const std::string& weaponId) const;
  int GetWeaponAccuracy(const std::string& weaponId) const {
    return GetWeaponAttributes(weaponId)["Accuracy"];
  }
  int GetWeaponDamage(const std::string& weaponId) const { return GetWeaponAttributes(weaponId)["Damage"]; }
  int GetWeaponDiscount(const std::string& weaponId) const {
    return GetWeaponAttributes(weaponId)["Discount"];
  }
  int ReturnCurrentWeaponTokens(const std::string& weaponId) const;

  /// The row for the rank, held between 0 and the highest. Nothing when the title publishes none.
  std::optional<UpgradeRank> GetRankData(int rank) const;
  std::optional<UpgradeRank> GetWeaponUpgradeRank(const std::string& instanceId) const;
  std::optional<UpgradeRank> GetCharacterUpgradeRank() const;

 private:
  PlayFabBackend& _backend;
};

} // namespace Ferrowin
