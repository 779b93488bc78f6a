#include "core/device/setup_resolution.h"

#include "engine/device/platform.h"
#include "engine/scene/registry.h"

namespace Ferrowin {
namespace {

constexpr int kMostRows = 1024;

} // namespace

REGISTER_TYPE(SetupResolution);

void SetupResolution::OnStart() { Platform::Wished().maxPictureHeight = kMostRows; }

} // namespace Ferrowin
