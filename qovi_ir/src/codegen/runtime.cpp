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
