/*
 * Writes the game's version into a label at start, with # and the build number on a second line.
 */
#include "ui/screens/build_info.h"

#include <fmt/core.h>

#include "engine/device/platform.h"
#include "engine/scene/registry.h"

namespace Ferrowin {

REGISTER_TYPE(BuildInfo);

void BuildInfo::OnStart() {
  buildInfoText->text = fmt::format("{}\r\n#{}", Platform::GameVersion(), buildNumberContainer->buildNumber);
}

} // namespace Ferrowin
