// Shortest decimal text of a double: the fewest digits that read back to the same
// value, laid out in plain form or in exponent form.
#pragma once

#include <cstddef>

namespace qovi_ir::detail {

// Where plain form gives way to exponent form. Both switch at 1e16 upward; JSON writes
// plain down to 1e-5 (0.00001), the debug text down to 1e-4 (0.0001).
enum class FloatLayout { Json, Debug };

inline constexpr std::size_t kFloatTextMax = 32;

// Writes a finite `v` into `out` (room for kFloatTextMax bytes) and returns the length.
// Integral values keep ".0" (1.0, 1200.0); exponents have no plus sign and no leading
// zeros (1e16, 1.5e-7); zero is 0.0 and negative zero -0.0.
std::size_t format_float(double v, FloatLayout layout, char* out) noexcept;

}  // namespace qovi_ir::detail
