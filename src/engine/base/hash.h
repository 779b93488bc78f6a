#pragma once

#include <cstdint>
#include <string_view>

#include "engine/prelude.h"

namespace Engine {

/// FNV-1a: the same on every machine, and no defence against malice. Pass a result as `hash` to go on from
/// it.
constexpr uint64_t HashBytes(std::string_view bytes, uint64_t hash = 0xcbf29ce484222325) {
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
  return hash;
}

} // namespace Engine
