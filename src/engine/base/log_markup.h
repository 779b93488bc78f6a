#pragma once

#include <string>
#include <string_view>

#include "engine/prelude.h"

namespace Engine::Log {

/// A line's mark-up, `<b>`, `<i>` and `<color=lime>` or `<color=#rrggbb>` with their closing tags, as
/// terminal escapes when `colour` is set and dropped when it is not. Anything else between angle brackets is
/// text.
std::string RenderMarkup(std::string_view line, bool colour);

} // namespace Engine::Log
