/*
 * Exercises the loot box calls by key press and writes the results through the backend's own
 * logging. The backend is looked up once at start, and without it the frame handler returns before
 * it reads a key.
 */
#include "services/debug/backend_test_bench.h"

#include "backend/client/backend_extensions.h"
#include "backend/client/play_fab_backend.h"
#include "core/services/service_locator.h"
#include "core/util/date_time.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(BackendTestBench);

void BackendTestBench::OnStart() { _backend = TryGetService<PlayFabBackend>(); }

void BackendTestBench::OnFrame() {
  if (!_backend) return;
  // Generic, because it needs just Success and Message and so can serve the answers of both calls.
  const auto logAnswer = [this](const auto& answer) {
    _backend->LogVariable("Open succeed", answer.Success);
    _backend->LogVariable("Open succeed", answer.Message);
  };
  if (Input::KeyPressed("Space")) ListBoxes();
  if (Input::KeyPressed("U")) {
    const ItemInstance* item = _backend->GetItemByInstanceId(ItemInstanceId);
    // A box whose timer is running is not started again. A null item counts as not unlocking, so
    // the request is still sent and its answer logged.
    const bool unlocking = item && BackendExtensions::ToLootBox(*item).IsUnlocking;
    if (!unlocking) _backend->StartLootBoxUnlock(ItemInstanceId, SlotIndex, {this, logAnswer});
  }
  if (Input::KeyPressed("P")) _backend->UnlockLootBox(ItemInstanceId, SlotIndex, {this, logAnswer});
}

void BackendTestBench::ListBoxes() const {
  const std::vector<LootBox> boxes = BackendExtensions::ToLootBoxList(_backend->GetLootBoxes());
  _backend->LogVariable("Lootbox count", boxes.size());
  for (const LootBox& box : boxes) {
    _backend->LogVariable("LootBox", box.ItemInstanceId);
    if (box.IsUnlocking) _backend->LogVariable("Unlocking in", ShortGeneralText(box.TimeLeft()));
  }
}

} // namespace Ferrowin
