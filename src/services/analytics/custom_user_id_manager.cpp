#include "services/analytics/custom_user_id_manager.h"

#include "core/save/save_system.h"
#include "core/util/string_utils.h"
#include "engine/device/preferences.h"

namespace Ferrowin {

void CustomUserIdManager::GenerateCustomUserId() {
  if (std::exchange(idCreated, true)) return;
  const auto id =
      _saveSystem.GetValue<std::string>(customUserIdKey, StringUtils::sha256_hash(Preferences::DeviceId()));
  if (_customUserIdGeneratedCallback)
    _customUserIdGeneratedCallback(id, CustomUserIdType::DeviceUniqueIdentifier);
  _saveSystem.SetValue(customUserIdKey, id);
}

} // namespace Ferrowin
