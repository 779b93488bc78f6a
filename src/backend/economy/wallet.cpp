#include "backend/economy/wallet.h"

#include "backend/client/play_fab_backend.h"
#include "backend/economy/inventory.h"
#include "core/events/event_manager.h"
#include "core/events/framework_events.h"

namespace Ferrowin::Wallet {
namespace {

int64_t Paid(const PlayFabBackend& backend) {
  if (!backend.UserReadOnlyData.contains("Credits")) return 0;
  return backend.GetReadOnlyValue<CountMap>("Credits")["wallet"];
}

} // namespace

int64_t TakePayments(const PlayFabBackend& backend, bool announce) {
  const int64_t paid = Paid(backend);
  if (paid <= 0 || !TryGetService<ISaveSystem>()) return 0;
  auto [inventory, save] = UseFromSave<Inventory>();
  const int64_t owed = paid - inventory->titlePayments;
  if (owed <= 0) return 0;
  const int64_t before = inventory->money;
  inventory->money += owed;
  inventory->titlePayments = paid;
  save(*inventory);
  if (announce) Bus().Send(OnMoneyUpdate{before, inventory->money});
  return owed;
}

} // namespace Ferrowin::Wallet
