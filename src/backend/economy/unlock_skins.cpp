/*
 * Adds the parts of the listed characters to the saved record on start, then saves and announces
 * them once for the whole batch.
 */
#include "backend/economy/unlock_skins.h"

#include <algorithm>

#include "backend/data/skins_config.h"
#include "backend/economy/inventory.h"
#include "core/events/event_manager.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(UnlockSkins);

void UnlockSkins::OnStart() {
  auto [inventory, save] = UseFromSave<Inventory>();
  const auto* skins = TryGetService<SkinsConfig>();
  if (!inventory || !skins) return;

  // The loop only appends, so comparing sizes is enough to tell whether anything was added.
  const size_t before = inventory->unlockedSkins.size();
  for (const std::string& characterId : skinsToUnlock) {
    const CharacterSkin character = skins->GetCharacterById(characterId);
    std::string tab = NameOf(character.rarity);
    // Tab keys are lower case: "Rare" becomes "rare".
    tab[0] = char(std::tolower(tab[0]));
    for (const std::string& id : character.skinIds) {
      // Parts already unlocked don't mark their tab as news again.
      if (std::ranges::count(inventory->unlockedSkins, id) > 0) continue;
      inventory->unlockedSkins.push_back(id);
      inventory->shopNotifications[tab] = true;
    }
  }
  // With nothing new there is no save and no event, so later starts stay quiet.
  if (inventory->unlockedSkins.size() == before) return;
  save(*inventory);
  Bus().SendEnum(FerrowinEvents::ON_SKIN_UNLOCKED);
  Log::Info("Skins unlocked! Woop");
}

} // namespace Ferrowin
