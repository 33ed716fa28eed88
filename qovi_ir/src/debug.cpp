/*
 * Appends quoted strings and doubles to the caller's string without clearing it, so nested values
 * build up one line of text.
 */
#include "qovi_ir/src/debug.hpp"

#include "qovi_core/src/shared/float_text.hpp"

namespace qovi_ir::debug {

void write_quoted(std::string_view text, std::string& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char ch : text) {
    // Unsigned, because where char is signed a UTF-8 byte from 0x80 up would be negative and pass
    // the c < 0x20 test.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          out += "\\u{";
          if (c >= 0x10) out += kHex[c >> 4];
          out += kHex[c & 15];
          out += '}';
        } else {
          out += ch;
        }
    }
  }
  out += '"';
}

void write_float(double v, std::string& out) {
  qovi_core::shared::append_float(out, v, qovi_core::shared::FloatLayout::Debug);
}

}  // namespace qovi_ir::debug
