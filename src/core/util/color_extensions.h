#pragma once

#include <cstdint>
#include <string_view>

#include "core/util/vector_extensions.h"
#include "engine/base/color.h"

namespace Engine {
class SceneObject;
}

namespace Ferrowin {

/// A colour of one byte a channel.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

namespace ColorExtensions {

// Each takes a Color or a Color32.
template <class AnyColor>
AnyColor R(AnyColor src, Replacement auto with) {
  return Replaced(src, &AnyColor::r, with);
}
template <class AnyColor>
AnyColor G(AnyColor src, Replacement auto with) {
  return Replaced(src, &AnyColor::g, with);
}
template <class AnyColor>
AnyColor B(AnyColor src, Replacement auto with) {
  return Replaced(src, &AnyColor::b, with);
}
template <class AnyColor>
AnyColor A(AnyColor src, Replacement auto with) {
  return Replaced(src, &AnyColor::a, with);
}

struct HSVColor {
  float h = 0; ///< A fraction of a turn.
  float s = 0, v = 0, a = 0;

  HSVColor H(Replacement auto op) const { return Replaced(*this, &HSVColor::h, op); }
  HSVColor S(Replacement auto op) const { return Replaced(*this, &HSVColor::s, op); }
  HSVColor V(Replacement auto op) const { return Replaced(*this, &HSVColor::v, op); }
  HSVColor A(Replacement auto op) const { return Replaced(*this, &HSVColor::a, op); }
  operator Color() const;
};

HSVColor ToHSV(Color color);
inline Color ToRGB(HSVColor color) { return color; }

/// "rrggbb" or "rrggbbaa", without a leading sign. Anything else logs an error and gives transparent black.
Color ParseHTML(std::string_view colorString);

/// The topmost object above `object`, or the object itself.
SceneObject& RootParent(SceneObject& object);

} // namespace ColorExtensions
} // namespace Ferrowin
