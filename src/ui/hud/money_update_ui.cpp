/*
 * Keeps a label at the player's money, from the record when enabled and from update events after
 * that.
 */
#include "ui/hud/money_update_ui.h"

#include "backend/economy/inventory.h"
#include "core/events/event_manager.h"
#include "core/events/framework_events.h"
#include "core/save/use_from_save.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(MoneyUpdateUI);

void MoneyUpdateUI::OnCreate() {
  Bus().Connect<OnMoneyUpdate>(
      this, [this](const OnMoneyUpdate& update) { text->text = std::to_string(update.NewAmount); });
}

void MoneyUpdateUI::OnEnable() {
  // Catches up with the saved amount; without a record the label stays as it is.
  if (const auto inventory = UseFromSave<Inventory>().record) text->text = std::to_string(inventory->money);
}

} // namespace Ferrowin
