// The vector code of the escapers, compiled once.
#include "qovi_core/src/shared/escape.hpp"

#include <immintrin.h>

#include <cstdint>
#include <cstring>

namespace qovi_core::shared {

namespace detail {

// 0xFF in each byte of the 16 at `p` that may need escaping. Bit tricks halve the
// compares: (v | 2) == '>' matches '<' and '>', (v | 4) == '&' matches '&' and '"'.
template <bool Attr>
inline __m128i special_bytes16(const char* p) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i brackets = _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(2)), _mm_set1_epi8('>'));
  const __m128i amp = Attr ? _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(4)), _mm_set1_epi8('&'))
                           : _mm_cmpeq_epi8(v, _mm_set1_epi8('&'));
  __m128i m = _mm_or_si128(_mm_or_si128(brackets, amp),
                           _mm_or_si128(_mm_cmpeq_epi8(v, _mm_setzero_si128()),
                                        _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(0xC2)))));
  if constexpr (Attr) m = _mm_or_si128(m, _mm_cmpeq_epi8(v, _mm_set1_epi8('\'')));
  return m;
}

// One bit per byte of the 16 at `p` that may need escaping.
template <bool Attr>
inline int special_mask16(const char* p) {
  return _mm_movemask_epi8(special_bytes16<Attr>(p));
}

// First byte in [p, end) that may need escaping, or end.
template <bool Attr>
const char* find_special(const char* p, const char* end) noexcept {
  while (end - p >= 32) {
    int lo = special_mask16<Attr>(p);
    int hi = special_mask16<Attr>(p + 16);
    if (lo | hi) {
      unsigned mask = static_cast<unsigned>(lo) | (static_cast<unsigned>(hi) << 16);
      return p + __builtin_ctz(mask);
    }
    p += 32;
  }
  if (end - p >= 16) {
    if (int m = special_mask16<Attr>(p)) return p + __builtin_ctz(static_cast<unsigned>(m));
    p += 16;
  }
  while (p < end && !kSpecial<Attr>[static_cast<unsigned char>(*p)]) ++p;
  return p;
}

// Copies a run of at most 128 bytes in 16-byte pieces; the last piece may read and write
// up to 15 bytes past the run (the window loop keeps both inside their bounds).
inline void copy_run(char* out, const char* src, std::size_t len) {
  std::memcpy(out, src, 16);
  for (std::size_t k = 16; k < len; k += 16) std::memcpy(out + k, src + k, 16);
}

// The window loop, compiled once per instruction set (see escape_windows.inc).
namespace sse2 {
// Bit i set when byte i of the 64 at `p` may need escaping.
template <bool Attr>
inline std::uint64_t special_mask64(const char* p) {
  const __m128i s0 = special_bytes16<Attr>(p), s1 = special_bytes16<Attr>(p + 16);
  const __m128i s2 = special_bytes16<Attr>(p + 32), s3 = special_bytes16<Attr>(p + 48);
  if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(s0, s1), _mm_or_si128(s2, s3))) == 0) [[likely]] return 0;
  return std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(s0))} |
         std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(s1))} << 16 |
         std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(s2))} << 32 |
         std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(s3))} << 48;
}
#include "qovi_core/src/shared/escape_windows.inc"
}  // namespace sse2

template <bool Attr>
char* escape_direct_sse2(const char* p, const char* stop, const char* limit, char* out) noexcept {
  return sse2::escape_windows<Attr>(p, stop, limit, out);
}

#pragma GCC push_options
#pragma GCC target("avx2")
namespace avx2 {
template <bool Attr>
inline __m256i special_bytes32(const char* p) {
  const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i brackets = _mm256_cmpeq_epi8(_mm256_or_si256(v, _mm256_set1_epi8(2)), _mm256_set1_epi8('>'));
  const __m256i amp = Attr ? _mm256_cmpeq_epi8(_mm256_or_si256(v, _mm256_set1_epi8(4)), _mm256_set1_epi8('&'))
                           : _mm256_cmpeq_epi8(v, _mm256_set1_epi8('&'));
  __m256i m = _mm256_or_si256(_mm256_or_si256(brackets, amp),
                              _mm256_or_si256(_mm256_cmpeq_epi8(v, _mm256_setzero_si256()),
                                              _mm256_cmpeq_epi8(v, _mm256_set1_epi8(static_cast<char>(0xC2)))));
  if constexpr (Attr) m = _mm256_or_si256(m, _mm256_cmpeq_epi8(v, _mm256_set1_epi8('\'')));
  return m;
}
template <bool Attr>
inline std::uint64_t special_mask64(const char* p) {
  const __m256i lo = special_bytes32<Attr>(p), hi = special_bytes32<Attr>(p + 32);
  if (_mm256_testz_si256(_mm256_or_si256(lo, hi), _mm256_set1_epi8(-1))) [[likely]] return 0;
  return std::uint64_t{static_cast<unsigned>(_mm256_movemask_epi8(lo))} |
         std::uint64_t{static_cast<unsigned>(_mm256_movemask_epi8(hi))} << 32;
}
#include "qovi_core/src/shared/escape_windows.inc"
}  // namespace avx2

// Compiled for AVX2 too, so that the window loop is inlined into it.
template <bool Attr>
char* escape_direct_avx2(const char* p, const char* stop, const char* limit, char* out) noexcept {
  return avx2::escape_windows<Attr>(p, stop, limit, out);
}
template char* escape_direct_avx2<false>(const char*, const char*, const char*, char*) noexcept;
template char* escape_direct_avx2<true>(const char*, const char*, const char*, char*) noexcept;
#pragma GCC pop_options

template const char* find_special<false>(const char*, const char*) noexcept;
template const char* find_special<true>(const char*, const char*) noexcept;
template char* escape_direct_sse2<false>(const char*, const char*, const char*, char*) noexcept;
template char* escape_direct_sse2<true>(const char*, const char*, const char*, char*) noexcept;

}  // namespace detail

}  // namespace qovi_core::shared
