#pragma once

#include <memory>

#include "backend/client/title_transport.h"

namespace Ferrowin {

struct Settings;

/// The hosted title when the settings give its address, otherwise the local one on `title.db` in the data
/// folder. A database that cannot be used ends the game with a line that names it.
std::shared_ptr<ITitleTransport> ConnectToTitle(const Settings& settings);

} // namespace Ferrowin
