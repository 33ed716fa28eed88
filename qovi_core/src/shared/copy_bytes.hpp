// The copy behind every writer append.
#pragma once

#include <cstddef>
#include <cstdint>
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

// Loads and stores are matched by their offsets within a 4 KiB page before their whole
// addresses: a load that shares its offset with a store still in flight waits for it
// ("4K aliasing"). A forward copy whose destination lies 1 to 63 bytes past its source,
// modulo 4 KiB, loads every line just after it stored to that offset, and on AMD
// processors the library's memcpy then runs many times slower than between other
// placements; two heap buffers land there by chance.
inline constexpr std::uintptr_t kPageBytes = 4096;
inline constexpr std::uintptr_t kAliasReach = 64;

// True when `dst` lies 1 to 63 bytes past `src` modulo 4 KiB.
inline bool in_alias_band(const void* dst, const void* src) noexcept {
  const std::uintptr_t distance =
      (reinterpret_cast<std::uintptr_t>(dst) - reinterpret_cast<std::uintptr_t>(src)) % kPageBytes;
  return distance != 0 && distance < kAliasReach;
}

// Copies `n` bytes (at least 64) between buffers that do not overlap, from the end to the
// start, each group of lines loaded whole before it is stored: every load follows stores
// only to higher addresses of the destination. (copy_bytes.cpp)
void copy_lines_backward(char* dst, const char* src, std::size_t n) noexcept;
namespace detail {
// Its kernel for each instruction set (AVX2 only where the processor has it).
void lines_backward_avx2(char* dst, const char* src, std::size_t n) noexcept;
void lines_backward_sse2(char* dst, const char* src, std::size_t n) noexcept;
}  // namespace detail

// Copies `n` bytes between buffers that do not overlap, and never as a forward copy in
// the alias band: the whole-page copies (a page joined from its writer's blocks, copied
// into a caller's buffer, or kept for a slow reader) go through it. In the band it copies
// backwards, where the stores in flight lie 4 KiB less 1 to 63 bytes away in page offset
// from the loads that follow them; elsewhere it is memcpy.
inline void copy_without_aliasing(char* dst, const char* src, std::size_t n) noexcept {
  if (n >= kAliasReach && in_alias_band(dst, src))
    copy_lines_backward(dst, src, n);
  else
    std::memcpy(dst, src, n);
}

}  // namespace qovi_core::shared
