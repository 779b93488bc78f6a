/*
 * Takes a box from drop to opening, through the states Empty, Opening and Ready. A drop only asks
 * the screen to start a box; the slot fills when the screen calls UpdateSlotStats. From then on a
 * repeating call redraws the time and moves the slot to Ready at zero. SetSlotState is the one
 * place that switches the graphics, sets up the button and reports the state on the bus.
 */
#include "ui/menus/loot/loot_box_slot.h"

#include "backend/client/backend_extensions.h"
#include "core/events/event_manager.h"
#include "engine/animation/tween.h"
#include "engine/canvas/label.h"
#include "engine/scene/registry.h"
#include "ui/menus/loot/loot_box_button.h"
#include "ui/menus/loot/loot_box_pool.h"
#include "ui/menus/loot/loot_box_screen.h"
#include "ui/screens/loot_box_visuals.h"

namespace Ferrowin {

using enum FerrowinEvents;

REGISTER_TYPE(LootBoxSlot);

void LootBoxSlot::Init(LootBoxScreen& lootBoxScreen, int i) {
  _lootBoxScreen = lootBoxScreen;
  myIndex = i;
  Bus().Connect(LOOT_BOX_MENU_SHOWN, this, HANDLER(LootBoxSlot::CheckGems));
  Bus().Connect(REQUEST_LOOT_BOX_SLOT_STATUS, this, HANDLER(LootBoxSlot::SendSlotStats));
}

void LootBoxSlot::OnDrop(const PointerEvent& event) {
  const Ref<LootBoxPool> pool = event.dragged ? event.dragged->GetComponent<LootBoxPool>() : nullptr;
  if (slotState != SlotState::Empty || !pool || !pool->hasBoxes()) return;
  // Runs on the reply, by which time the pool may be gone, so it is tested again.
  const auto refreshPool = [pool] {
    if (pool) pool->RefreshPool();
  };
  // The icon grows back as soon as the request is out, while the count is read again on the reply.
  if (_lootBoxScreen->SetLootBoxSlot(*this, pool->Rarity(), refreshPool)) pool->GetNewBox();
}

void LootBoxSlot::UpdateSlotStats(const LootBox& lootBox) {
  // Stored before the state is set, because SetSlotState reads the button's id, rarity and price
  // from it.
  _currentLootBox = lootBox;
  lootBoxSprite->ActivateAppearance(lootBox.CombinedCustomData.Rarity);
  // SetSlotState returns early when the state stays the same, so without this an Opening slot that
  // is updated again would run two countdowns.
  CancelCalls();
  const bool isReady = lootBox.TimeLeft() <= TimeSpan::zero();
  SetSlotState(isReady ? SlotState::Ready : SlotState::Opening);
  // Has to follow SetSlotState, which cancels pending calls on a change of state and would stop
  // this one too.
  if (!isReady) CallRepeating(0, 1, [this] { RefreshLootBoxTime(); });
  Bus().SendEnum(REFRESH_LOOT_BOX_TIME);
}

void LootBoxSlot::EmptySlot() {
  SetSlotState(SlotState::Empty);
  Bus().SendEnum(REFRESH_LOOT_BOX_TIME);
}

// The state is announced each time it is set, changed or not.
void LootBoxSlot::SetSlotState(SlotState newState) {
  // Returning here keeps the ready animation from playing again each time the page checks its
  // boxes.
  if (std::exchange(slotState, newState) == newState) return SendSlotStats();
  CancelCalls();
  activeSlot->SetActive(newState != SlotState::Empty);
  button->Object().SetActive(newState != SlotState::Empty);
  coundownGraphics->SetActive(newState == SlotState::Opening);
  readyGraphics->SetActive(newState == SlotState::Ready);

  const std::string& id = _currentLootBox.ItemInstanceId;
  const ItemRarity rarity = _currentLootBox.CombinedCustomData.Rarity;
  if (newState == SlotState::Ready) {
    PlayReady();
    button->InitOpen(*_lootBoxScreen, id, myIndex, rarity);
  } else if (newState == SlotState::Opening) {
    button->InitPremiumPurchase(*_lootBoxScreen, id, myIndex, _currentLootBox.UnlockGemPrice(), rarity);
    lootBoxTimer->text.clear();
  }
  SendSlotStats();
}

void LootBoxSlot::RefreshLootBoxTime() {
  // A call can come a little late: with -0.4 seconds left the text shows zero, and the slot turns
  // Ready below, which also cancels this repeating call.
  const TimeSpan timeLeft = std::max(_currentLootBox.TimeLeft(), TimeSpan::zero());
  lootBoxTimer->text = BackendExtensions::ToDisplayText(timeLeft);
  if (timeLeft > TimeSpan::zero()) return;
  Bus().SendEnum(REFRESH_LOOT_BOX_TIME);
  SetSlotState(SlotState::Ready);
}

void LootBoxSlot::CheckGems() {
  if (slotState == SlotState::Opening) button->RefreshGems(_currentLootBox.UnlockGemPrice());
}

void LootBoxSlot::SendSlotStats() { Bus().Send(OnLootBoxSlotUpdated{myIndex, slotState}); }

void LootBoxSlot::PlayReady() { Tweens::PunchScale(Object(), Vec3(0.1f), 0.5f, 1, 2); }

void LootBoxSlot::LockOpenButton(bool isLocked) {
  if (slotState != SlotState::Empty) button->LockButton(isLocked);
}

} // namespace Ferrowin
