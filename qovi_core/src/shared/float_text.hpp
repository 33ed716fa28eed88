// Shortest decimal text of a double: the fewest digits that read back to the same value,
// laid out in plain form or in exponent form. One routine for every number written as text:
// the JSON form of values and answers, debug texts and the values named in messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qovi_core::shared {

// Where plain form gives way to exponent form.
// - Json: plain from 1e-5 (0.00001) up to, not including, 1e16; exponent form outside.
// - Debug: as Json, but plain only from 1e-4 (0.0001).
// - Plain: always plain, whatever the magnitude (5e-324 is "0." and 323 zeros and "5").
enum class FloatLayout : std::uint8_t { Json, Debug, Plain };

// Room that `format_float` needs: any value in the Json and Debug layouts, and in the
// Plain layout (a sign, "0.", 323 zeros and up to 17 digits; or 309 digits and ".0").
inline constexpr std::size_t kFloatTextMax = 32;
inline constexpr std::size_t kPlainFloatTextMax = 352;

constexpr std::size_t float_text_room(FloatLayout layout) noexcept {
  return layout == FloatLayout::Plain ? kPlainFloatTextMax : kFloatTextMax;
}

// Writes `v` into `out` (room for float_text_room(layout) bytes) and returns the length.
// Integral values keep ".0" (1.0, 1200.0); exponents have no plus sign and no leading zeros
// (1e16, 1.5e-7); zero is 0.0 and negative zero -0.0. Values that are not finite are written
// NaN, inf and -inf; a JSON writer tests for them first and writes null.
std::size_t format_float(double v, FloatLayout layout, char* out) noexcept;

// Appends the text of `v` in `layout` to `out`.
void append_float(std::string& out, double v, FloatLayout layout);

}  // namespace qovi_core::shared
