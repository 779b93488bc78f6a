/*
 * Hashes text and changes the case of its ASCII letters, both without altering the input.
 */
#include "core/util/string_utils.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace Ferrowin::StringUtils {
namespace {

// Shifts the 26 letters from `fromA` on to the same place after `toA`: 'C' is 2 past 'A' and
// becomes 'c', 2 past 'a'. Other bytes stay, so UTF-8 text survives.
std::string SwapLetters(std::string_view text, char fromA, char toA) {
  std::string result(text);
  for (char& c : result) {
    if (c >= fromA && c < fromA + 26) c = static_cast<char>(c - fromA + toA);
  }
  return result;
}

} // namespace

std::string sha256_hash(std::string_view value) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(value.data()), value.size(), digest.data());
  // The format applies to each joined byte, and the zero padding keeps two digits for small ones:
  // 10 gives "0a".
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string ToLower(std::string_view text) { return SwapLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return SwapLetters(text, 'a', 'A'); }

} // namespace Ferrowin::StringUtils
