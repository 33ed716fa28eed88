// Reading UTF-8 one character at a time, for checks that look at whole characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qovi_core::shared {

// The character starting at `s[i]` and the number of bytes it takes; length 0 when
// the bytes there are not a valid UTF-8 sequence (overlong forms, surrogates and
// values past U+10FFFF included). `i` must be below `s.size()`.
struct Utf8Char {
  char32_t code_point;
  std::size_t length;
};

constexpr Utf8Char decode_utf8(std::string_view s, std::size_t i) noexcept {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  if (b0 < 0x80) return {b0, 1};
  std::size_t n;
  char32_t min;
  char32_t cp;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2, min = 0x80, cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3, min = 0x800, cp = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4, min = 0x10000, cp = b0 & 0x07;
  } else {
    return {0, 0};
  }
  if (s.size() - i < n) return {0, 0};
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return {0, 0};
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0, 0};
  return {cp, n};
}

// Whether all of `s` is well-formed UTF-8, by the rules of `decode_utf8`.
constexpr bool is_valid_utf8(std::string_view s) noexcept {
  for (std::size_t i = 0; i < s.size();) {
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t n = decode_utf8(s, i).length;
    if (n == 0) return false;
    i += n;
  }
  return true;
}

}  // namespace qovi_core::shared
