// Plain decimal integers read eight bytes at a time: where the digits at the start of a
// word end, and their value.
#pragma once

#include <bit>
#include <cstdint>

namespace qovi_demo::json_types::detail {

// The word's bytes in text order (first byte lowest) with the high bit of each byte that
// is not an ASCII digit set, the rest clear. Each byte is judged on its own up to the first
// one that is not a digit; the flags after that one may be wrong and are not used.
[[gnu::always_inline]] constexpr std::uint64_t non_digit_bytes(std::uint64_t w) noexcept {
  static_assert(std::endian::native == std::endian::little);
  constexpr std::uint64_t kHigh = 0xf0f0f0f0f0f0f0f0ull;
  constexpr std::uint64_t kThrees = 0x3030303030303030ull;
  // A digit is 0x30-0x39: high nibble 3, and still 3 after adding 6 to the low nibble.
  const std::uint64_t other = ((w & kHigh) ^ kThrees) | (((w + 0x0606060606060606ull) & kHigh) ^ kThrees);
  // Bytes that are not zero get their high bit set.
  constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7full;
  return (((other & kLow7) + kLow7) | other) & 0x8080808080808080ull;
}

// Value of the first `n` bytes of the word (1 to 7, all digits).
[[gnu::always_inline]] constexpr std::uint64_t digits_value(std::uint64_t w, unsigned n) noexcept {
  // The digits moved to the top of the word: the bytes below read as leading zeros.
  std::uint64_t d = (w - 0x3030303030303030ull) << (8 * (8 - n));
  d = (d * 10 + (d >> 8)) & 0x00ff00ff00ff00ffull;
  d = (d * 100 + (d >> 16)) & 0x0000ffff0000ffffull;
  return (d * 10000 + (d >> 32)) & 0xffffffffull;
}

}  // namespace qovi_demo::json_types::detail
