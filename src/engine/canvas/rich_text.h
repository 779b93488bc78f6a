#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace Engine {

/// UTF-8 text with its mark-up resolved: `<color=#rrggbb>`, `<size=70%>`, `<u>`, `<link="id">` and their
/// closing tags, and `<br>`. Anything else between angle brackets is text.
struct RichText {
  struct Style {
    std::optional<Color> color;
    float scale = 1;
    bool underline = false;
    int link = -1; ///< An index into `links`.
  };
  struct Character {
    char32_t code;
    Style style;
  };

  static RichText Parse(std::string_view text, bool withTags);

  std::vector<Character> characters;
  std::vector<std::string> links;
};

} // namespace Engine
