#pragma once

#include <cstdint>

namespace Ferrowin {

class PlayFabBackend;

/// The saved record's wallet, which missions fill and the armory spends. A won mission's pay goes in, and is
/// saved, as the title's reply comes. A title may also keep the sum of all that it has paid in, its read-only
/// record "Credits" ({"wallet": sum}); the record notes how much of that sum it holds (`titlePayments`), so
/// that a payment that never reached the record (a lost reply, a kill before the upload) is made up from it.
/// A title without that record, or whose sum is lower than the record took (one restored from a backup),
/// pays by the replies alone. Each payment goes in once.
namespace Wallet {

/// Credits the saved record with a won mission's `amount` and saves it. Where the title keeps "Credits",
/// its cached sum grows by `amount` as the title's did, and the record then holds all of it; where it keeps
/// none, a sum that it shows later is taken as its own from then on, never as payments missed. Sends no
/// `OnMoneyUpdate`: the win screen counts the coins up itself.
void PayForWin(PlayFabBackend& backend, int64_t amount);

/// Credits the saved record with what the cached "Credits" says the title has paid in and the record
/// doesn't hold yet, and gives that amount. A sum lower than the record took is taken as the title's from
/// now on. `announce` sends the change as `OnMoneyUpdate`.
int64_t TakePayments(const PlayFabBackend& backend, bool announce);

} // namespace Wallet
} // namespace Ferrowin
