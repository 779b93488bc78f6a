/*
 * Shows a warning while inventory data is still waiting to reach the cloud. Cloud saves, money
 * changes and enabling each trigger a refresh, which asks the save system and not the event.
 */
#include "ui/menus/shop/not_saved_notice.h"

#include "backend/client/backend_events.h"
#include "backend/save/save_system_backend.h"
#include "core/device/localization_manager.h"
#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "core/services/service_locator.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(NotSavedNotice);

void NotSavedNotice::OnCreate() {
  Bus().Connect<OnCloudSave>(this, [this](const OnCloudSave&) { Refresh(); });
  Bus().Connect<OnMoneyUpdate>(this, [this](const OnMoneyUpdate&) { Refresh(); });
}

void NotSavedNotice::OnEnable() { Refresh(); }

void NotSavedNotice::Refresh() {
  // The cast also gives null for a missing or different save system, and the notice is then
  // hidden.
  const auto* cloudSave = dynamic_cast<const SaveSystemBackend*>(TryGetService<ISaveSystem>());
  const std::optional<std::string> cause = cloudSave ? cloudSave->UnsentFailure("Inventory") : std::nullopt;
  notice->SetActive(cause.has_value());
  if (!cause) return;
  // A failure with an empty cause still counts as one, and gets the connection hint.
  reason->text = Translate("Your coins and weapons could not be saved. The game keeps trying.") + "\n" +
                 Translate(cause->empty() ? "Check your connection." : *cause);
}

} // namespace Ferrowin
