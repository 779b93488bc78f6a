#include "backend/economy/wallet.h"

#include <algorithm>

#include "backend/client/play_fab_backend.h"
#include "backend/economy/inventory.h"
#include "core/events/event_manager.h"
#include "core/events/framework_events.h"

namespace Ferrowin::Wallet {
namespace {

constexpr const char* kCredits = "Credits";
constexpr const char* kWallet = "wallet";

/// `amount` lies within [0, `kMaxAmount`]; the wallet stops at the most that a balance may hold.
int64_t Sum(int64_t wallet, int64_t amount) {
  return wallet >= kMaxAmount - amount ? std::max(wallet, kMaxAmount) : wallet + amount;
}

/// A reply or save beyond the range is refused, but the arithmetic holds whatever the record says.
int64_t Took(const Inventory& inventory) {
  return std::clamp<int64_t>(inventory.titlePayments, 0, kMaxAmount);
}

/// What the title says it has paid in, when it keeps a record that reads. One that does not read says
/// nothing: taken as 0, it would make the record count every payment again.
std::optional<int64_t> Paid(const PlayFabBackend& backend) {
  const auto record = backend.UserReadOnlyData.find(kCredits);
  if (record == backend.UserReadOnlyData.end()) return std::nullopt;
  const std::optional<CountMap> credits = Json::TryDeserialize<CountMap>(record->second.Value);
  if (!credits) return std::nullopt;
  const auto sum = credits->find(kWallet);
  return std::clamp<int64_t>(sum == credits->end() ? 0 : sum->second, 0, kMaxAmount);
}

} // namespace

void PayForWin(PlayFabBackend& backend, int64_t amount) {
  if (!TryGetService<ISaveSystem>()) return;
  amount = std::clamp<int64_t>(amount, 0, kMaxAmount);
  auto [inventory, save] = UseFromSave<Inventory>();
  inventory->money = Sum(inventory->money, amount);
  if (const std::optional<int64_t> paid = Paid(backend)) {
    // What the title paid before and the record missed goes in as well, as a later read would give it.
    inventory->money = Sum(inventory->money, std::max<int64_t>(*paid - Took(*inventory), 0));
    inventory->titlePayments = Sum(*paid, amount);
    CountMap credits = backend.GetReadOnlyValue<CountMap>(kCredits);
    credits[kWallet] = int(inventory->titlePayments);
    backend.SetReadOnlyValue(kCredits, credits);
  } else {
    // Whatever sum the title may show later holds this payment, so the wallet counts from that sum.
    inventory->titlePayments = kMaxAmount;
  }
  save(*inventory);
  // A set waits out the upload throttle, and a kill meanwhile would lose the win's nuts where no title's
  // record holds them.
  RequireService<ISaveSystem>().SaveData({}, true);
}

int64_t TakePayments(const PlayFabBackend& backend, bool announce) {
  const std::optional<int64_t> paid = Paid(backend);
  const ISaveSystem* store = TryGetService<ISaveSystem>();
  // Nothing paid and no record yet: a new record would be made only to hold nothing.
  if (!paid || !store || (*paid == 0 && !store->HasKey("Inventory"))) return 0;
  auto [inventory, save] = UseFromSave<Inventory>();
  const int64_t owed = *paid - Took(*inventory);
  if (owed == 0) return 0;
  const int64_t before = inventory->money;
  // A lower sum is a title that lost payments it made: the wallet keeps them, and counts from the title's
  // sum.
  if (owed > 0) inventory->money = Sum(inventory->money, owed);
  inventory->titlePayments = *paid;
  save(*inventory);
  if (announce && owed > 0) Bus().Send(OnMoneyUpdate{before, inventory->money});
  return std::max<int64_t>(owed, 0);
}

} // namespace Ferrowin::Wallet
