/*
 * Decodes the unlock reply's constants text and returns its opening time, throwing JsonError when
 * there is none.
 */
#include "backend/client/function_records.h"

#include "backend/client/custom_data.h"

namespace Ferrowin {

int64_t StartLootBoxUnlockResponse::UnlocksAt() const {
  const std::optional<int64_t> seconds = ReadUnlockTime(Json::Deserialize<TextMap>(Constants));
  if (!seconds) throw JsonError("The constants hold no unlock time");
  return *seconds;
}

} // namespace Ferrowin
