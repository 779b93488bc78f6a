#pragma once

#include <cstdint>

namespace Ferrowin {

class PlayFabBackend;

/// The saved record's wallet, which missions fill and the armory spends. Each mission's pay goes in as the
/// title's reply comes, and the title keeps the sum of all that it has paid in, so that a wallet that missed
/// a payment (a lost reply, a kill before the upload) is made whole from that sum.
namespace Wallet {

/// Credits the saved record with what the title's cached read-only record "Credits" says it has paid in and
/// the record doesn't hold yet, and gives that amount. `announce` sends the change as `OnMoneyUpdate`; the
/// win screen counts it up itself.
int64_t TakePayments(const PlayFabBackend& backend, bool announce);

} // namespace Wallet
} // namespace Ferrowin
