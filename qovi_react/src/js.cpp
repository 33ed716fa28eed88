#include "qovi_react/src/js.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace qovi_react::js {

std::string quote_js(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  append_quote_js(text, out);
  return out;
}

void append_quote_js(std::string_view text, std::string& out) {
  out.push_back('"');
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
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
constexpr std::array<bool, 128> kEscapeAscii = make_ascii_escape_table();

void write_u_escape(unsigned c, ByteBuf& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  char esc[6] = {'\\', 'u', kHex[(c >> 12) & 0xF], kHex[(c >> 8) & 0xF], kHex[(c >> 4) & 0xF], kHex[c & 0xF]};
  out.extend(esc, sizeof esc);
}

// Length of the valid UTF-8 sequence starting at p (lead byte >= 0x80), or 0.
std::size_t utf8_sequence_length(const unsigned char* p, const unsigned char* end) {
  const unsigned char b0 = p[0];
  std::size_t n;
  std::uint32_t min;
  std::uint32_t cp;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2, min = 0x80, cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3, min = 0x800, cp = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4, min = 0x10000, cp = b0 & 0x07;
  } else {
    return 0;
  }
  if (static_cast<std::size_t>(end - p) < n) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (p[i] & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

bool write_string(std::string_view s, ByteBuf& out) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const auto* const end = p + s.size();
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
      switch (c) {
        case '"': out.extend_static("\\\""); break;
        case '\\': out.extend_static("\\\\"); break;
        case '\n': out.extend_static("\\n"); break;
        case '\r': out.extend_static("\\r"); break;
        case '\t': out.extend_static("\\t"); break;
        case '\b': out.extend_static("\\b"); break;
        case '\f': out.extend_static("\\f"); break;
        default: write_u_escape(c, out);  // other controls, < > &
      }
      run = ++p;
      continue;
    }
    const std::size_t n = utf8_sequence_length(p, end);
    if (n == 0) return false;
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
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  out.extend(buf, static_cast<std::size_t>(res.ptr - buf));
}

}  // namespace

bool write_script_json(const Json& value, ByteBuf& out) {
  using T = Json::value_t;
  switch (value.type()) {
    case T::null: out.extend_static("null"); return true;
    case T::boolean: out.extend_static(value.get<bool>() ? "true" : "false"); return true;
    case T::number_unsigned: out.write_u64(value.get<std::uint64_t>()); return true;
    case T::number_integer: {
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
