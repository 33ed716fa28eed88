/*
 * Appends JavaScript source text for model values to a string the caller owns, so nested pieces
 * are written in place. Literal values are written recursively, with keys and floating-point
 * numbers going through their own writers and one style handed down unchanged to every level. The
 * comment and script escapers work on finished text instead, and the await check only reads a
 * statement tree.
 */
#include "qovi_ir/src/codegen/detail/js_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <variant>

#include "qovi_core/src/shared/escape.hpp"

namespace qovi_ir::codegen::detail {

void write_value(const value::Value& v, const ValueStyle& style, std::string& out) {
  using value::Value;
  // The final else takes the one alternative left, the object's list of key and value pairs; a new
  // alternative in the variant needs its own branch before it.
  std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, Value::Null>) {
          out += "null";
        } else if constexpr (std::is_same_v<T, bool>) {
          out += x ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          out += std::to_string(x);
        } else if constexpr (std::is_same_v<T, double>) {
          write_number(x, out);
        } else if constexpr (std::is_same_v<T, types::Text>) {
          out += style.quote;
          // The escape function supplies only the contents, so it has to suit the quote character
          // written around them.
          out += style.escape(x);
          out += style.quote;
        } else if constexpr (std::is_same_v<T, Value::Array>) {
          out += '[';
          for (std::size_t i = 0; i < x.size(); ++i) {
            if (i) out += ", ";
            write_value(x[i], style, out);
          }
          out += ']';
        } else {
          out += style.object_open;
          // Pairs keep their stored order. An empty object is just the two delimiters, so "{ " and
          // " }" give two spaces between the braces.
          for (std::size_t i = 0; i < x.size(); ++i) {
            if (i) out += ", ";
            write_key(x[i].first, style.quote, out);
            out += ": ";
            write_value(x[i].second, style, out);
          }
          out += style.object_close;
        }
      },
      v.data);
}

void write_key(std::string_view name, char quote, std::string& out) {
  if (name != "__proto__") {
    out += name;
    return;
  }
  out += '[';
  out += quote;
  out += name;
  out += quote;
  out += ']';
}

void write_number(double v, std::string& out) {
  // Tested before the sign, because a NaN can carry a sign bit and would come out as "-NaN".
  if (std::isnan(v)) {
    out += "NaN";
    return;
  }
  // signbit also sees the sign of -0.0, which v < 0 would miss; everything after this line works
  // on the magnitude.
  if (std::signbit(v)) out += '-';
  if (std::isinf(v)) {
    out += "Infinity";
    return;
  }
  if (v == 0) {
    out += '0';
    return;
  }
  // Shortest round-trip digits in scientific form, d[.ddd]e[+-]x, laid out positionally.
  char sci[40];
  // The shortest form of a double has at most 17 digits, a point and a short exponent, so it fits
  // in 40 characters. No terminator is written, hence the length taken from res.ptr.
  const auto res = std::to_chars(sci, sci + sizeof sci, std::fabs(v), std::chars_format::scientific);
  std::string_view text(sci, static_cast<std::size_t>(res.ptr - sci));
  const std::size_t e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e))
    if (c != '.') digits += c;
  int exp10 = 0;
  const char* exp_begin = sci + e + 1;
  // from_chars accepts no leading '+', so without this skip "+21" would fail to parse and leave
  // the exponent at 0.
  if (*exp_begin == '+') ++exp_begin;
  std::from_chars(exp_begin, res.ptr, exp10);

  // 0.05 is 5e-02, giving -1 here and "0." + "0" + "5"; 1500 is 1.5e+03, giving 4 against 2 digits
  // and "15" + "00"; 2.5 gives 1 and splits its digits into "2.5".
  const int before_point = exp10 + 1;  // digits standing before the decimal point
  const int count = static_cast<int>(digits.size());
  if (before_point <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-before_point), '0');
    out += digits;
  } else if (before_point >= count) {
    out += digits;
    out.append(static_cast<std::size_t>(before_point - count), '0');
  } else {
    out.append(digits, 0, static_cast<std::size_t>(before_point));
    out += '.';
    out.append(digits, static_cast<std::size_t>(before_point));
  }
}

void write_comment_text(std::string_view text, std::string& out) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '*' && i + 1 < text.size() && text[i + 1] == '/') {
      out += "* ";
    } else if (c == '\xE2' && i + 2 < text.size() && text[i + 1] == '\x80' &&
               (text[i + 2] == '\xA8' || text[i + 2] == '\xA9')) {
      out += text[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
      // Skips the other two bytes of the UTF-8 sequence, which would otherwise follow the escape
      // as stray bytes.
      i += 2;
    } else {
      out += c;
    }
  }
}

std::string escape_for_script_element(std::string_view script) {
  // Adapts a std::string to the extend and push calls through which the shared escaper delivers
  // its output.
  struct Sink {
    std::string& out;
    void extend(const char* p, std::size_t n) { out.append(p, n); }
    void push(char c) { out += c; }
  };
  std::string out;
  out.reserve(script.size());
  Sink sink{out};
  qovi_core::shared::escape_script(script, sink);
  return out;
}

bool awaits(const stmt::Stmts& body) {
  using stmt::Stmt;
  for (const Stmt& s : body) {
    // One Fetch settles the answer, so its handlers need no search of their own.
    if (s.is<Stmt::Fetch>()) return true;
    if (const auto* i = s.get_if<Stmt::If>()) {
      if (awaits(i->then) || (i->else_ && awaits(*i->else_))) return true;
    } else if (const auto* f = s.get_if<Stmt::For>()) {
      if (awaits(f->body)) return true;
    }
  }
  return false;
}

}  // namespace qovi_ir::codegen::detail
