#pragma once

#include <string>

#include "core/util/sequence.h"

/// Player-style names of at most 15 characters.
namespace Ferrowin::NameGenerator {

std::string Name();
/// Never ends.
Sequence<std::string> Names();

} // namespace Ferrowin::NameGenerator
