#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prelude.h"

namespace Engine::Files {

/// Nothing when the file can't be read.
std::optional<std::string> Read(const std::string& path);

/// Writes through a temporary file and a rename, so that a kill or a full disk never leaves half a file.
bool Replace(const std::string& path, std::string_view bytes);

/// Adds `bytes` at the end. A file that would grow past `maxBytes` first moves to `path.1`, in place of the
/// one before, so that the two hold the latest bytes and never much more than twice that.
bool AppendCapped(const std::string& path, std::string_view bytes, uintmax_t maxBytes);

} // namespace Engine::Files
