/*
 * Appends JSON strings and numbers to a caller's buffer, leaving what it already holds in place;
 * error_json builds its body on the string writer.
 */
#include "qovi_demo/src/playground/json_text.hpp"

#include <cmath>

#include "qovi_core/src/shared/float_text.hpp"

namespace qovi_demo::playground {

void append_json_string(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('"');
  std::size_t run = 0;  // start of the bytes not yet copied
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, do not compare as below 0x20.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    // Unescaped bytes are copied a run at a time: for a"b, the quote at 1 flushes "a" and the run
    // restarts at 2.
    out.append(text, run, i - run);
    run = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        out += "\\u00";
        out.push_back(kHex[c >> 4]);
        out.push_back(kHex[c & 0xf]);
    }
  }
  out.append(text, run, text.size() - run);
  out.push_back('"');
}

std::string error_json(std::string_view message) {
  std::string out = "{\"error\":";
  append_json_string(out, message);
  out.push_back('}');
  return out;
}

void append_json_number(std::string& out, double value) {
  // JSON has no form for these values.
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  qovi_core::shared::append_float(out, value, qovi_core::shared::FloatLayout::Json);
}

}  // namespace qovi_demo::playground
