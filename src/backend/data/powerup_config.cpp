/*
 * Finds a power-up by searching the backend's catalogue on each call, and keeps no copy of it.
 */
#include "backend/data/powerup_config.h"

#include "backend/client/backend_extensions.h"
#include "backend/client/play_fab_backend.h"
#include "core/services/service_locator.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(PowerupConfig);

PowerupItem PowerupConfig::GetpowerupItemById(const std::string& id) const {
  for (const CatalogItem& item : RequireService<PlayFabBackend>().CatalogItems) {
    // The class must match too, so another kind of item's id gives the empty record.
    if (item.ItemId == id && item.ItemClass == "Powerup") return BackendExtensions::ToPowerupItem(item);
  }
  return {};
}

} // namespace Ferrowin
