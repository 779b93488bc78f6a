#pragma once

#include <string>
#include <string_view>

namespace Ferrowin::StringUtils {

/// The SHA-256 digest of the text, as 64 lower-case hexadecimal digits.
std::string sha256_hash(std::string_view value);

/// The text with its ASCII letters in lower case.
std::string ToLower(std::string_view text);
/// The text with its ASCII letters in upper case.
std::string ToUpper(std::string_view text);

/// As logs and analytics ids spell it.
inline const char* BoolText(bool value) { return value ? "True" : "False"; }

} // namespace Ferrowin::StringUtils
