/*
 * Lays out a double as text by taking digits and exponent from std::to_chars and placing the
 * decimal point itself. format_float settles NaN, sign, infinity and zero first, so the digit code
 * sees just finite positive values. append_float runs it on a stack buffer; no terminator is
 * written, so the returned length marks the end.
 */
#include "qovi_core/src/shared/float_text.hpp"

#include <charconv>
#include <cmath>
#include <cstring>

namespace qovi_core::shared {

namespace {

char* put(char* p, const char* text, std::size_t n) {
  std::memcpy(p, text, n);
  return p + n;
}

char* put_zeros(char* p, int count) {
  if (count <= 0) return p;
  std::memset(p, '0', static_cast<std::size_t>(count));
  return p + count;
}

}  // namespace

std::size_t format_float(double v, FloatLayout layout, char* out) noexcept {
  if (std::isnan(v)) return static_cast<std::size_t>(put(out, "NaN", 3) - out);
  char* p = out;
  // signbit also catches -0.0, which v < 0 would miss.
  if (std::signbit(v)) *p++ = '-';
  if (std::isinf(v)) return static_cast<std::size_t>(put(p, "inf", 3) - out);
  if (v == 0) return static_cast<std::size_t>(put(p, "0.0", 3) - out);

  // The shortest round-trip digits, in scientific form: d[.ddd]e[+-]x.
  char sci[kFloatTextMax];
  const auto res = std::to_chars(sci, sci + sizeof sci, std::fabs(v), std::chars_format::scientific);
  char digits[kFloatTextMax];
  int d = 0;
  const char* s = sci;
  for (; s < res.ptr && *s != 'e'; ++s)
    if (*s != '.') digits[d++] = *s;
  int exp10 = 0;
  // from_chars rejects a leading plus, so it is skipped; a minus is left for it to read.
  std::from_chars(s + 1 + (s[1] == '+'), res.ptr, exp10);

  // n: how many digits stand before the decimal point; k: power of ten of the last digit.
  const int n = exp10 + 1;
  // 1200 gives digits "12" and exp10 3, so n = 4 and k = 2: two zeros follow the digits.
  const int k = n - d;
  // 0.00001 has n = -4: plain in Json, exponent form in Debug.
  const bool plain = layout == FloatLayout::Plain || (n <= 16 && n >= (layout == FloatLayout::Json ? -4 : -3));

  if (!plain) {  // d[.ddd]e[-]x
    *p++ = digits[0];
    if (d > 1) {
      *p++ = '.';
      p = put(p, digits + 1, static_cast<std::size_t>(d - 1));
    }
    *p++ = 'e';
    p = std::to_chars(p, p + 8, n - 1).ptr;
  } else if (k >= 0) {  // integral: digits, zeros, ".0"
    p = put_zeros(put(p, digits, static_cast<std::size_t>(d)), k);
    p = put(p, ".0", 2);
  } else if (n > 0) {  // point inside the digits
    p = put(p, digits, static_cast<std::size_t>(n));
    *p++ = '.';
    p = put(p, digits + n, static_cast<std::size_t>(d - n));
  } else {  // 0.000ddd
    // 0.00015 has n = -3: "0.", three zeros, then "15".
    p = put_zeros(put(p, "0.", 2), -n);
    p = put(p, digits, static_cast<std::size_t>(d));
  }
  return static_cast<std::size_t>(p - out);
}

void append_float(std::string& out, double v, FloatLayout layout) {
  char buf[kPlainFloatTextMax];
  out.append(buf, format_float(v, layout, buf));
}

}  // namespace qovi_core::shared
