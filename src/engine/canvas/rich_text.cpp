/*
 * Turns UTF-8 text with tags into a flat list of characters, each with its full style. `Parse`
 * offers what stands between angle brackets to `Parser::Apply`, and takes a single character as
 * text when that is refused. The parser keeps a stack of open tags whose top is the style for the
 * next character.
 */
#include "engine/canvas/rich_text.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace Engine {
namespace {

/// Takes one character off the front. A broken sequence gives U+FFFD.
char32_t TakeCharacter(std::string_view& text) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto lead = uint8_t(text.front());
  text.remove_prefix(1);
  // The leading ones of the first byte give the length. For "é", C3 A9, that is 2; the mask 0x1F
  // leaves 3, and 3 << 6 | 0x29 is U+00E9. A length of 1 is a continuation byte with no start.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
    // The offending byte stays in `text`, so a valid character after a cut-off sequence is still
    // read.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
  }
  return code;
}

class Parser {
 public:
  RichText result;

  void Add(char32_t code) {
    // Dropping '\r' makes a Windows line end a single break.
    if (code != '\r') result.characters.push_back({code, open.back().style});
  }

  /// False when `tag` is none that is known.
  bool Apply(std::string_view tag) {
    if (tag == "br") {
      Add('\n');
      return true;
    }
    if (tag.starts_with('/')) {
      // Only the innermost tag can be closed, and the base entry never. In `<u><size=50%>a</u>`
      // the `</u>` becomes text.
      if (open.size() == 1 || open.back().name != tag.substr(1)) return false;
      open.pop_back();
      return true;
    }
    const std::string_view name = tag.substr(0, tag.find('='));
    // Without a '=' the name is the whole tag, and the limit keeps `substr` within range, which
    // gives an empty value.
    std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
      value = value.substr(1, value.size() - 2);
    // Starts from a copy of the enclosing style, so nested tags add up, and a refused tag leaves
    // nothing behind.
    RichText::Style style = open.back().style;
    if (!Restyle(style, name, value)) return false;
    open.push_back({name, style});
    return true;
  }

 private:
  struct OpenTag {
    std::string_view name;
    RichText::Style style;
  };

  bool Restyle(RichText::Style& style, std::string_view name, std::string_view value) {
    if (name == "u") return style.underline = true;
    if (name == "color") return (style.color = Color::Parse(value)).has_value();
    if (name == "size" && value.ends_with('%')) {
      int percent = 0;
      // Stops at the '%', so "70%" gives a scale of 0.7. It replaces an outer size rather than
      // multiplying it. A value without a leading number leaves 0, which refuses the tag.
      std::from_chars(value.begin(), value.end(), percent);
      style.scale = float(percent) / 100;
      return percent > 0;
    }
    if (name != "link") return false;
    style.link = int(result.links.size());
    result.links.emplace_back(value);
    return true;
  }

  // One entry without a name, the plain style, so `open.back()` is always valid.
  std::vector<OpenTag> open{1};
};

} // namespace

RichText RichText::Parse(std::string_view text, bool withTags) {
  Parser parser;
  while (!text.empty()) {
    const size_t end = withTags && text.front() == '<' ? text.find('>') : text.npos;
    if (end != text.npos && parser.Apply(text.substr(1, end - 1))) {
      text.remove_prefix(end + 1);
    } else {
      parser.Add(TakeCharacter(text));
    }
  }
  return std::move(parser.result);
}

} // namespace Engine
