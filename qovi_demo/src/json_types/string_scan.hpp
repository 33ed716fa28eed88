// Finding where a run of plain string content ends, shared by the reader's inline fast
// paths and its general string scanning.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qovi_demo::json_types::detail {

// Copies the 16 bytes at src to dst and returns their mask: bit i set when byte i ends a
// plain run of string content (see find_string_special).
[[gnu::always_inline]] inline unsigned copy16_special_mask(char* dst, const char* src) noexcept {
#if defined(__SSE2__)
  // As signed bytes, controls and bytes of multi-byte sequences are exactly those below 0x20.
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), v);
  const __m128i hit =
      _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))),
                   _mm_cmplt_epi8(v, _mm_set1_epi8(0x20)));
  return static_cast<unsigned>(_mm_movemask_epi8(hit));
#else
  std::memcpy(dst, src, 16);
  unsigned mask = 0;
  for (int i = 0; i < 16; ++i) {
    const unsigned char c = static_cast<unsigned char>(src[i]);
    if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) mask |= 1u << i;
  }
  return mask;
#endif
}

// True when the first n bytes (n <= 16) of the 16 at a equal those at b.
[[gnu::always_inline]] inline bool equal_prefix16(const char* a, const char* b, unsigned n) noexcept {
  const unsigned want = (1u << n) - 1;
#if defined(__SSE2__)
  const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
  const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
  return (static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y))) & want) == want;
#else
  return std::memcmp(a, b, n) == 0;
#endif
}

// True when the bytes at a selected by `want` (bit i: byte i, 32 bytes at most) equal
// those at b. Reads 16 bytes at a, or 32 when `want` reaches past the first 16.
[[gnu::always_inline]] inline bool equal_masked32(const char* a, const char* b, std::uint32_t want) noexcept {
#if defined(__SSE2__)
  const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
  const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
  std::uint32_t same = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y)));
  if (want > 0xffffu) {
    const __m128i x2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 16));
    const __m128i y2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 16));
    same |= static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(x2, y2))) << 16;
  }
  return (same & want) == want;
#else
  for (int i = 0; i < 32; ++i)
    if (((want >> i) & 1u) != 0 && a[i] != b[i]) return false;
  return true;
#endif
}

// First byte in [p, end) that ends a plain run of string content: a quote, a backslash,
// a control character or a byte of a multi-byte UTF-8 sequence.
[[gnu::always_inline]] inline const char* find_string_special(const char* p, const char* end) noexcept {
#if defined(__SSE2__)
  // As signed bytes, controls and bytes of multi-byte sequences are exactly those below 0x20.
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  const __m128i space = _mm_set1_epi8(0x20);
  while (end - p >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hit =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)), _mm_cmplt_epi8(v, space));
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
    if (mask != 0) return p + std::countr_zero(mask);
    p += 16;
  }
#else
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    while (end - p >= 8) {
      std::uint64_t v;
      std::memcpy(&v, p, 8);
      const std::uint64_t q = v ^ (ones * '"');
      const std::uint64_t b = v ^ (ones * '\\');
      // Lowest flagged byte is exact for each term: bytes equal to '"' or '\\', below
      // 0x20, or with the high bit set.
      const std::uint64_t m = (((q - ones) & ~q) | ((b - ones) & ~b) | (v - ones * 0x20) | v) & highs;
      if (m != 0) return p + (std::countr_zero(m) >> 3);
      p += 8;
    }
  }
#endif
  while (p != end) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) return p;
    ++p;
  }
  return p;
}

// The first four bytes of `s` as a little-endian word, as they stand in memory.
constexpr std::uint32_t le32(const char* s) noexcept {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(s[0])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[3])) << 24;
}

// Copies n bytes (n > 0) without a library call for the short texts that most are: two
// overlapping loads and stores of the widest word that fits.
[[gnu::always_inline]] inline void copy_short(char* dst, const char* src, std::size_t n) noexcept {
  if (n >= 8 && n <= 16) {
    std::uint64_t a, b;
    std::memcpy(&a, src, 8);
    std::memcpy(&b, src + n - 8, 8);
    std::memcpy(dst, &a, 8);
    std::memcpy(dst + n - 8, &b, 8);
  } else if (n >= 4 && n < 8) {
    std::uint32_t a, b;
    std::memcpy(&a, src, 4);
    std::memcpy(&b, src + n - 4, 4);
    std::memcpy(dst, &a, 4);
    std::memcpy(dst + n - 4, &b, 4);
  } else if (n < 4) {
    dst[0] = src[0];
    dst[n / 2] = src[n / 2];
    dst[n - 1] = src[n - 1];
  } else {
    std::memcpy(dst, src, n);
  }
}

}  // namespace qovi_demo::json_types::detail
