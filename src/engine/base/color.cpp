/*
 * Turns hex text into a colour with channels of 0 to 1, and gives nothing for text of another
 * form.
 */
#include "engine/base/color.h"

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  unsigned bits = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
  // Parsing must reach the end, or "#12x" would pass as three digits.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;

  // Dividing by the mask maps the highest digit to 1 in both forms. In "#ff8000" green is 0x80, so
  // 128 / 255, about 0.502.
  const auto channel = [bits](int shift, unsigned mask) { return float(bits >> shift & mask) / float(mask); };
  switch (text.size()) {
    case 3:
      return Color{channel(8, 0xf), channel(4, 0xf), channel(0, 0xf), 1};
    case 6:
      return Color{channel(16, 0xff), channel(8, 0xff), channel(0, 0xff), 1};
    case 8:
      return Color{channel(24, 0xff), channel(16, 0xff), channel(8, 0xff), channel(0, 0xff)};
    default:
      return std::nullopt;
  }
}

} // namespace Engine
