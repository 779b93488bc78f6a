/*
 * Copies the analytics user id, its type and one flag for each of four providers into the current
 * DebugOptions, whose console rows read them live. A flag is true when its provider occurs at
 * least once in the list given at construction, so a provider listed twice counts the same as one
 * listed once.
 */
#include "services/debug/debug_data_resolver.h"

#include <algorithm>

#include "core/services/service_locator.h"
#include "services/debug/debug_options.h"

namespace Ferrowin {

void DebugDataResolver::UpdateUserId(const std::string& userId, CustomUserIdType customUserIdType) const {
  const auto included = [this](EnabledAnalytics kind) { return std::ranges::count(providers, kind) > 0; };
  DebugOptions& options = DebugOptions::Current();
  options.UserId = userId;
  options.UserIdType = customUserIdType;
  ServiceLocator::Instance().RemoveFromNonDestroyable(this);
  options.EngineAnalyticsEnabled = included(EnabledAnalytics::EngineAnalytics);
  options.FacebookAnalyticsEnabled = included(EnabledAnalytics::FacebookAnalytics);
  options.GameAnalyticsEnabled = included(EnabledAnalytics::GameAnalytics);
  options.AppsFlyerEnabled = included(EnabledAnalytics::AppsFlyer);
}

} // namespace Ferrowin
