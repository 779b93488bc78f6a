/*
 * Turns a dictionary of untyped values into one of texts, trying a fixed list of types on each
 * value.
 */
#include "core/util/dictionary_extensions.h"

#include <fmt/format.h>

namespace Ferrowin::DictionaryExtensions {
namespace {

// Tries T, then recurses on the remaining types. The match is by exact type, so an unsigned
// integer or an empty value falls through to the throw.
template <class T, class... Others>
std::string TextOf(const std::any& value) {
  if (const T* held = std::any_cast<T>(&value)) return fmt::to_string(*held);
  if constexpr (sizeof...(Others) > 0) return TextOf<Others...>(value);
  throw std::invalid_argument("The value has no text form");
}

} // namespace

std::map<std::string, std::string> ToStringValuedDictionary(
    const std::map<std::string, std::any>& dictionary) {
  std::map<std::string, std::string> texts;
  for (const auto& [key, value] : dictionary) {
    texts[key] = TextOf<std::string, const char*, bool, int, int64_t, float, double>(value);
  }
  return texts;
}

} // namespace Ferrowin::DictionaryExtensions
