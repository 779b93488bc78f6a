#pragma once

#include "services/analytics/analytics_config.h"
#include "services/analytics/custom_user_id_manager.h"

namespace Ferrowin {

/// Tells the debug options the analytics user id, and which providers are configured.
class DebugDataResolver {
 public:
  explicit DebugDataResolver(std::vector<EnabledAnalytics> enabledAnalyticProviders)
      : providers(std::move(enabledAnalyticProviders)) {}

  void UpdateUserId(const std::string& userId, CustomUserIdType customUserIdType) const;

 private:
  std::vector<EnabledAnalytics> providers;
};

} // namespace Ferrowin
