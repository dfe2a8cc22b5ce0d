#pragma once

namespace shared {

// Whether this build is checked by AddressSanitizer (GCC's or clang's). Code
// that keeps the memory of ended objects for reuse keeps none then, so that a
// use after the end is still reported.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool AddressSanitizerActive = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool AddressSanitizerActive = true;
#else
inline constexpr bool AddressSanitizerActive = false;
#endif
#else
inline constexpr bool AddressSanitizerActive = false;
#endif

} // namespace shared
