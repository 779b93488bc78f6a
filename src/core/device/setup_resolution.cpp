#include "core/device/setup_resolution.h"

#include "engine/device/platform.h"
#include "engine/scene/registry.h"

namespace Ferrowin {
namespace {

constexpr int kMostRows = 1024;

} // namespace

REGISTER_TYPE(SetupResolution);

// Only the height is capped. No refresh rate is asked for: a low one would save a phone's battery, and on a
// desktop monitor would make the game judder.
void SetupResolution::OnStart() { Platform::Wished().maxPictureHeight = kMostRows; }

} // namespace Ferrowin
