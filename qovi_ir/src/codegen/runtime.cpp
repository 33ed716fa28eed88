#include "qovi_ir/src/codegen/runtime.hpp"

#include <cstdint>
#include <initializer_list>
#include <vector>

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

bool is_word_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// The name or number that the output ends with, if any.
std::string_view last_word(std::string_view out) {
  std::size_t start = out.size();
  while (start > 0 && is_word_char(out[start - 1])) --start;
  return out.substr(start);
}

bool is_one_of(std::string_view word, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words)
    if (w == word) return true;
  return false;
}

// Reserved words after which an expression starts (a "/" there opens a regular
// expression), unless they name a property.
bool is_operator_word(std::string_view word) {
  return is_one_of(word,
                   {"return", "typeof", "instanceof", "in", "new", "delete", "void", "throw", "case", "do", "else"});
}

// Whether the word that ends `out` follows a "." of a member access (not a spread "...").
bool is_property(std::string_view out, std::string_view word) {
  const std::size_t at = out.size() - word.size();
  return at >= 1 && out[at - 1] == '.' && !(at >= 2 && out[at - 2] == '.');
}

// What a "/" is, where the minifier can tell.
enum class Slash { Division, Regex, Unknown };

// What a parenthesis or brace opened, for the "/" that may follow its closing.
enum class Opened { Plain, Head, ForHead, Block, Object, Unknown };

// The parentheses and braces open at the current point of the output.
class Nesting {
 public:
  // Records an opening "(" or "{" written after `out`.
  void open(char c, std::string_view out) { stack_.push_back(c == '(' ? paren_kind(out) : brace_kind(out)); }
  // Records a closing ")" or "}".
  void close(char c) {
    Opened kind = c == ')' ? Opened::Plain : Opened::Block;  // one without its opening
    if (!stack_.empty()) {
      kind = stack_.back();
      stack_.pop_back();
    }
    (c == ')' ? last_paren_ : last_brace_) = kind;
  }
  bool in_for_head() const { return !stack_.empty() && stack_.back() == Opened::ForHead; }
  Opened last_paren() const { return last_paren_; }
  Opened last_brace() const { return last_brace_; }
  // After bytes copied unread, the parentheses and braces are no longer known.
  void lose_track() { lost_ = true; }
  bool lost() const { return lost_; }

 private:
  // "if (", "while (", "with (" and "for (" open a statement's head; a call does not.
  static Opened paren_kind(std::string_view out) {
    const std::string_view word = last_word(out);
    if (word.empty() || is_property(out, word)) return Opened::Plain;
    if (word == "for") return Opened::ForHead;
    return is_one_of(word, {"if", "while", "with"}) ? Opened::Head : Opened::Plain;
  }
  // A "{" where an expression starts opens an object literal; after ")", "=>", a
  // statement's end or a word such as else it opens a block.
  static Opened brace_kind(std::string_view out) {
    if (out.empty()) return Opened::Block;
    const char last = out.back();
    if (is_word_char(last)) {
      const std::string_view word = last_word(out);
      return !is_property(out, word) && (is_operator_word(word) || is_one_of(word, {"of", "yield", "await"}))
                 ? Opened::Object
                 : Opened::Block;
    }
    if (last == '>' && out.size() >= 2 && out[out.size() - 2] == '=') return Opened::Block;
    if (last == ')' || last == '{' || last == '}' || last == ';') return Opened::Block;
    if (last == ':' || last == ']') return Opened::Unknown;  // a value or a label; a member or nothing
    return Opened::Object;
  }

  std::vector<Opened> stack_;
  Opened last_paren_ = Opened::Plain;
  Opened last_brace_ = Opened::Block;
  bool lost_ = false;
};

// Whether a "/" after the output written so far divides or starts a regular-expression
// literal, as JavaScript reads it: it divides after an operand (a name, a number, a
// string, a regular expression, a member, a closing bracket, an object literal, a
// postfix "++" or "--", a parenthesis other than a statement's head), and starts a
// literal after an operator, an opening bracket, a block, a statement's head or a word
// such as return.
Slash classify_slash(std::string_view out, const Nesting& nesting, bool after_regex) {
  if (after_regex) return Slash::Division;  // "/a/ / 2"
  if (out.empty()) return Slash::Regex;
  const char last = out.back();
  if (is_word_char(last)) {
    const std::string_view word = last_word(out);
    if (is_property(out, word)) return Slash::Division;
    if (is_operator_word(word)) return Slash::Regex;
    // "of" is a keyword only in a loop's head, and "await" and "yield" only where they
    // are operators; elsewhere each may name a variable.
    if (word == "of") return nesting.in_for_head() ? Slash::Unknown : Slash::Division;
    if (word == "await" || word == "yield") return Slash::Unknown;
    return Slash::Division;
  }
  if (last == ')' || last == '}') {
    if (nesting.lost()) return Slash::Unknown;
    const Opened kind = last == ')' ? nesting.last_paren() : nesting.last_brace();
    if (kind == Opened::Unknown) return Slash::Unknown;
    return kind == Opened::Head || kind == Opened::ForHead || kind == Opened::Block ? Slash::Regex : Slash::Division;
  }
  if (last == ']' || last == '"' || last == '\'' || last == '`') return Slash::Division;
  if ((last == '+' || last == '-') && out.size() >= 2 && out[out.size() - 2] == last) return Slash::Division;
  return Slash::Regex;
}

// The end of the line that `at` stands in, past its line feed.
std::size_t line_end(std::string_view s, std::size_t at) {
  const std::size_t lf = s.find('\n', at);
  return lf == std::string_view::npos ? s.size() : lf + 1;
}

// The length of the regular-expression literal starting with the "/" at `at` (both
// slashes included), or 0 when none ends on that line: "/" inside a class ("[/]") or
// after a backslash does not end it.
std::size_t regex_length(std::string_view s, std::size_t at) {
  bool in_class = false;
  for (std::size_t i = at + 1; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\n' || c == '\r' ||
        (c == '\xE2' && i + 2 < s.size() && s[i + 1] == '\x80' && (s[i + 2] == '\xA8' || s[i + 2] == '\xA9')))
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
  Nesting nesting;
  // Where the last regular-expression literal ends in the output.
  std::size_t regex_end = std::string::npos;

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

    if (!in_string && c == '/') {
      // A space in the output only keeps two tokens apart: the one before it decides.
      const std::string_view before = out.ends_with(' ') ? std::string_view(out).substr(0, out.size() - 1) : out;
      const Slash slash = classify_slash(before, nesting, before.size() == regex_end);
      // A regular-expression literal is one token, copied whole: its quotes, slashes and
      // spaces are neither strings, comments nor white space.
      const std::size_t length = slash == Slash::Division ? 0 : regex_length(src, start);
      if (slash == Slash::Unknown && length > 0) {
        // Either a division or a literal: the rest of the line is copied as it is, which
        // reads the same either way, unless a template or a comment could go on past it;
        // then everything is.
        const std::size_t end = line_end(src, start);
        const std::string_view rest = src.substr(start, end - start);
        const bool contained = rest.find('`') == std::string_view::npos && rest.find("/*") == std::string_view::npos &&
                               !rest.ends_with("\\\n");
        const std::size_t to = contained ? end : src.size();
        out += src.substr(start, to - start);
        i = to;
        backslashes = 0;
        last_out_is_identifier = false;
        nesting.lose_track();
        continue;
      }
      if (length > 0) {
        out += src.substr(start, length);
        regex_end = out.size();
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
      if (c == '(' || c == '{') nesting.open(static_cast<char>(c), out);
      if (c == ')' || c == '}') nesting.close(static_cast<char>(c));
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
