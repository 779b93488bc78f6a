#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/prelude.h"

namespace Engine::Files {

/// Nothing when the file can't be read.
std::optional<std::string> Read(const std::string& path);

/// Writes through a temporary file and a rename, so that a kill or a full disk never leaves half a file.
bool Replace(const std::string& path, std::string_view bytes);

} // namespace Engine::Files
