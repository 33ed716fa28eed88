#include "qovi_ir/src/codegen/runtime.hpp"

#include <cstdint>

#include "qovi_ir/src/codegen/forms_runtime_text.hpp"

namespace qovi_ir::codegen::runtime {

namespace {

// Decodes one UTF-8 character at `i`, moving `i` past it; a malformed byte stands for
// itself, so no input is lost.
char32_t next_char(std::string_view s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  std::size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  if (len <= 1 || i + len > s.size()) {
    ++i;
    return b;
  }
  char32_t c = b & (0x7F >> len);
  for (std::size_t k = 1; k < len; ++k) {
    const auto cont = static_cast<unsigned char>(s[i + k]);
    if ((cont & 0xC0) != 0x80) {
      ++i;
      return b;
    }
    c = (c << 6) | (cont & 0x3F);
  }
  i += len;
  return c;
}

// The Unicode White_Space property.
bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Letters, digits, "_" and "$". Every other non-ASCII character counts too: keeping a
// space that was not needed costs a byte, dropping one that was joins two words.
bool is_identifier_char(char32_t c) {
  if (c < 0x80)
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
  return !is_white_space(c);
}

// Words after which a "/" starts a regular expression rather than a division.
bool is_regex_keyword(std::string_view word) {
  constexpr std::string_view kWords[] = {"return", "typeof", "instanceof", "in",   "of",   "new",   "delete",
                                         "void",   "throw",  "case",       "do",   "else", "yield", "await"};
  for (std::string_view w : kWords)
    if (w == word) return true;
  return false;
}

// Whether a "/" after the output written so far starts a regular-expression literal: not
// after an operand (a name, a number, a string, a closing parenthesis or bracket, a
// postfix "++" or "--"), but after an operator, an opening bracket, a block or a keyword
// such as return.
bool regex_may_start(std::string_view out) {
  if (out.empty()) return true;
  const char last = out.back();
  const auto word_char = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
           static_cast<unsigned char>(c) >= 0x80;
  };
  if (word_char(last)) {
    std::size_t start = out.size();
    while (start > 0 && word_char(out[start - 1])) --start;
    return is_regex_keyword(out.substr(start));
  }
  if (last == ')' || last == ']' || last == '"' || last == '\'' || last == '`') return false;
  if ((last == '+' || last == '-') && out.size() >= 2 && out[out.size() - 2] == last) return false;
  return true;
}

// The length of the regular-expression literal starting with the "/" at `at` (both
// slashes included), or 0 when none ends on that line: "/" inside a class ("[/]") or
// after a backslash does not end it.
std::size_t regex_length(std::string_view s, std::size_t at) {
  bool in_class = false;
  for (std::size_t i = at + 1; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\n' || c == '\r' || (c == '\xE2' && i + 2 < s.size() && s[i + 1] == '\x80' &&
                                    (s[i + 2] == '\xA8' || s[i + 2] == '\xA9')))
      return 0;
    if (c == '\\') {
      ++i;
      if (i < s.size() && (s[i] == '\n' || s[i] == '\r')) return 0;
    } else if (c == '[') {
      in_class = true;
    } else if (c == ']') {
      in_class = false;
    } else if (c == '/' && !in_class) {
      return i + 1 - at;
    }
  }
  return 0;
}

}  // namespace

std::string generate_runtime() { return std::string(kFormsRuntime); }

std::string generate_runtime_minified() { return minify(kFormsRuntime); }

std::string minify(std::string_view src) {
  std::string out;
  out.reserve(src.size());
  bool in_string = false;
  char32_t quote = 0;
  bool line_comment = false;
  bool block_comment = false;
  // Backslashes written just before the current character: an odd run escapes a quote.
  std::size_t backslashes = 0;
  bool last_out_is_identifier = false;

  std::size_t i = 0;
  // One space where two identifier characters would otherwise meet, or two operator
  // characters would join into another token: "a - -b" is not "a--b", nor "a / /x/" a
  // comment.
  auto separate_words = [&] {
    if (out.empty() || i >= src.size()) return;
    std::size_t peek = i;
    const char32_t next = next_char(src, peek);
    const char last = out.back();
    const bool joins = last_out_is_identifier ? is_identifier_char(next)
                                              : (last == '+' && next == '+') || (last == '-' && next == '-') ||
                                                    (last == '/' && (next == '/' || next == '*'));
    if (joins) {
      out += ' ';
      last_out_is_identifier = false;
    }
  };
  while (i < src.size()) {
    const std::size_t start = i;
    const char32_t c = next_char(src, i);
    const char next = i < src.size() ? src[i] : '\0';

    if (!in_string && !line_comment && !block_comment && c == '/' && (next == '/' || next == '*')) {
      (next == '/' ? line_comment : block_comment) = true;
      ++i;  // the second character of the marker
      continue;
    }
    // A comment separates the words around it as white space does.
    if (line_comment) {
      if (c == '\n') {
        line_comment = false;
        separate_words();
      }
      continue;
    }
    if (block_comment) {
      if (c == '*' && next == '/') {
        block_comment = false;
        ++i;
        separate_words();
      }
      continue;
    }

    // A regular-expression literal is one token, copied whole: its quotes, slashes and
    // spaces are neither strings, comments nor white space.
    if (!in_string && c == '/' && regex_may_start(out)) {
      if (const std::size_t length = regex_length(src, start)) {
        out += src.substr(start, length);
        i = start + length;
        backslashes = 0;
        last_out_is_identifier = false;
        continue;
      }
    }

    const std::string_view bytes = src.substr(start, i - start);
    const bool escaped = backslashes % 2 == 1;
    backslashes = c == '\\' ? backslashes + 1 : 0;
    if ((c == '"' || c == '\'' || c == '`') && !escaped) {
      if (!in_string) {
        in_string = true;
        quote = c;
      } else if (c == quote) {
        in_string = false;
      }
      out += bytes;
      last_out_is_identifier = false;
    } else if (in_string) {
      out += bytes;
      last_out_is_identifier = is_identifier_char(c);
    } else if (is_white_space(c)) {
      separate_words();
    } else {
      out += bytes;
      last_out_is_identifier = is_identifier_char(c);
    }
  }
  return out;
}

std::string runtime_url(std::optional<std::string_view> base) {
  if (base && base->size() >= 3 && base->ends_with(".js")) return std::string(*base);
  std::string url(base.value_or(kDefaultCdnBase));
  url += "/v";
  url += kRuntimeVersion;
  url += "/qovi.min.js";
  return url;
}

}  // namespace qovi_ir::codegen::runtime
