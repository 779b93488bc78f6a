/*
 * Shows how many boxes of one rarity are waiting and lets the player drag one out by its icon. The
 * count comes from the handler and is read again when the page is shown or the inventory changes.
 * The three drag methods share the dragging flag, and the icon goes back to the position and size
 * recorded in OnStart.
 */
#include "ui/menus/loot/loot_box_pool.h"

#include "backend/client/backend_events.h"
#include "backend/economy/loot_box_handler.h"
#include "core/events/event_manager.h"
#include "core/services/service_locator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_image.h"
#include "engine/scene/registry.h"

namespace Ferrowin {
namespace {

constexpr float kEmptyAlpha = 0.75f;
constexpr float kLiftedSize = 1.5f;
constexpr float kRegrowSeconds = 0.5f;

} // namespace

REGISTER_TYPE(LootBoxPool);

void LootBoxPool::OnStart() {
  // Recorded once, before a drag can move the icon, so that no later tween aims at a half-finished
  // position or size.
  _originalPos = draggableObject->AnchoredPosition();
  _originalScale = draggableObject->SizeDelta();
  Bus().Connect(FerrowinEvents::LOOT_BOX_MENU_SHOWN, this, HANDLER(LootBoxPool::RefreshPool));
  Bus().Connect(BackendEvents::OnInventoryUpdated, this, HANDLER(LootBoxPool::RefreshPool));
  RefreshPool();
}

// Without the handler, after the registry's warning, the pool stays as it was.
void LootBoxPool::RefreshPool() {
  const auto* handler = TryGetService<LootBoxHandler>();
  if (!handler) return;
  _poolSize = handler->GetInactiveLotBoxesCount(rarity);
  poolSizeText->text = std::to_string(_poolSize);
  // An empty pool only dims its icon to 0.75 alpha, and OnBeginDrag then refuses to lift it.
  draggableObject->GetComponent<UIImage>()->color = {1, 1, 1, hasBoxes() ? 1 : kEmptyAlpha};
}

void LootBoxPool::OnBeginDrag(const PointerEvent&) {
  dragging = hasBoxes();
  if (!dragging) return;
  // The return move of an earlier drag may still be running, and would pull the icon away from the
  // finger.
  Tweens::KillAll(draggableObject->Object());
  Tweens::Resize(*draggableObject, _originalScale * kLiftedSize, 0.25f).SetEase(Ease::OutExpo);
  // The slot under the finger must get the drop.
  Object().GetOrAddComponent<CanvasGroup>().blocksRaycasts = false;
}

void LootBoxPool::OnDrag(const PointerEvent& event) {
  // The delta is turned into canvas units: at a scale factor of 2, a delta of 30 moves the icon by
  // 15.
  if (dragging)
    draggableObject->SetAnchoredPosition(draggableObject->AnchoredPosition() +
                                         event.delta / canvas->ScaleFactor());
}

void LootBoxPool::OnEndDrag(const PointerEvent&) {
  // A drag refused at its start ends here too. Past this check OnBeginDrag has run in full, so the
  // CanvasGroup exists.
  if (!std::exchange(dragging, false)) return;
  Tweens::AnchoredMove(*draggableObject, _originalPos, 0.75f).SetEase(Ease::OutBack);
  Tweens::Resize(*draggableObject, _originalScale, kRegrowSeconds);
  GetComponent<CanvasGroup>()->blocksRaycasts = true;
}

void LootBoxPool::GetNewBox() {
  Tweens::KillAll(draggableObject->Object());
  draggableObject->SetAnchoredPosition(_originalPos);
  draggableObject->SetSizeDelta({});
  Tweens::Resize(*draggableObject, _originalScale, kRegrowSeconds);
}

} // namespace Ferrowin
