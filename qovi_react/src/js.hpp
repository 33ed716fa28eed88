// JavaScript and JSON literals for text that ends up inside script elements.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "qovi_core/src/shared/byte_buf.hpp"

namespace qovi_react::js {

// Props and other JSON values, keeping the order in which members were inserted.
using Json = nlohmann::ordered_json;

// The text as a double-quoted JavaScript string literal: backslash, double quote, tab,
// line feed and carriage return escaped, "<" written \u003c so that the literal can stand
// in a script element; every other character copied unchanged.
std::string quote_js(std::string_view text);

// quote_js, appended to `out`.
void append_quote_js(std::string_view text, std::string& out);

// Writes `value` as compact JSON that can stand inside a script element whatever its
// strings hold: "<", ">" and "&" in strings become \u003c, \u003e and \u0026, and
// U+2028 and U+2029 become \u2028 and \u2029. Returns false, leaving partial output,
// when a string is not valid UTF-8 or the value has no JSON form (binary).
bool write_script_json(const Json& value, qovi_core::shared::ByteBuf& out);

// Whether `text` is valid UTF-8.
bool is_utf8(std::string_view text) noexcept;

// Whether every string and member name in `value` is valid UTF-8.
bool holds_only_utf8(const Json& value) noexcept;

// Ready-made JSON text for a script element: every "<" becomes \u003c. In valid JSON a
// "<" stands only inside a string, where the escape reads back as the same character.
void write_script_json_text(std::string_view json, qovi_core::shared::ByteBuf& out);

// The inside of a JSON string holding `text` (no quotes): double quote, backslash and
// control characters escaped, every other byte copied.
void write_json_string_body(std::string_view text, qovi_core::shared::ByteBuf& out);

}  // namespace qovi_react::js
