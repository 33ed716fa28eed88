// Reading UTF-8 one character at a time, for checks that look at whole characters, and a
// whole-text check that passes over ASCII in blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace detail {

// The characters from `i` on, while they are not ASCII: the position of the next ASCII
// byte (or the end), or npos at the first sequence that is not valid.
constexpr std::size_t skip_non_ascii(std::string_view s, std::size_t i) noexcept {
  while (i < s.size() && static_cast<unsigned char>(s[i]) >= 0x80) {
    const std::size_t n = decode_utf8(s, i).length;
    if (n == 0) return std::string_view::npos;
    i += n;
  }
  return i;
}

// The offset of the first byte of the 16 at `p` that is not ASCII, or 16 when all are.
inline unsigned first_non_ascii_of_16(const char* p) noexcept {
#if defined(__SSE2__)
  const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))));
  return mask == 0 ? 16u : static_cast<unsigned>(__builtin_ctz(mask));
#else
  for (unsigned k = 0; k < 16; ++k)
    if (static_cast<unsigned char>(p[k]) >= 0x80) return k;
  return 16;
#endif
}

// Whether the 64 bytes at `p` are all ASCII: four 16-byte loads or'ed, one test.
inline bool all_ascii_64(const char* p) noexcept {
#if defined(__SSE2__)
  const auto load = [p](int k) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k)); };
  const __m128i any = _mm_or_si128(_mm_or_si128(load(0), load(1)), _mm_or_si128(load(2), load(3)));
  return _mm_movemask_epi8(any) == 0;
#else
  std::uint64_t any = 0;
  for (int k = 0; k < 8; ++k) {
    std::uint64_t word;
    __builtin_memcpy(&word, p + 8 * k, 8);
    any |= word;
  }
  return (any & 0x8080808080808080ull) == 0;
#endif
}

}  // namespace detail

// Whether all of `s` is well-formed UTF-8, by the rules of `decode_utf8`. ASCII runs are
// passed over 64 and 16 bytes at a time; only the characters outside ASCII are decoded.
constexpr bool is_valid_utf8(std::string_view s) noexcept {
  if (std::is_constant_evaluated()) {
    for (std::size_t i = 0; i < s.size();) {
      i = detail::skip_non_ascii(s, i);
      if (i == std::string_view::npos) return false;
      if (i < s.size()) ++i;
    }
    return true;
  }
  const char* const data = s.data();
  const std::size_t n = s.size();
  std::size_t i = 0;
  while (i < n) {
    while (n - i >= 64 && detail::all_ascii_64(data + i)) i += 64;
    if (n - i >= 16) {
      const unsigned ascii = detail::first_non_ascii_of_16(data + i);
      i += ascii;
      if (ascii == 16) continue;
    } else {
      while (i < n && static_cast<unsigned char>(data[i]) < 0x80) ++i;
      if (i == n) break;
    }
    i = detail::skip_non_ascii(s, i);
    if (i == std::string_view::npos) return false;
  }
  return true;
}

}  // namespace qovi_core::shared
