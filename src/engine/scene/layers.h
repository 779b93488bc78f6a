#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/prelude.h"

namespace Engine {

/// One bit a layer. Content writes a list of layer names, `all`, or `{except: [names]}`.
struct LayerMask {
  uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Only(int layer) { return {1u << (layer & 31)}; }

  constexpr bool Contains(int layer) const { return bits >> (layer & 31) & 1; }
  constexpr LayerMask operator~() const { return {~bits}; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
  bool operator==(const LayerMask&) const = default;
};

/// The named layers and which of them collide, from the asset "Layers".
namespace Layers {

/// -1 for a name that is no layer.
int Index(std::string_view name);
LayerMask Mask(std::initializer_list<std::string_view> names);
LayerMask CollidingWith(int layer);

} // namespace Layers
} // namespace Engine
