#pragma once

#include <any>
#include <optional>
#include <string>

/// Typed reads of an untyped value, by its exact type.
namespace Ferrowin::ObjectExtensions {

/// A 64-bit integer gives its low 32 bits.
std::optional<int> TryGetIntValue(const std::any& data);
std::optional<float> TryGetFloatValue(const std::any& data);
std::optional<std::string> TryGetStringValue(const std::any& data);
std::optional<bool> TryGetBooleanValue(const std::any& data);

} // namespace Ferrowin::ObjectExtensions
