#pragma once

#include <cstdint>

namespace dravo::shared {

// The 6-bit value of one Base64 character, standard ("+", "/") or URL-safe
// ("-", "_") alphabet. Throws std::runtime_error for any other byte, the fill
// characters "=" and "." included; callers skip those first.
std::uint8_t decodeBase64Char(char character);

} // namespace dravo::shared
