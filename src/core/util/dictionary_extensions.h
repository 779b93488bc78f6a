#pragma once

#include <any>
#include <string>

#include "core/util/read_only_dictionary.h"

namespace Ferrowin::DictionaryExtensions {

/// Each value as text. Throws `std::invalid_argument` for one that is not a number, a flag or text.
std::map<std::string, std::string> ToStringValuedDictionary(
    const std::map<std::string, std::any>& dictionary);

/// A copy that can be changed.
template <class TValue>
std::map<std::string, TValue> ToDictionary(
    const ReadOnlyDictionary<std::string, TValue>& readonlyDictionary) {
  return {readonlyDictionary.begin(), readonlyDictionary.end()};
}

} // namespace Ferrowin::DictionaryExtensions
