#include "app/platform_services.h"

#include "core/services/service_locator.h"
#include "core/services/settings.h"
#include "engine/assets/resources.h"
#include "engine/scene/template.h"
#include "services/analytics/analytics_manager.h"
#include "services/debug/debug_data_resolver.h"

namespace Ferrowin {

void StartPlatformServices(IEventManager& bus, ISaveSystem& saveSystem,
                           const ISessionTracker& sessionTracker) {
  const auto config = Resources::Require<AnalyticsConfig>(AnalyticsConfig::kResource);
  const auto analytics = std::make_shared<AnalyticsManager>(bus, sessionTracker, *config);
  RegisterService<AnalyticsConfig>(config);
  RegisterService<AnalyticsManager>(analytics); // nobody looks it up, but the bus keeps nothing alive

  CustomUserIdManager(saveSystem, [&](const std::string& id, CustomUserIdType idType) {
    analytics->InitializeProviders(id, idType);
    DebugDataResolver(config->enabledAnalytics).UpdateUserId(id, idType);
  }).GenerateCustomUserId();

  if (Settings::Current().debug) Instantiate(Template("debug/console"));
}

} // namespace Ferrowin
