// Texts that name an offending value inside error messages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qovi_demo::json_types {

// Shortest decimal form that reads back to the same double, in positional notation and
// always with a decimal point: 1042.0, 4.92, -0.0, 10000000000000000.0, 0.00000015; NaN,
// inf and -inf for values that are not finite.
std::string shortest_float(double v);

// The text in double quotes with backslash escapes for quotes, backslashes, control
// characters and invisible code points ("a\"b", "tab\there", "\u{1b}").
std::string quoted_text(std::string_view s);

}  // namespace qovi_demo::json_types
