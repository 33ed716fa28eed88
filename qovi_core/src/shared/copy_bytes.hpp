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

}  // namespace qovi_core::shared
