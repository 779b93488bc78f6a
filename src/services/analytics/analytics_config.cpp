/*
 * Registers the config asset's type and supplies the product's identifier as the app id.
 */
#include "services/analytics/analytics_config.h"

#include "core/device/product.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(AnalyticsConfig);

std::string AppsFlyerConfig::AppId() const { return Product::kIdentifier; }

} // namespace Ferrowin
