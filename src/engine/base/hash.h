#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/prelude.h"

namespace Engine {

/// FNV-1a: the same on every machine, and no defence against malice. Pass a result as `hash` to go on from
/// it.
constexpr uint64_t HashBytes(std::string_view bytes, uint64_t hash = 0xcbf29ce484222325) {
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
  return hash;
}

/// Goes on from `hash` with the bytes of `value`, which has no padding: the same bits hash the same.
template <typename T>
uint64_t HashValue(const T& value, uint64_t hash = HashBytes({})) {
  static_assert(std::is_standard_layout_v<T>);
  return HashBytes({reinterpret_cast<const char*>(&value), sizeof value}, hash);
}

} // namespace Engine
