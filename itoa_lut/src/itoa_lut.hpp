// Decimal formatting of unsigned integers, two digits per table lookup.
//
// Both functions write the shortest decimal form at the start of `out` and return
// the number of bytes written; they touch no byte past that count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace itoa_lut {

inline constexpr std::size_t kMaxDigitsU32 = 10;
inline constexpr std::size_t kMaxDigitsU64 = 20;

namespace detail {

// The two ASCII digits of 00..99; the pair of n starts at byte 2n.
inline constexpr char kDigitPairs[201] =
    "00010203040506070809"
    "10111213141516171819"
    "20212223242526272829"
    "30313233343536373839"
    "40414243444546474849"
    "50515253545556575859"
    "60616263646566676869"
    "70717273747576777879"
    "80818283848586878889"
    "90919293949596979899";

inline void put_pair(char* out, std::uint32_t v) { std::memcpy(out, kDigitPairs + 2 * v, 2); }

// A value below 10000 without leading zeros.
inline std::size_t put_short_group(char* out, std::uint32_t v) {
  if (v < 10) {
    out[0] = static_cast<char>('0' + v);
    return 1;
  }
  if (v < 100) {
    put_pair(out, v);
    return 2;
  }
  if (v < 1000) {
    out[0] = static_cast<char>('0' + v / 100);
    put_pair(out + 1, v % 100);
    return 3;
  }
  put_pair(out, v / 100);
  put_pair(out + 2, v % 100);
  return 4;
}

// Exactly four digits, leading zeros kept.
inline void put_full4(char* out, std::uint32_t v) {
  put_pair(out, v / 100);
  put_pair(out + 2, v % 100);
}

// Exactly eight digits, leading zeros kept.
inline void put_full8(char* out, std::uint32_t v) {
  put_full4(out, v / 10000);
  put_full4(out + 4, v % 10000);
}

// A value below 10^8 without leading zeros.
inline std::size_t put_below_1e8(char* out, std::uint32_t v) {
  if (v < 10000) return put_short_group(out, v);
  std::size_t n = put_short_group(out, v / 10000);
  put_full4(out + n, v % 10000);
  return n + 4;
}

}  // namespace detail

// Needs room for 10 bytes at `out`.
inline std::size_t write_u32(std::uint32_t v, char* out) {
  if (v < 100000000) return detail::put_below_1e8(out, v);
  std::uint32_t high = v / 100000000;  // 1..42
  std::size_t n;
  if (high < 10) {
    out[0] = static_cast<char>('0' + high);
    n = 1;
  } else {
    detail::put_pair(out, high);
    n = 2;
  }
  detail::put_full8(out + n, v % 100000000);
  return n + 8;
}

// Needs room for 20 bytes at `out`.
inline std::size_t write_u64(std::uint64_t v, char* out) {
  constexpr std::uint64_t k1e8 = 100000000ULL;
  constexpr std::uint64_t k1e16 = 10000000000000000ULL;
  if (v < k1e8) return detail::put_below_1e8(out, static_cast<std::uint32_t>(v));
  if (v < k1e16) {
    std::size_t n = detail::put_below_1e8(out, static_cast<std::uint32_t>(v / k1e8));
    detail::put_full8(out + n, static_cast<std::uint32_t>(v % k1e8));
    return n + 8;
  }
  std::size_t n = detail::put_short_group(out, static_cast<std::uint32_t>(v / k1e16));  // <= 1844
  std::uint64_t low = v % k1e16;
  detail::put_full8(out + n, static_cast<std::uint32_t>(low / k1e8));
  detail::put_full8(out + n + 8, static_cast<std::uint32_t>(low % k1e8));
  return n + 16;
}

}  // namespace itoa_lut
