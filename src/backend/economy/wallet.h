#pragma once

#include <cstdint>

namespace Ferrowin {

class PlayFabBackend;

/// The saved record's wallet, which missions fill and the armory spends. A mission's title pays into it and
/// keeps the sum of all it has paid, so that a wallet that missed a payment (a lost reply, a kill before the
/// upload) is made whole from that sum.
namespace Wallet {

/// All that the title has paid into the wallet, as its cached read-only record "Credits" says.
int64_t Paid(const PlayFabBackend& backend);
/// Credits the saved record with what the title has paid and the record doesn't hold yet, and gives that
/// amount. `announce` sends the change as `OnMoneyUpdate`; the win screen counts it up itself.
int64_t TakePayments(const PlayFabBackend& backend, bool announce);

} // namespace Wallet
} // namespace Ferrowin
