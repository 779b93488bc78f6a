#pragma once

#include <optional>

#include "engine/device/window.h"

namespace Engine {

/// What happened to the window since the last poll.
struct WindowNews {
  std::optional<bool> focused;
  std::optional<bool> minimised;
  bool closed = false;
  bool exposed = false; ///< What the window showed may be lost.
};

/// Feeds the window's pointer and key events to `Input`.
WindowNews PollPlatformEvents(const Window& window);

} // namespace Engine
