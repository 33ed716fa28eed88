/*
 * Copies a block from its end towards its start, for placements where a forward copy would stall
 * on its own recent stores. The entry point picks a kernel by processor, and both kernels count
 * down `left`, the leading bytes still to copy, so everything from `dst + left` upwards is
 * finished.
 */
#include "qovi_core/src/shared/copy_bytes.hpp"

#include <immintrin.h>

#include "qovi_core/src/shared/escape.hpp"

namespace qovi_core::shared {

namespace detail {

// Both kernels first copy the destination's unaligned end (one unaligned move), then whole
// groups of 128 bytes downwards with aligned stores, then what is left at the start with
// memcpy: fewer than 128 bytes, below every store already issued.

__attribute__((target("avx2"))) void lines_backward_avx2(char* dst, const char* src, std::size_t n) noexcept {
  std::size_t left = n;
  // Needs `n` of at least 32, since the move reaches back 32 bytes from the end. Only `past` bytes
  // are counted as done, which makes `dst + left` a multiple of 32. With `n` = 200 and `past` = 8,
  // `left` becomes 192, one group leaves 64, and memcpy takes those.
  if (const std::size_t past = reinterpret_cast<std::uintptr_t>(dst + n) % 32) {
    const __m256i end = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + n - 32));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + n - 32), end);
    left -= past;
  }
  // Steps of 128 keep `dst + left` aligned; the aligned stores would fault otherwise.
  while (left >= 128) {
    left -= 128;
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + left));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + left + 32));
    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + left + 64));
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + left + 96));
    _mm256_store_si256(reinterpret_cast<__m256i*>(dst + left), a);
    _mm256_store_si256(reinterpret_cast<__m256i*>(dst + left + 32), b);
    _mm256_store_si256(reinterpret_cast<__m256i*>(dst + left + 64), c);
    _mm256_store_si256(reinterpret_cast<__m256i*>(dst + left + 96), d);
  }
  std::memcpy(dst, src, left);
}

void lines_backward_sse2(char* dst, const char* src, std::size_t n) noexcept {
  std::size_t left = n;
  // Alignment to 16 is enough for these stores.
  if (const std::size_t past = reinterpret_cast<std::uintptr_t>(dst + n) % 16) {
    const __m128i end = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + n - 16));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + n - 16), end);
    left -= past;
  }
  while (left >= 128) {
    left -= 128;
    __m128i v[8];
    for (int i = 0; i < 8; ++i) v[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + left + 16 * i));
    for (int i = 0; i < 8; ++i) _mm_store_si128(reinterpret_cast<__m128i*>(dst + left + 16 * i), v[i]);
  }
  std::memcpy(dst, src, left);
}

}  // namespace detail

void copy_lines_backward(char* dst, const char* src, std::size_t n) noexcept {
  // Checked at run time because AVX2 instructions fault on a processor without them.
  if (detail::cpu_has_avx2())
    detail::lines_backward_avx2(dst, src, n);
  else
    detail::lines_backward_sse2(dst, src, n);
}

}  // namespace qovi_core::shared
