/*
 * Reads typed values out of `std::any`, giving nothing on a mismatch.
 */
#include "core/util/object_extensions.h"

#include <cstdint>

namespace Ferrowin::ObjectExtensions {
namespace {

// Accepts T itself or one further type, which is converted. No other conversion is tried: an int
// read as a float gives nothing, as does an empty value.
template <class T, class AlsoFrom = T>
std::optional<T> Read(const std::any& data) {
  if (const T* value = std::any_cast<T>(&data)) return *value;
  if (const AlsoFrom* value = std::any_cast<AlsoFrom>(&data)) return static_cast<T>(*value);
  return std::nullopt;
}

} // namespace

std::optional<int> TryGetIntValue(const std::any& data) { return Read<int, int64_t>(data); }

std::optional<float> TryGetFloatValue(const std::any& data) { return Read<float, double>(data); }

std::optional<std::string> TryGetStringValue(const std::any& data) {
  return Read<std::string, const char*>(data);
}

std::optional<bool> TryGetBooleanValue(const std::any& data) { return Read<bool>(data); }

} // namespace Ferrowin::ObjectExtensions
