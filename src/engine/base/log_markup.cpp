/*
 * Turns a line's tags into terminal escapes, or drops them, in one pass from left to right. A
 * stack of styles, each the complete look at its depth, tells what is in force: an opening tag
 * pushes a changed copy, a closing tag pops back to the one before. Bracketed text that is no
 * known tag is copied as it stands.
 */
#include "engine/base/log_markup.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/base/color.h"

namespace Engine::Log {
namespace {

struct NamedColor {
  std::string_view name;
  std::string_view hex;
};

// The names that rich text knows besides "#rrggbb".
constexpr std::array kNamedColors = {
    NamedColor{"aqua", "#00ffff"},    NamedColor{"black", "#000000"},  NamedColor{"blue", "#0000ff"},
    NamedColor{"brown", "#a52a2a"},   NamedColor{"cyan", "#00ffff"},   NamedColor{"green", "#008000"},
    NamedColor{"grey", "#808080"},    NamedColor{"gray", "#808080"},   NamedColor{"lime", "#00ff00"},
    NamedColor{"magenta", "#ff00ff"}, NamedColor{"orange", "#ffa500"}, NamedColor{"purple", "#800080"},
    NamedColor{"red", "#ff0000"},     NamedColor{"white", "#ffffff"},  NamedColor{"yellow", "#ffff00"},
};

// What is not in the table goes to Color::Parse unchanged, which is how "#rrggbb" gets through.
std::optional<Color> ColorNamed(std::string_view name) {
  const auto named = std::ranges::find(kNamedColors, name, &NamedColor::name);
  return Color::Parse(named == kNamedColors.end() ? name : named->hex);
}

/// What is in force at a point of the line.
struct Style {
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;

  std::string Escape() const {
    // The leading 0 resets everything, so the escape gives the whole style whatever was in force
    // before. Bold lime makes "0;1;38;2;0;255;0".
    std::string codes = "0";
    if (bold) codes += ";1";
    if (italic) codes += ";3";
    if (color) {
      const auto byte = [](float channel) { return int(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); };
      codes += fmt::format(";38;2;{};{};{}", byte(color->r), byte(color->g), byte(color->b));
    }
    return "\x1b[" + codes + "m";
  }
};

/// Applies one tag to the styles open so far, or answers false for text that is no tag of ours.
bool Apply(std::string_view tag, std::vector<Style>& open) {
  Style next = open.back();
  if (tag == "b") {
    next.bold = true;
  } else if (tag == "i") {
    next.italic = true;
  } else if (tag.starts_with("color=")) {
    next.color = ColorNamed(tag.substr(6));
    if (!next.color) return false;
  } else if (tag == "/b" || tag == "/i" || tag == "/color") {
    // The bottom style must stay, since both this function and RenderMarkup read open.back(). A
    // stray closing tag is therefore dropped without effect.
    if (open.size() > 1) open.pop_back();
    return true;
  } else {
    return false;
  }
  open.push_back(next);
  return true;
}

} // namespace

std::string RenderMarkup(std::string_view line, bool colour) {
  std::string out;
  std::vector<Style> open(1);
  while (!line.empty()) {
    // A tag starts at the last '<' before the next '>'.
    const size_t end = line.find('>');
    if (end == line.npos) break;
    const size_t start = line.rfind('<', end);
    // What comes before the tag is text, earlier '<' included: "1 < 2 <b>" copies "1 < 2 " and
    // then applies the tag. With no '<' at all, the text runs through the '>'.
    out += line.substr(0, start == line.npos ? end + 1 : start);
    if (start == line.npos) {
      line.remove_prefix(end + 1);
      continue;
    }
    // An unchanged depth marks a stray closing tag, which needs no escape.
    const size_t depth = open.size();
    if (!Apply(line.substr(start + 1, end - start - 1), open)) {
      out += line.substr(start, end - start + 1);
    } else if (colour && open.size() != depth) {
      out += open.back().Escape();
    }
    line.remove_prefix(end + 1);
  }
  out += line;
  // Resets a style left open, so that it doesn't spill into what the terminal prints next.
  if (colour && open.size() > 1) out += Style().Escape();
  return out;
}

} // namespace Engine::Log
