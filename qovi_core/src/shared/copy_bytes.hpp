// The copy behind every writer append.
#pragma once

#include <cstddef>
#include <cstring>

namespace qovi_core::shared {

// Fixed copies up to this size stay inline, as a few vector moves.
inline constexpr std::size_t kInlineCopyMax = 256;

// Copies `n` bytes. Fixed sizes up to `kInlineCopyMax` stay inline; every other copy goes
// to the library's memcpy. The compiler would otherwise expand a large fixed size, or a
// size it can bound (one of two chunks picked at run time), inline into `rep movsq`,
// whose start-up cost is far above that of memcpy's vector code for a few hundred bytes.
[[gnu::always_inline]] inline void copy_bytes(char* dst, const char* src, std::size_t n) noexcept {
  if (!__builtin_constant_p(n) || n > kInlineCopyMax) asm("" : "+r"(n));  // hides the size from the compiler
  std::memcpy(dst, src, n);
}

// Copies `n` bytes (at most `kShortCopyMax`), whatever `n` is, in a few overlapping
// moves of 16, 8, 4 or 1 bytes, reading and writing nothing past them: a value whose
// length is known only at run time, without a call.
inline constexpr std::size_t kShortCopyMax = 64;
[[gnu::always_inline]] inline void copy_short(char* dst, const char* src, std::size_t n) noexcept {
  if (n >= 16) {
    if (n > 32) {
      std::memcpy(dst + 16, src + 16, 16);
      std::memcpy(dst + n - 32, src + n - 32, 16);
    }
    std::memcpy(dst, src, 16);
    std::memcpy(dst + n - 16, src + n - 16, 16);
  } else if (n >= 8) {
    std::memcpy(dst, src, 8);
    std::memcpy(dst + n - 8, src + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(dst, src, 4);
    std::memcpy(dst + n - 4, src + n - 4, 4);
  } else if (n > 0) {
    dst[0] = src[0];
    dst[n / 2] = src[n / 2];
    dst[n - 1] = src[n - 1];
  }
}

}  // namespace qovi_core::shared
