// The JSON form of a node, in the compact layout (no whitespace) or the pretty one (two
// spaces per level, no final newline). Floats take the shortest form that reads back to
// the same 32-bit float; NaN and infinities are written as null. What the reader would
// refuse as too deeply nested is not written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "qovi_ui/src/mobile/components.hpp"

namespace qovi_ui::mobile::json {

// Arrays and objects nest at most this deep in the JSON that is read or written: the
// reader refuses deeper input, and the writer refuses a tree it would write deeper.
inline constexpr std::size_t kMaxDepth = 128;

enum class Layout : std::uint8_t { Compact, Pretty };

// Appends the node's JSON text at the end of `out` and returns true; or, for a tree whose
// JSON would nest deeper than kMaxDepth, returns false and leaves `out` as it was.
bool write_component(const components::MobileComponent& node, Layout layout, encode::Bytes& out);

// The JSON number of a finite float ("8.0", "12.5", "0.001234", "1.5e-7", "1e13").
std::string float32_text(float value);

}  // namespace qovi_ui::mobile::json
