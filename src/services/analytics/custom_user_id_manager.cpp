#include "services/analytics/custom_user_id_manager.h"

#include "core/save/save_system.h"
#include "core/util/string_utils.h"
#include "engine/device/preferences.h"

namespace Ferrowin {

void CustomUserIdManager::GenerateCustomUserId() {
  if (std::exchange(idCreated, true)) return;
  // Hashed only when none is stored: the digest sets up much of the cryptography library, which would then
  // stay in memory for the whole session.
  const auto stored = _saveSystem.GetValue<std::optional<std::string>>(customUserIdKey, std::nullopt);
  const std::string id = stored ? *stored : StringUtils::sha256_hash(Preferences::DeviceId());
  if (_customUserIdGeneratedCallback)
    _customUserIdGeneratedCallback(id, CustomUserIdType::DeviceUniqueIdentifier);
  _saveSystem.SetValue(customUserIdKey, id);
}

} // namespace Ferrowin
