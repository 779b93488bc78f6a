/*
 * Declares a slot of the page and the event that reports its state. Init must come first, as it
 * gives the slot its page and index and connects it to the bus. UpdateSlotStats then fills the
 * slot and EmptySlot clears it.
 */
#pragma once

#include "backend/economy/loot_box.h"
#include "engine/canvas/pointer_handlers.h"
#include "engine/scene/component.h"

namespace Engine {
class Label;
}

namespace Ferrowin {

class LootBoxButton;
class LootBoxScreen;
class LootBoxSprite;

/// One timed slot of the loot-box page. It takes a box dropped from a pool and counts down to its opening.
class LootBoxSlot : public Component, public IDropHandler {
 public:
  enum class SlotState { Empty, Opening, Ready };

  void Init(LootBoxScreen& lootBoxScreen, int i);
  void UpdateSlotStats(const LootBox& lootBox);
  void EmptySlot();
  void LockOpenButton(bool isLocked);

 private:
  void OnDrop(const PointerEvent& event) override;

  void SetSlotState(SlotState newState);
  void RefreshLootBoxTime();
  void CheckGems();
  void SendSlotStats();
  void PlayReady();

  Ref<SceneObject> activeSlot;
  Ref<LootBoxButton> button;
  Ref<SceneObject> coundownGraphics;
  Ref<SceneObject> readyGraphics;
  Ref<Label> lootBoxTimer;
  Ref<LootBoxSprite> lootBoxSprite;
  AUTHORED(LootBoxSlot, activeSlot, button, coundownGraphics, readyGraphics, lootBoxTimer, lootBoxSprite)

  SlotState slotState = SlotState::Empty;
  Ref<LootBoxScreen> _lootBoxScreen;
  LootBox _currentLootBox;
  // The slot's position in the page's list, sent out as LBIndex.
  int myIndex = 0;
};

// Also sent on request and when a state is set again, so listeners must accept repeats.
struct OnLootBoxSlotUpdated {
  int LBIndex = 0;
  LootBoxSlot::SlotState LBState = LootBoxSlot::SlotState::Empty;
};

} // namespace Ferrowin
