// The vector code of the escapers, compiled once. The SSE2 code is the baseline every
// x86-64 has; the AVX2 and AVX-512 functions carry their own target attributes, so that
// this file compiles without -mavx2 under GCC and clang alike and no AVX instruction
// reaches the SSE2 path (the kernel is chosen at run time, see `escape_html_direct`).
#include "qovi_core/src/shared/escape.hpp"

#include <immintrin.h>

#include <cstdint>
#include <cstring>

namespace qovi_core::shared {

namespace detail {

template <bool Attr>
inline __m128i special_bytes16(const char* p) {
  return special_bytes16<Attr>(load16(p));
}

// One bit per byte of the 16 at `p` that may need escaping.
template <bool Attr>
inline unsigned special_mask16(const char* p) {
  return static_cast<unsigned>(_mm_movemask_epi8(special_bytes16<Attr>(p)));
}

// First byte in [p, end) that may need escaping, or end.
template <bool Attr>
const char* find_special(const char* p, const char* end) noexcept {
  while (end - p >= 32) {
    const unsigned lo = special_mask16<Attr>(p);
    const unsigned hi = special_mask16<Attr>(p + 16);
    if (lo | hi) return p + __builtin_ctz(lo | (hi << 16));
    p += 32;
  }
  if (end - p >= 16) {
    if (const unsigned m = special_mask16<Attr>(p)) return p + __builtin_ctz(m);
    p += 16;
  }
  while (p < end && !kSpecial<Attr>[static_cast<unsigned char>(*p)]) ++p;
  return p;
}

inline void store8(char* p, __m128i v) { _mm_storel_epi64(reinterpret_cast<__m128i*>(p), v); }

// Each byte's replacement packed for one 8-byte load and store: its bytes from the lowest,
// and its length in the top byte (which the next bytes written overwrite).
template <bool Attr>
constexpr std::array<std::uint64_t, 256> make_packed_replacements() {
  std::array<std::uint64_t, 256> t{};
  for (int c = 0; c < 256; ++c) {
    const Replacement& r = kReplacements<Attr>[c];
    std::uint64_t v = std::uint64_t{r.len} << 56;
    for (unsigned i = 0; i < r.len; ++i) v |= std::uint64_t{static_cast<unsigned char>(r.bytes[i])} << (8 * i);
    t[c] = v;
  }
  return t;
}
template <bool Attr>
alignas(64) constexpr std::array<std::uint64_t, 256> kPackedReplacements = make_packed_replacements<Attr>();

// ---- Per instruction set: the window loop and the short-text kernel -----------------

template <bool Attr>
char* escape_short(const char* p, std::size_t n, char* out) noexcept {
  if (cpu_has_avx2()) return escape_short_avx2<Attr>(p, n, out);
  return escape_short_sse2<Attr>(p, n, out);
}

// ---- Long texts: the window loop, compiled once per instruction set ------------------

#define QOVI_ESCAPE_TARGET
namespace sse2 {
// Checks the 128 bytes at `p`: when none may need escaping, stores them at `out` from the
// registers they were checked in and returns true; otherwise sets bit i of `lo` (of `hi`)
// when byte i of the first (second) 64 may need escaping.
template <bool Attr>
inline bool copy_clean_window128(const char* p, char* out, std::uint64_t& lo, std::uint64_t& hi) {
  __m128i v[8], s[8];
  for (int i = 0; i < 8; ++i) v[i] = load16(p + 16 * i);
  for (int i = 0; i < 8; ++i) s[i] = special_bytes16<Attr>(v[i]);
  const __m128i any = _mm_or_si128(_mm_or_si128(_mm_or_si128(s[0], s[1]), _mm_or_si128(s[2], s[3])),
                                   _mm_or_si128(_mm_or_si128(s[4], s[5]), _mm_or_si128(s[6], s[7])));
  if (_mm_movemask_epi8(any) == 0) [[likely]] {
    for (int i = 0; i < 8; ++i) store16(out + 16 * i, v[i]);
    return true;
  }
  std::uint64_t m[2] = {0, 0};
  for (int i = 0; i < 8; ++i)
    m[i / 4] |= std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(s[i]))} << (16 * (i % 4));
  lo = m[0];
  hi = m[1];
  return false;
}

// Lanes of `v` that may need escaping are set (0xFF).
template <bool Attr>
inline __m128i special16(__m128i v) {
  return special_bytes16<Attr>(v);
}
inline bool none_set(__m128i s) { return _mm_movemask_epi8(s) == 0; }

// Runs between special bytes are copied in pieces of this many bytes.
inline constexpr std::size_t kRunPiece = 16;
inline void copy_piece(char* out, const char* src) { store16(out, load16(src)); }

// A text of 33 to 64 bytes in four overlapping vectors: stored when clean.
template <bool Attr>
inline bool store_if_clean_33_64(const char* p, std::size_t n, char* out) {
  const std::size_t third = n < 48 ? n - 16 : 32;
  const __m128i v0 = load16(p), v1 = load16(p + 16), v2 = load16(p + third), v3 = load16(p + n - 16);
  const __m128i s = _mm_or_si128(_mm_or_si128(special16<Attr>(v0), special16<Attr>(v1)),
                                 _mm_or_si128(special16<Attr>(v2), special16<Attr>(v3)));
  if (!none_set(s)) return false;
  store16(out, v0);
  store16(out + 16, v1);
  store16(out + third, v2);
  store16(out + n - 16, v3);
  return true;
}
#include "qovi_core/src/shared/escape_windows.inc"
#include "qovi_core/src/shared/escape_short.inc"
}  // namespace sse2

template <bool Attr>
char* escape_short_sse2(const char* p, std::size_t n, char* out) noexcept {
  return sse2::escape_short_kernel<Attr>(p, n, out);
}
#undef QOVI_ESCAPE_TARGET

template <bool Attr>
char* escape_direct_sse2(const char* p, const char* stop, const char* limit, char* out) noexcept {
  return sse2::escape_windows<Attr>(p, stop, limit, out);
}

#define QOVI_ESCAPE_TARGET __attribute__((target("avx2")))
namespace avx2 {
// The special bytes by their two nibbles: a byte may need escaping when the bits its low
// nibble selects and those its high nibble selects meet (high nibble 0, 2, 3 or C).
template <bool Attr>
QOVI_ESCAPE_TARGET inline __m128i special16(__m128i v) {
  // low nibble: 0 -> 00; 2 -> C2 (and 22); 6 -> 26; 7 -> 27; C -> 3C; E -> 3E
  const __m128i by_low = _mm_setr_epi8(1, 0, Attr ? 8 | 2 : 8, 0, 0, 0, 2, Attr ? 2 : 0, 0, 0, 0, 0, 4, 0, 4, 0);
  const __m128i by_high = _mm_setr_epi8(1, 0, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0);
  const __m128i nibble = _mm_set1_epi8(0x0F);
  const __m128i low = _mm_shuffle_epi8(by_low, _mm_and_si128(v, nibble));
  const __m128i high = _mm_shuffle_epi8(by_high, _mm_and_si128(_mm_srli_epi16(v, 4), nibble));
  return _mm_and_si128(low, high);
}
template <bool Attr>
QOVI_ESCAPE_TARGET inline __m256i special32(__m256i v) {
  const __m256i by_low = _mm256_setr_epi8(1, 0, Attr ? 8 | 2 : 8, 0, 0, 0, 2, Attr ? 2 : 0, 0, 0, 0, 0, 4, 0, 4, 0, 1,
                                          0, Attr ? 8 | 2 : 8, 0, 0, 0, 2, Attr ? 2 : 0, 0, 0, 0, 0, 4, 0, 4, 0);
  const __m256i by_high =
      _mm256_setr_epi8(1, 0, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 1, 0, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0);
  const __m256i nibble = _mm256_set1_epi8(0x0F);
  const __m256i low = _mm256_shuffle_epi8(by_low, _mm256_and_si256(v, nibble));
  const __m256i high = _mm256_shuffle_epi8(by_high, _mm256_and_si256(_mm256_srli_epi16(v, 4), nibble));
  return _mm256_and_si256(low, high);
}
QOVI_ESCAPE_TARGET inline bool none_set(__m128i s) { return _mm_testz_si128(s, s); }

QOVI_ESCAPE_TARGET inline __m256i load32(const char* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
QOVI_ESCAPE_TARGET inline void store32(char* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

// Runs between special bytes are copied in pieces of this many bytes.
inline constexpr std::size_t kRunPiece = 32;
QOVI_ESCAPE_TARGET inline void copy_piece(char* out, const char* src) { store32(out, load32(src)); }
// Bit i set when byte i of the 32 whose `special32` is `s` may need escaping.
QOVI_ESCAPE_TARGET inline std::uint64_t mask32(__m256i s) {
  return ~static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(s, _mm256_setzero_si256())));
}

// Checks the 128 bytes at `p`: when none may need escaping, stores them at `out` from the
// registers they were checked in and returns true; otherwise sets bit i of `lo` (of `hi`)
// when byte i of the first (second) 64 may need escaping.
template <bool Attr>
QOVI_ESCAPE_TARGET inline bool copy_clean_window128(const char* p, char* out, std::uint64_t& lo, std::uint64_t& hi) {
  const __m256i v0 = load32(p), v1 = load32(p + 32), v2 = load32(p + 64), v3 = load32(p + 96);
  const __m256i s0 = special32<Attr>(v0), s1 = special32<Attr>(v1);
  const __m256i s2 = special32<Attr>(v2), s3 = special32<Attr>(v3);
  const __m256i any = _mm256_or_si256(_mm256_or_si256(s0, s1), _mm256_or_si256(s2, s3));
  if (_mm256_testz_si256(any, any)) [[likely]] {
    store32(out, v0);
    store32(out + 32, v1);
    store32(out + 64, v2);
    store32(out + 96, v3);
    return true;
  }
  lo = mask32(s0) | mask32(s1) << 32;
  hi = mask32(s2) | mask32(s3) << 32;
  return false;
}

// A text of 33 to 64 bytes in two overlapping 32-byte vectors: stored when clean.
template <bool Attr>
QOVI_ESCAPE_TARGET inline bool store_if_clean_33_64(const char* p, std::size_t n, char* out) {
  const __m256i head = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i tail = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + n - 32));
  const __m256i s = _mm256_or_si256(special32<Attr>(head), special32<Attr>(tail));
  if (!_mm256_testz_si256(s, s)) return false;
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), head);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + n - 32), tail);
  return true;
}
#include "qovi_core/src/shared/escape_windows.inc"
#include "qovi_core/src/shared/escape_short.inc"
}  // namespace avx2

template <bool Attr>
QOVI_ESCAPE_TARGET char* escape_short_avx2(const char* p, std::size_t n, char* out) noexcept {
  return avx2::escape_short_kernel<Attr>(p, n, out);
}

// Compiled for AVX2 too, so that the window loop is inlined into it.
template <bool Attr>
QOVI_ESCAPE_TARGET char* escape_direct_avx2(const char* p, const char* stop, const char* limit, char* out) noexcept {
  return avx2::escape_windows<Attr>(p, stop, limit, out);
}
#undef QOVI_ESCAPE_TARGET

#include "qovi_core/src/shared/escape_avx512.inc"

template const char* find_special<false>(const char*, const char*) noexcept;
template const char* find_special<true>(const char*, const char*) noexcept;
template char* escape_short<false>(const char*, std::size_t, char*) noexcept;
template char* escape_short<true>(const char*, std::size_t, char*) noexcept;
template char* escape_short_sse2<false>(const char*, std::size_t, char*) noexcept;
template char* escape_short_sse2<true>(const char*, std::size_t, char*) noexcept;
template char* escape_short_avx2<false>(const char*, std::size_t, char*) noexcept;
template char* escape_short_avx2<true>(const char*, std::size_t, char*) noexcept;
template char* escape_direct_sse2<false>(const char*, const char*, const char*, char*) noexcept;
template char* escape_direct_sse2<true>(const char*, const char*, const char*, char*) noexcept;
template char* escape_direct_avx2<false>(const char*, const char*, const char*, char*) noexcept;
template char* escape_direct_avx2<true>(const char*, const char*, const char*, char*) noexcept;
template char* escape_direct_avx512<false>(const char*, const char*, const char*, char*) noexcept;
template char* escape_direct_avx512<true>(const char*, const char*, const char*, char*) noexcept;

}  // namespace detail

}  // namespace qovi_core::shared
