// The number texts that chart markup is written with: fixed forms with one, two or no
// decimals, the shortest form, the short value label (`format_value`: "1.2k", "3.4M") and
// the long tooltip form (`format_tooltip_value`: "1,234,567").
//
// Every form is written by std::to_chars, which rounds the float's exact binary value (a
// tie goes to the even digit) and never uses an exponent in fixed notation. A text lives
// on the stack: no form allocates.
#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "itoa_lut/src/itoa_lut.hpp"

namespace qovi_ui::chart {

// Room for the longest text any form writes: the smallest subnormal in shortest fixed
// form has 324 decimals after "0.", the largest double 309 integer digits.
inline constexpr std::size_t kMaxNumberText = 336;

// A number text held by value, built by appending.
class NumberText {
 public:
  std::string_view view() const noexcept { return {buf_, len_}; }
  std::string str() const { return std::string(view()); }

  // Appends a piece; the forms below never go past the capacity.
  NumberText& append(std::string_view s) noexcept {
    std::memcpy(buf_ + len_, s.data(), s.size());
    len_ += s.size();
    return *this;
  }

  // Appends `v` in fixed notation with `decimals` digits after the point, or in the
  // shortest fixed form when `decimals` is negative. Every NaN reads "NaN"; the
  // infinities stay "inf" and "-inf".
  NumberText& append_fixed(double v, int decimals) noexcept {
    if (std::isnan(v)) return append("NaN");
    char* const first = buf_ + len_;
    char* const last = buf_ + kMaxNumberText;
    const std::to_chars_result r = decimals < 0 ? std::to_chars(first, last, v, std::chars_format::fixed)
                                                : std::to_chars(first, last, v, std::chars_format::fixed, decimals);
    // The buffer holds every double in these forms; a failure here is a programming error.
    if (r.ec != std::errc{}) __builtin_trap();
    len_ = static_cast<std::size_t>(r.ptr - buf_);
    return *this;
  }

  friend bool operator==(const NumberText& a, std::string_view b) noexcept { return a.view() == b; }
  friend std::ostream& operator<<(std::ostream& os, const NumberText& t) { return os << t.view(); }

 private:
  char buf_[kMaxNumberText];
  std::size_t len_ = 0;
};

inline NumberText fixed_text(double v, int decimals) noexcept {
  NumberText t;
  t.append_fixed(v, decimals);
  return t;
}

// 137.3, -0.0, NaN, inf
inline NumberText one_decimal(double v) noexcept { return fixed_text(v, 1); }
// 211.12
inline NumberText two_decimal(double v) noexcept { return fixed_text(v, 2); }
// 37 (no point)
inline NumberText whole(double v) noexcept { return fixed_text(v, 0); }
// The shortest text that reads back as the same double: 48, 0.1
inline NumberText shortest(double v) noexcept { return fixed_text(v, -1); }

namespace detail {

// A whole float as a signed 64-bit integer, saturating at both ends (NaN gives 0).
inline std::int64_t saturate_to_i64(double v) noexcept {
  constexpr double kTwoTo63 = 9223372036854775808.0;
  if (std::isnan(v)) return 0;
  if (v >= kTwoTo63) return std::numeric_limits<std::int64_t>::max();
  if (v <= -kTwoTo63) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}

// Magnitude of a signed value in the unsigned type, which also holds the most negative one.
inline std::uint64_t magnitude(std::int64_t n) noexcept {
  return n < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}

inline bool is_whole(double v) noexcept { return v == std::floor(v); }  // false for NaN

}  // namespace detail

// The short label of a value: on the y axis, above points and bars, in the donut's
// centre. Values from a thousand up are scaled with a suffix; negative ones never are.
inline NumberText format_value(double v) noexcept {
  NumberText t;
  if (v >= 1000000.0) {
    t.append_fixed(v / 1000000.0, 1).append("M");
  } else if (v >= 1000.0) {
    t.append_fixed(v / 1000.0, 1).append("k");
  } else if (detail::is_whole(v)) {
    const std::int64_t n = detail::saturate_to_i64(v);
    if (n < 0) t.append("-");
    char digits[itoa_lut::kMaxDigitsU64];
    t.append({digits, itoa_lut::write_u64(detail::magnitude(n), digits)});
  } else {
    t.append_fixed(v, 1);
  }
  return t;
}

// The long form of a value in tooltips: whole values with thousands separators
// ("-1,234"), others in one-decimal form.
inline NumberText format_tooltip_value(double v) noexcept {
  if (!detail::is_whole(v)) return one_decimal(v);
  NumberText t;
  const std::int64_t n = detail::saturate_to_i64(v);
  if (n < 0) t.append("-");
  char digits[itoa_lut::kMaxDigitsU64];
  const std::size_t len = itoa_lut::write_u64(detail::magnitude(n), digits);
  // The first group holds one to three digits; a comma precedes every later group.
  std::size_t group = len % 3 == 0 ? 3 : len % 3;
  for (std::size_t i = 0; i < len; i += group, group = 3) {
    if (i) t.append(",");
    t.append({digits + i, group});
  }
  return t;
}

}  // namespace qovi_ui::chart
