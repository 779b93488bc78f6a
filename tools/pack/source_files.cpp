/*
 * Parses YAML into values that remember where they were written. Each value's origin packs a file
 * number and a line into 32 bits, and `Describe` unpacks them to put the place before an error's
 * message. The file number is an index into `files`, so entries must keep their positions as long
 * as values or errors refer to them.
 */
#include "pack/source_files.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <charconv>

namespace Pack {
namespace {

using Engine::ContentError;
using Engine::Value;

// An origin is the file's number above the line's.
constexpr int kLineBits = 16;

// The whole text must be a number, so "12px" is none. Asking for a digit keeps out words such as
// "inf" and "nan", which `from_chars` takes for floating-point numbers.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  const bool hasDigit = text.find_first_of("0123456789") != text.npos;
  return hasDigit && error == std::errc() && end == text.data() + text.size() ? std::optional(number)
                                                                              : std::nullopt;
}

Value ParseScalar(const YAML::Node& node) {
  const std::string& text = node.Scalar();
  // yaml-cpp tags quoted scalars this way, so a quoted "12" or "true" stays text.
  if (node.Tag() == "!") return text; // quoted
  if (text == "true" || text == "false") return text == "true";
  // Whole numbers are tried first, so 3 stays an integer and 3.5 fails here and becomes a double.
  if (const auto whole = ParseNumber<int64_t>(text)) return *whole;
  if (const auto number = ParseNumber<double>(text)) return *number;
  return text;
}

} // namespace

class SourceFiles::Converter {
 public:
  explicit Converter(size_t file) : file(uint32_t(file)) {}

  Value At(const YAML::Mark& mark, Value value = {}) const {
    value.origin = file << kLineBits | uint32_t(mark.line + 1);
    return value;
  }

  Value Convert(const YAML::Node& node) const {
    if (node.IsScalar()) return At(node.Mark(), ParseScalar(node));
    if (node.IsMap()) return At(node.Mark(), ConvertMap(node));
    // A key with nothing after it becomes an empty value that still knows its line.
    if (!node.IsSequence()) return At(node.Mark());
    Value::List items;
    for (const YAML::Node& item : node) items.push_back(Convert(item));
    return At(node.Mark(), std::move(items));
  }

 private:
  Value ConvertMap(const YAML::Node& node) const {
    Value map = Value::Map();
    for (const auto& member : node) {
      const std::string& key = member.first.Scalar();
      // Checked here because `Set` would let the second value replace the first.
      if (map.Find(key)) throw ContentError(key + ": stands twice", At(member.first.Mark()));
      // The value takes the line of its key in place of its own, so an error in a block that
      // begins further down points at the key.
      map.Set(key, At(member.first.Mark(), Convert(member.second)));
    }
    return map;
  }

  uint32_t file;
};

Value SourceFiles::Parse(const std::string& text, const std::string& fileName) {
  // The size before the name is added is the new file's index. The name goes in before parsing, so
  // that a syntax error can be described too.
  const Converter converter(files.size());
  files.push_back(fileName);
  try {
    return converter.Convert(YAML::Load(text));
  } catch (const YAML::Exception& error) {
    throw ContentError(error.msg, converter.At(error.mark));
  }
}

std::string SourceFiles::Describe(const ContentError& error, const Value& fallback) const {
  // An origin of 0 means that the error knows no place, and the fallback's is used.
  const uint32_t origin = error.origin ? error.origin : fallback.origin;
  return fmt::format("{}:{}: {}", files[origin >> kLineBits], origin & ((1 << kLineBits) - 1), error.what());
}

} // namespace Pack
