#pragma once

#include "backend/data/weapons_config.h"

/// What the shop, the offer menu and the HUD's weapon menu share. Weapons are paid for from the player
/// record's own wallet. Each change reads the record afresh and saves it at once, so none undoes another.
namespace Ferrowin::WeaponTrade {

/// 0 without a save layer.
int64_t Wallet();
/// The configured weapons that are not owned, cheapest first.
std::vector<Weapon> OnOffer(const WeaponsConfig& config);
/// The catalogue has it, the player doesn't, and the wallet covers the catalogue's price.
bool CanBuy(const WeaponsConfig& config, const std::string& id);
/// Pays for, announces, equips and reports a weapon. False, and no change, unless it can be bought.
bool Buy(const WeaponsConfig& config, const std::string& id);
/// Saves the choice, and has the hero take the weapon up.
void Equip(const std::string& id, bool setDirection = false);

} // namespace Ferrowin::WeaponTrade
