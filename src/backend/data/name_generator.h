#pragma once

#include <string>

#include "core/util/enumerable.h"

/// Player-style names of at most 15 characters.
namespace Ferrowin::NameGenerator {

std::string Name();
/// Never ends.
Enumerable<std::string> Names();

} // namespace Ferrowin::NameGenerator
