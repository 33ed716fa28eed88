/*
 * Turns text and JSON values into literals for script elements, by two routes. The quote_js pair
 * appends a JavaScript literal to a std::string; the JSON writers append to a ByteBuf.
 * write_script_json walks a value recursively, sending strings and member names through
 * write_string, which checks UTF-8 as it copies and can fail. Failure travels up through each
 * level at once and nothing already written is taken back, so the caller must discard the buffer,
 * as Island::render does before writing "{}".
 */
#include "qovi_react/src/js.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "qovi_core/src/shared/utf8.hpp"

namespace qovi_react::js {

std::string quote_js(std::string_view text) {
  std::string out;
  // Exact when nothing needs escaping, the two extra bytes being the quotes; a tab then adds one
  // byte and "<" adds five.
  out.reserve(text.size() + 2);
  append_quote_js(text, out);
  return out;
}

void append_quote_js(std::string_view text, std::string& out) {
  out.push_back('"');
  // Going byte by byte is enough for UTF-8: the bytes of a multi-byte character are all 0x80 or
  // above and match no case.
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '<': out += "\\u003c"; break;  // so no literal can form "</script" or "<!--"
      default: out.push_back(c);
    }
  }
  out.push_back('"');
}

namespace {

using qovi_core::shared::ByteBuf;

// ASCII bytes that a JSON string cannot hold as they are, or that must not appear raw
// inside a script element.
constexpr std::array<bool, 128> make_ascii_escape_table() {
  std::array<bool, 128> t{};
  for (int c = 0; c < 0x20; ++c) t[c] = true;
  t['"'] = t['\\'] = t['<'] = t['>'] = t['&'] = true;
  return t;
}
// Indexed by byte value, so a byte must be known to be below 0x80 before the lookup.
constexpr std::array<bool, 128> kEscapeAscii = make_ascii_escape_table();

void write_u_escape(unsigned c, ByteBuf& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  char esc[6] = {'\\', 'u', kHex[(c >> 12) & 0xF], kHex[(c >> 8) & 0xF], kHex[(c >> 4) & 0xF], kHex[c & 0xF]};
  out.extend(esc, sizeof esc);
}

// The JSON escape of one ASCII byte: the short forms where JSON has them, \u otherwise.
void write_ascii_escape(unsigned char c, ByteBuf& out) {
  switch (c) {
    case '"': out.extend_static("\\\""); break;
    case '\\': out.extend_static("\\\\"); break;
    case '\n': out.extend_static("\\n"); break;
    case '\r': out.extend_static("\\r"); break;
    case '\t': out.extend_static("\\t"); break;
    case '\b': out.extend_static("\\b"); break;
    case '\f': out.extend_static("\\f"); break;
    default: write_u_escape(c, out);
  }
}

bool write_string(std::string_view s, ByteBuf& out) {
  const auto* const begin = reinterpret_cast<const unsigned char*>(s.data());
  const auto* p = begin;
  const auto* const end = p + s.size();
  // Start of the bytes accepted but not yet copied. They go out in one piece when an escape or the
  // end is reached, so run must move past each escaped character or it would be written twice.
  const auto* run = p;
  auto flush = [&](const unsigned char* upto) {
    if (upto != run) out.extend(reinterpret_cast<const char*>(run), static_cast<std::size_t>(upto - run));
  };
  out.push('"');
  while (p < end) {
    const unsigned char c = *p;
    if (c < 0x80) {
      if (!kEscapeAscii[c]) {
        ++p;
        continue;
      }
      flush(p);
      write_ascii_escape(c, out);  // < > & as \u escapes too
      run = ++p;
      continue;
    }
    const std::size_t n = qovi_core::shared::decode_utf8(s, static_cast<std::size_t>(p - begin)).length;
    // A zero length marks malformed UTF-8. The opening quote, and perhaps part of the text, is
    // already in the output.
    if (n == 0) return false;
    // U+2028 and U+2029 are E2 80 A8 and E2 80 A9 in UTF-8; n == 3 comes first so that p[1] and
    // p[2] are known to exist.
    if (n == 3 && c == 0xE2 && p[1] == 0x80 && (p[2] == 0xA8 || p[2] == 0xA9)) {
      flush(p);
      write_u_escape(p[2] == 0xA8 ? 0x2028 : 0x2029, out);
      run = p + n;
    }
    p += n;
  }
  flush(end);
  out.push('"');
  return true;
}

void write_double(double v, ByteBuf& out) {
  if (!std::isfinite(v)) {  // JSON has no NaN or infinity
    out.extend_static("null");
    return;
  }
  // to_chars gives the shortest text that reads back as the same double, 24 characters at the
  // longest, so 32 bytes cannot run out; 1.0 comes out as 1.
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  out.extend(buf, static_cast<std::size_t>(res.ptr - buf));
}

}  // namespace

bool is_utf8(std::string_view text) noexcept { return qovi_core::shared::is_valid_utf8(text); }

bool holds_only_utf8(const Json& value) noexcept {
  switch (value.type()) {
    case Json::value_t::string: return is_utf8(value.get_ref<const std::string&>());
    case Json::value_t::array:
      for (const Json& item : value)
        if (!holds_only_utf8(item)) return false;
      return true;
    case Json::value_t::object:
      for (auto it = value.begin(); it != value.end(); ++it)
        if (!is_utf8(it.key()) || !holds_only_utf8(it.value())) return false;
      return true;
    // Binary values pass here too, although write_script_json refuses them: a true result speaks
    // only for the text.
    default: return true;
  }
}

void write_script_json_text(std::string_view json, ByteBuf& out) {
  for (std::size_t lt; (lt = json.find('<')) != std::string_view::npos; json.remove_prefix(lt + 1)) {
    out.extend(json.substr(0, lt));
    out.extend_static("\\u003c");
  }
  out.extend(json);
}

void write_json_string_body(std::string_view text, ByteBuf& out) {
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Bytes of 0x80 and above pass without a UTF-8 check, and "<" stays raw, unlike in
    // write_string.
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.extend(text.data() + run, i - run);
    write_ascii_escape(c, out);
    run = i + 1;
  }
  out.extend(text.data() + run, text.size() - run);
}

bool write_script_json(const Json& value, ByteBuf& out) {
  using T = Json::value_t;
  switch (value.type()) {
    case T::null: out.extend_static("null"); return true;
    case T::boolean: out.extend_static(value.get<bool>() ? "true" : "false"); return true;
    case T::number_unsigned: out.write_u64(value.get<std::uint64_t>()); return true;
    case T::number_integer: {
      // For -5 the cast gives 2^64 - 5, its complement is 4, and adding one gives the 5 written
      // after the sign.
      const auto v = value.get<std::int64_t>();
      if (v < 0) out.push('-');
      // Magnitude without overflow for INT64_MIN.
      out.write_u64(v < 0 ? ~static_cast<std::uint64_t>(v) + 1 : static_cast<std::uint64_t>(v));
      return true;
    }
    case T::number_float: write_double(value.get<double>(), out); return true;
    case T::string: return write_string(value.get_ref<const std::string&>(), out);
    case T::array: {
      out.push('[');
      bool first = true;
      for (const Json& item : value) {
        if (!first) out.push(',');
        first = false;
        if (!write_script_json(item, out)) return false;
      }
      out.push(']');
      return true;
    }
    case T::object: {
      out.push('{');
      bool first = true;
      for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) out.push(',');
        first = false;
        if (!write_string(it.key(), out)) return false;
        out.push(':');
        if (!write_script_json(it.value(), out)) return false;
      }
      out.push('}');
      return true;
    }
    case T::binary:
    case T::discarded: return false;
  }
  return false;
}

}  // namespace qovi_react::js
