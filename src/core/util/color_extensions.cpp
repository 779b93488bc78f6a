/*
 * Converts colours between RGB, HSV and hexadecimal text, and walks up to an object's root.
 */
#include "core/util/color_extensions.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace Ferrowin::ColorExtensions {

HSVColor::operator Color() const {
  // The three channels share one curve, each read at its own phase. With h 0, s 1 and v 1, the
  // sectors are 5, 3 and 1, giving 1, 0 and 0: red.
  const auto channel = [this](float phase) {
    const float sector = Wrap(phase + h * 6, 6);
    return v - v * s * Clamp01(std::min(sector, 4 - sector));
  };
  return {channel(5), channel(3), channel(1), a};
}

HSVColor ToHSV(Color color) {
  const auto [least, greatest] = std::minmax({color.r, color.g, color.b});
  const float chroma = greatest - least;
  // Greys leave here because chroma is a divisor below.
  if (chroma == 0) return {0, 0, greatest, color.a};
  const float sector = greatest == color.r   ? (color.g - color.b) / chroma
                       : greatest == color.g ? (color.b - color.r) / chroma + 2
                                             : (color.r - color.g) / chroma + 4;
  // The sector is negative when red leads and blue exceeds green: (1, 0, 0.5) gives -0.5, which
  // wraps to a hue of about 0.917.
  return {Wrap(sector / 6, 1), chroma / greatest, greatest, color.a};
}

Color ParseHTML(std::string_view colorString) {
  const size_t digits = colorString.size() == 8 ? 8 : 6;
  if (colorString.size() >= digits) {
    if (const auto color = Color::Parse(fmt::format("#{}", colorString.substr(0, digits)))) return *color;
  }
  Log::Error("Exception: \"{}\" is not a hexadecimal colour", colorString);
  return Color::Clear();
}

SceneObject& RootParent(SceneObject& object) {
  return object.Parent() ? RootParent(*object.Parent()) : object;
}

} // namespace Ferrowin::ColorExtensions
