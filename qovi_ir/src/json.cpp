/*
 * Holds the leaf writers that json::write ends in for texts, floating-point numbers and signed
 * integers, each appending to the caller's buffer.
 */
#include "qovi_ir/src/json.hpp"

#include <cmath>

#include "qovi_core/src/shared/float_text.hpp"

namespace qovi_ir::json {

void write_string(std::string_view text, ByteBuf& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.reserve(text.size() + 2);
  out.push('"');
  // Unescaped stretches are copied whole. For a"b the quote at index 1 flushes "a", moves run to 2
  // and writes the escape; the copy after the loop adds "b".
  std::size_t run = 0;  // start of the bytes not yet copied
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Unsigned, because where char is signed a UTF-8 byte would be negative and fail the 0x20
    // test.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.extend(text.data() + run, i - run);
    run = i + 1;
    switch (c) {
      case '"': out.extend_static("\\\""); break;
      case '\\': out.extend_static("\\\\"); break;
      case '\b': out.extend_static("\\b"); break;
      case '\f': out.extend_static("\\f"); break;
      case '\n': out.extend_static("\\n"); break;
      case '\r': out.extend_static("\\r"); break;
      case '\t': out.extend_static("\\t"); break;
      default: {
        const char esc[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
        out.extend(esc, 6);
      }
    }
  }
  out.extend(text.data() + run, text.size() - run);
  out.push('"');
}

void write_float(double v, ByteBuf& out) {
  if (!std::isfinite(v)) {
    out.extend_static("null");
    return;
  }
  char* room = out.direct_room(qovi_core::shared::kFloatTextMax);
  out.commit(qovi_core::shared::format_float(v, qovi_core::shared::FloatLayout::Json, room));
}

// For -5 the cast gives 2^64 - 5, and subtracting that from 0 wraps round to 5.
void write_i64(std::int64_t v, ByteBuf& out) {
  if (v < 0) {
    out.push('-');
    // Negate in unsigned arithmetic, so that the smallest value has a magnitude too.
    out.write_u64(0 - static_cast<std::uint64_t>(v));
  } else {
    out.write_u64(static_cast<std::uint64_t>(v));
  }
}

}  // namespace qovi_ir::json
