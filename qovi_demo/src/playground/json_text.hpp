// Small JSON writers of the server's own answers: quoted strings, the error body and the
// number form of measured times.
#pragma once

#include <string>
#include <string_view>

namespace qovi_demo::playground {

// Appends `text` as a JSON string: quotation mark and backslash escaped with a backslash,
// backspace, form feed, line feed, carriage return and tab as \b \f \n \r \t, other bytes
// below 0x20 as \u00xx (lower-case hex), everything else as it stands.
void append_json_string(std::string& out, std::string_view text);

// The compact body {"error":message}.
std::string error_json(std::string_view message);

// Appends a double in its shortest round-trip form: a whole value keeps ".0" (2000.0);
// plain notation from 1e-5 up to (not including) 1e16, exponent notation outside it
// (1e16, 1.5e-7); infinities and not-a-number as null.
void append_json_number(std::string& out, double value);

}  // namespace qovi_demo::playground
