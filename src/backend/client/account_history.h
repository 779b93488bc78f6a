#pragma once

#include <optional>
#include <string>

#include "backend/client/client_models.h"

/// What shows that this device's account has played on a title: records in a login reply that only play
/// fills, and the device's own memory, kept in the preferences, of a save that the title holds. A login
/// reply that calls such an account new, or brings no save for it, is no sound reply: taken as it is, it
/// would start the game afresh and upload the fresh save over the stored one.
namespace Ferrowin::AccountHistory {

struct Contradiction {
  std::string cause;
  std::string taken; ///< What the login gives, if it is taken all the same.
};

/// Why `login` contradicts what is known of the account, or nothing when it may be taken. `title` names the
/// title, so that what is remembered of one is not held against another. A save that is empty, does not read,
/// or lacks a readable "Inventory" where play shows that there is one, is no save.
std::optional<Contradiction> FindContradiction(const LoginResult& login, const std::string& title);
/// The title holds a save of the account `playerId`.
void RememberSave(const std::string& title, const std::string& playerId);
/// The account's data is being reset on purpose.
void Forget(const std::string& title);

} // namespace Ferrowin::AccountHistory
