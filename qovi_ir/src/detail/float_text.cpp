#include "qovi_ir/src/detail/float_text.hpp"

#include <charconv>
#include <cmath>
#include <cstring>

namespace qovi_ir::detail {

namespace {

char* put_zeros(char* p, int count) {
  for (int i = 0; i < count; ++i) *p++ = '0';
  return p;
}

}  // namespace

std::size_t format_float(double v, FloatLayout layout, char* out) noexcept {
  char* p = out;
  if (std::signbit(v)) *p++ = '-';
  if (v == 0) {
    std::memcpy(p, "0.0", 3);
    return static_cast<std::size_t>(p + 3 - out);
  }

  // The shortest round-trip digits, in scientific form: d[.ddd]e[+-]x.
  char sci[kFloatTextMax];
  auto res = std::to_chars(sci, sci + sizeof sci, std::fabs(v), std::chars_format::scientific);
  char digits[kFloatTextMax];
  int d = 0;
  const char* s = sci;
  for (; s < res.ptr && *s != 'e'; ++s)
    if (*s != '.') digits[d++] = *s;
  int exp10 = 0;
  std::from_chars(s + 1 + (s[1] == '+'), res.ptr, exp10);

  // n: how many digits stand before the decimal point; k: power of ten of the last digit.
  const int n = exp10 + 1;
  const int k = n - d;
  const int plain_from = layout == FloatLayout::Json ? -4 : -3;

  if (k >= 0 && n <= 16) {  // integral: digits, zeros, ".0"
    std::memcpy(p, digits, d);
    p = put_zeros(p + d, k);
    *p++ = '.';
    *p++ = '0';
  } else if (n > 0 && n <= 16) {  // point inside the digits
    std::memcpy(p, digits, n);
    p += n;
    *p++ = '.';
    std::memcpy(p, digits + n, d - n);
    p += d - n;
  } else if (n <= 0 && n >= plain_from) {  // 0.000ddd
    *p++ = '0';
    *p++ = '.';
    p = put_zeros(p, -n);
    std::memcpy(p, digits, d);
    p += d;
  } else {  // exponent form
    *p++ = digits[0];
    if (d > 1) {
      *p++ = '.';
      std::memcpy(p, digits + 1, d - 1);
      p += d - 1;
    }
    *p++ = 'e';
    p = std::to_chars(p, out + kFloatTextMax, n - 1).ptr;
  }
  return static_cast<std::size_t>(p - out);
}

}  // namespace qovi_ir::detail
