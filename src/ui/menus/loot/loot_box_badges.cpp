// Small pictures of the slots' states, for the buttons that lead to the loot-box page.

#include "backend/economy/loot_box_handler.h"
#include "core/events/event_manager.h"
#include "core/services/service_locator.h"
#include "engine/canvas/ui_image.h"
#include "engine/render/sprite.h"
#include "engine/scene/registry.h"
#include "ui/menus/loot/loot_box_slot.h"

namespace Ferrowin {
namespace {

using SlotState = LootBoxSlot::SlotState;

/// An icon for each slot, and a box that turns gold when one is ready. It shows only what the slots report.
class LootBoxNotification : public Component {
 protected:
  void OnStart() override { Bus().Connect(this, HANDLER(LootBoxNotification::UpdateNotification)); }

  void ChangeState(SlotState newState, UIImage& slot) {
    slot.sprite = newState == SlotState::Ready ? ready : newState == SlotState::Opening ? opening : empty;
    // Without the handler, after the registry's warning, the box keeps its look.
    const auto* handler = TryGetService<LootBoxHandler>();
    if (!handler) return;
    buttonImage->sprite =
        handler->GetShortestOpeningTime() == LootBoxHandler::kBoxReady ? goldBox : normalBox;
  }

  std::vector<Ref<UIImage>> slotImage;

 private:
  void UpdateNotification(const OnLootBoxSlotUpdated& slotData) {
    // A badge may show fewer slots than there are.
    if (slotData.LBIndex < 0 || slotData.LBIndex >= std::ssize(slotImage) || !slotImage[slotData.LBIndex])
      return;
    ChangeState(slotData.LBState, *slotImage[slotData.LBIndex]);
  }

  std::shared_ptr<Sprite> empty, opening, ready;
  std::shared_ptr<Sprite> normalBox, goldBox;
  Ref<UIImage> buttonImage;
  AUTHORED(LootBoxNotification, empty, opening, ready, normalBox, goldBox, slotImage, buttonImage)
};

/// The same, but it also finds out how things stand when it starts.
class LootBoxMenuButton : public LootBoxNotification {
  void OnStart() override {
    LootBoxNotification::OnStart();
    Bus().SendEnum(FerrowinEvents::REQUEST_LOOT_BOX_SLOT_STATUS);
    InitLootBoxStats();
  }

  void InitLootBoxStats() {
    const auto* handler = TryGetService<LootBoxHandler>();
    if (!handler) return;
    for (int i = 0; i < std::ssize(slotImage); ++i) {
      const std::optional<LootBox> box = handler->GetLootBoxSlot(i);
      ChangeState(!box             ? SlotState::Empty
                  : box->IsReady() ? SlotState::Ready
                                   : SlotState::Opening,
                  *slotImage[i]);
    }
  }
};

} // namespace

REGISTER_TYPE(LootBoxNotification);
REGISTER_TYPE(LootBoxMenuButton);

} // namespace Ferrowin
