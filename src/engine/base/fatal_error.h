#pragma once

#include <stdexcept>

#include "engine/prelude.h"

namespace Engine {

/// The program can't go on. The message is one plain line for the player.
struct FatalError : std::runtime_error {
  using runtime_error::runtime_error;
};

} // namespace Engine
