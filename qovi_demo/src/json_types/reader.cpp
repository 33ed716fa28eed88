/*
 * Reads JSON text with a cursor, p_, that moves forward from begin_ towards end_, decoding strings
 * and numbers or checking and skipping whole values. Methods return false on a fault after filling
 * err_ with message, category and position, and callers pass that false straight up, so the fault
 * is described where it was found. Strings without escapes are handed out as views of the input,
 * while those with escapes are built in scratch_ and last until it is next changed. Skipping walks
 * the same container steps with a bit stack in place of recursion. Once reading has failed,
 * take_error gives the fault away, and after a good read finish checks that nothing but whitespace
 * is left.
 */
#include "qovi_demo/src/json_types/reader.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "qovi_demo/src/json_types/describe.hpp"
#include "qovi_demo/src/json_types/string_scan.hpp"

namespace qovi_demo::json_types {

using detail::find_string_special;

std::string_view syntax_message(SyntaxCode code) noexcept {
  switch (code) {
    case SyntaxCode::EofWhileParsingList: return "EOF while parsing a list";
    case SyntaxCode::EofWhileParsingObject: return "EOF while parsing an object";
    case SyntaxCode::EofWhileParsingString: return "EOF while parsing a string";
    case SyntaxCode::EofWhileParsingValue: return "EOF while parsing a value";
    case SyntaxCode::ExpectedColon: return "expected `:`";
    case SyntaxCode::ExpectedListCommaOrEnd: return "expected `,` or `]`";
    case SyntaxCode::ExpectedObjectCommaOrEnd: return "expected `,` or `}`";
    case SyntaxCode::ExpectedSomeIdent: return "expected ident";
    case SyntaxCode::ExpectedSomeValue: return "expected value";
    case SyntaxCode::ExpectedDoubleQuote: return "expected `\"`";
    case SyntaxCode::InvalidEscape: return "invalid escape";
    case SyntaxCode::InvalidNumber: return "invalid number";
    case SyntaxCode::NumberOutOfRange: return "number out of range";
    case SyntaxCode::InvalidUnicodeCodePoint: return "invalid unicode code point";
    case SyntaxCode::ControlCharacterWhileParsingString:
      return "control character (\\u0000-\\u001F) found while parsing a string";
    case SyntaxCode::KeyMustBeAString: return "key must be a string";
    case SyntaxCode::LoneLeadingSurrogateInHexEscape: return "lone leading surrogate in hex escape";
    case SyntaxCode::TrailingComma: return "trailing comma";
    case SyntaxCode::TrailingCharacters: return "trailing characters";
    case SyntaxCode::UnexpectedEndOfHexEscape: return "unexpected end of hex escape";
    case SyntaxCode::RecursionLimitExceeded: return "recursion limit exceeded";
  }
  // Reached when code holds a value outside the cases above, which a cast integer could.
  return "invalid JSON";
}

namespace {

// Bytes below '0' wrap to huge unsigned values, so one comparison checks both ends: '/' gives -1,
// which becomes 4294967295 and fails.
bool is_digit(unsigned char c) noexcept { return static_cast<unsigned>(c - '0') < 10u; }

// Decides between the Eof and Syntax categories in fail_at. UnexpectedEndOfHexEscape is not among
// these codes, because it marks a wrong byte after a leading surrogate and not the end of input.
bool is_eof_code(SyntaxCode code) noexcept {
  return code == SyntaxCode::EofWhileParsingList || code == SyntaxCode::EofWhileParsingObject ||
         code == SyntaxCode::EofWhileParsingString || code == SyntaxCode::EofWhileParsingValue;
}

// Length of the valid UTF-8 sequence starting at s (2 to 4), or 0 when it is not one.
std::size_t utf8_sequence(const unsigned char* s, std::size_t avail) noexcept {
  // The first byte is read before avail is looked at, so the caller must have at least one byte.
  const unsigned char c = s[0];
  auto cont = [](unsigned char b) { return (b & 0xc0) == 0x80; };
  // 0x80 to 0xbf are continuation bytes and cannot start a sequence; 0xc0 and 0xc1 could only
  // encode values below 0x80 in overlong form. ASCII bytes give 0 here too.
  if (c < 0xc2) return 0;
  if (c < 0xe0) return avail >= 2 && cont(s[1]) ? 2 : 0;
  if (c < 0xf0) {
    if (avail < 3) return 0;
    // The second byte has a narrower range after two lead bytes: after 0xe0 anything below 0xa0
    // would be overlong, and after 0xed anything above 0x9f would encode a surrogate.
    const unsigned char lo = c == 0xe0 ? 0xa0 : 0x80;
    const unsigned char hi = c == 0xed ? 0x9f : 0xbf;
    return s[1] >= lo && s[1] <= hi && cont(s[2]) ? 3 : 0;
  }
  if (c < 0xf5) {
    if (avail < 4) return 0;
    // After 0xf0 a second byte below 0x90 would be overlong, and after 0xf4 one above 0x8f would
    // pass U+10FFFF, the last code point.
    const unsigned char lo = c == 0xf0 ? 0x90 : 0x80;
    const unsigned char hi = c == 0xf4 ? 0x8f : 0xbf;
    return s[1] >= lo && s[1] <= hi && cont(s[2]) && cont(s[3]) ? 4 : 0;
  }
  return 0;
}

// Appends cp without checking it, so the caller must rule out surrogates first, as
// parse_unicode_escape does. For example 0x20ac takes the three-byte branch and gives e2 82 ac.
void push_utf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xc0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xe0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
  } else {
    out.push_back(static_cast<char>(0xf0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
  }
}

// The -1 for a byte that is no hex digit lets decode_hex note the fault and still go through all
// four bytes.
int hex_value(unsigned char c) noexcept {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// For a number that the conversion found out of range: true when its magnitude is too
// large (an error), false when it is too small (it reads as zero).
bool magnitude_too_large(const char* p, const char* end) noexcept {
  // The text has already passed the number grammar in parse_number, so this walk does no checking.
  // It finds the power of ten of the first non-zero digit and adds the exponent: 123e400 gives 2 +
  // 400, too large, and 0.001e-400 gives -3 - 400, too small.
  if (p != end && *p == '-') ++p;
  long long lead = 0;  // decimal exponent of the first non-zero digit, before the exponent part
  bool found = false;
  long long int_digits = 0;
  while (p != end && is_digit(static_cast<unsigned char>(*p))) {
    // Leading zeros are not counted, so that int_digits covers just the digits that give the
    // number its size.
    if (!found && *p != '0') found = true;
    if (found) ++int_digits;
    ++p;
  }
  if (found) {
    lead = int_digits - 1;
  } else if (p != end && *p == '.') {
    ++p;
    long long zeros = 0;
    while (p != end && *p == '0') {
      ++zeros;
      ++p;
    }
    // In 0.05 one zero follows the point, so lead is -2, matching 5e-2.
    lead = -(zeros + 1);
  }
  // Passes over the rest of the fraction, which cannot change the magnitude, to reach the
  // exponent. The point itself was already consumed if the integer part was zero.
  if (p != end && *p == '.') ++p;
  while (p != end && is_digit(static_cast<unsigned char>(*p))) ++p;
  long long exp = 0;
  if (p != end && (*p == 'e' || *p == 'E')) {
    ++p;
    bool neg = false;
    if (p != end && (*p == '+' || *p == '-')) neg = *p++ == '-';
    while (p != end && is_digit(static_cast<unsigned char>(*p))) {
      // Digits stop being added once exp reaches 2^40, so a very long exponent cannot overflow
      // while its sign still decides the result.
      if (exp < (1ll << 40)) exp = exp * 10 + (*p - '0');
      ++p;
    }
    if (neg) exp = -exp;
  }
  // The sign of the sum is enough, because a value outside the range of double lies hundreds of
  // powers of ten away from 1.
  return lead + exp > 0;
}

// "<fault> `<key>`".
std::string field_fault(std::string_view fault, std::string_view key) {
  std::string msg(fault);
  msg += " `";
  msg += key;
  msg += '`';
  return msg;
}

std::string describe_number(const Number& n) {
  switch (n.kind) {
    case Number::Kind::Unsigned: return "integer `" + std::to_string(n.u) + "`";
    case Number::Kind::Negative: return "integer `" + std::to_string(n.i) + "`";
    case Number::Kind::Float: return "floating point `" + shortest_float(n.f) + "`";
  }
  return {};
}

}  // namespace

// ---- positions and failures ---------------------------------------------------------

void Reader::set_position(std::size_t index) {
  const std::string_view before(begin_, index);
  const std::size_t nl = before.rfind('\n');
  const std::size_t line_start = nl == std::string_view::npos ? 0 : nl + 1;
  err_.line = 1 + static_cast<std::size_t>(std::count(begin_, begin_ + line_start, '\n'));
  err_.column = index - line_start;
}

// Returns false so that callers can write it as their own return value. A later failure overwrites
// the earlier one entirely, path included.
bool Reader::fail_at(SyntaxCode code, std::size_t index) {
  err_.message = std::string(syntax_message(code));
  err_.category = is_eof_code(code) ? ErrorCategory::Eof : ErrorCategory::Syntax;
  err_.path.clear();
  set_position(index);
  return false;
}

// Reports the position after the bytes consumed so far, so a caller that wants the faulty byte
// counted steps past it first.
bool Reader::fail_here(SyntaxCode code) { return fail_at(code, offset()); }

// For a fault at a byte that was looked at but not consumed: the position counts that byte as if
// it had been read. The minimum keeps it inside the document when the cursor is already at the
// end.
bool Reader::fail_peek(SyntaxCode code) {
  return fail_at(code, std::min(offset() + 1, static_cast<std::size_t>(end_ - begin_)));
}

// For well-formed JSON that does not fit what the caller wanted, which is why the category is Data
// and not Syntax.
bool Reader::fail_data(std::string message) {
  err_.message = std::move(message);
  err_.category = ErrorCategory::Data;
  err_.path.clear();
  set_position(offset());
  return false;
}

// Scalars are consumed so that the message can quote them, which puts the position after the
// value. If the scalar is itself malformed, its syntax error is already in err_ and wins over the
// type mismatch. Arrays and objects are named from their first byte and not read.
bool Reader::fail_invalid_type(std::string_view expected_a, std::string_view expected_b) {
  std::string found;
  const int c = p_ != end_ ? static_cast<unsigned char>(*p_) : 0;
  switch (c) {
    case 'n':
      if (!parse_literal("null")) return false;
      found = "null";
      break;
    case 't':
      if (!parse_literal("true")) return false;
      found = "boolean `true`";
      break;
    case 'f':
      if (!parse_literal("false")) return false;
      found = "boolean `false`";
      break;
    case '"': {
      ++p_;
      std::string_view s;
      if (!scan_string(s)) return false;
      found = "string " + quoted_text(s);
      break;
    }
    case '[': found = "sequence"; break;
    case '{': found = "map"; break;
    default: {
      Number n;
      if (!starts_number(c)) return fail_peek(SyntaxCode::ExpectedSomeValue);
      if (!parse_number_at(c, n)) return false;
      found = describe_number(n);
    }
  }
  return fail_expected("invalid type: " + found, expected_a, expected_b);
}

bool Reader::fail_invalid_length(std::size_t n, std::string_view expected_a, std::string_view expected_b) {
  return fail_expected("invalid length " + std::to_string(n), expected_a, expected_b);
}

// The two expected parts are joined with no separator, so any space between them must come from
// the caller.
bool Reader::fail_expected(std::string fault, std::string_view expected_a, std::string_view expected_b) {
  fault += ", expected ";
  fault += expected_a;
  fault += expected_b;
  return fail_data(std::move(fault));
}

bool Reader::fail_missing_field(std::string_view key) { return fail_data(field_fault("missing field", key)); }

bool Reader::fail_duplicate_field(std::string_view key) { return fail_data(field_fault("duplicate field", key)); }

bool Reader::fail_key(int c) {
  // Structural bytes and numbers are a key of the wrong type; anything else is a key that
  // lacks its opening quote.
  const bool wrong_type = c == '-' || is_digit(static_cast<unsigned char>(c)) || c == '{' || c == '[' || c == '}' ||
                          c == ']' || c == ',' || c == ':';
  return fail_peek(wrong_type ? SyntaxCode::KeyMustBeAString : SyntaxCode::ExpectedDoubleQuote);
}

// Whitespace may follow the document but nothing else: in "1 x" the x is reported at column 3.
bool Reader::finish() { return peek_after_ws() < 0 || fail_peek(SyntaxCode::TrailingCharacters); }

// The path is collected innermost step first, so it is turned round before being handed out. err_
// is moved from, so call this once per failure.
Error Reader::take_error() {
  std::reverse(err_.path.begin(), err_.path.end());
  return std::move(err_);
}

// ---- whitespace ------------------------------------------------------------------------

int Reader::skip_ws() noexcept {
#if defined(__SSE2__)
  // Indentation comes in runs: look at 16 bytes at a time for the first that is not blank.
  while (end_ - p_ >= 16) {
    // The unaligned load lets p_ stand at any address; the loop condition guarantees that 16 bytes
    // are there to read.
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p_));
    const __m128i blank =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))),
                     _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\t')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\r'))));
    // Each mask bit is 1 for a byte that is not blank. The 0xffff drops the upper bits that the
    // inversion sets, or other would not be zero even for 16 blanks. Two spaces before a "{" leave
    // the two lowest bits clear, so countr_zero moves the cursor by 2.
    const unsigned other = ~static_cast<unsigned>(_mm_movemask_epi8(blank)) & 0xffffu;
    if (other != 0) {
      p_ += std::countr_zero(other);
      return static_cast<unsigned char>(*p_);
    }
    p_ += 16;
  }
#endif
  // Handles the last bytes, fewer than 16, or the whole run when SSE2 is not available.
  while (p_ != end_) {
    const unsigned char c = static_cast<unsigned char>(*p_);
    if (c != ' ' && c != '\n' && c != '\t' && c != '\r') return c;
    ++p_;
  }
  // -1 lies outside the byte values 0 to 255, so the end of input cannot be mistaken for a zero
  // byte in it.
  return -1;
}

// ---- strings --------------------------------------------------------------------------

// The general case of scan_string: a string with escapes, bytes beyond ASCII or faults.
// p_ stands just after the opening quote.
bool Reader::scan_string_slow(std::string_view& out) {
  // start marks the first byte not yet copied to scratch_; with no escape it remains the start of
  // the whole text.
  const char* start = p_;
  bool escaped = false;
  bool bad_utf8 = false;
  for (;;) {
    p_ = find_string_special(p_, end_);
    if (p_ == end_) return fail_here(SyntaxCode::EofWhileParsingString);
    const unsigned char c = static_cast<unsigned char>(*p_);
    if (c == '"') break;
    if (c == '\\') {
      if (!escaped) {
        // scratch_ is cleared at the first escape and not on entry, so a string without escapes
        // leaves it untouched and needs no copying.
        scratch_.clear();
        escaped = true;
      }
      // Copies the plain run before the backslash; parse_escape then appends the decoded character
      // and start moves past the escape. For a\nb this appends "a", then a newline, and "b"
      // follows when the closing quote is found.
      scratch_.append(start, p_);
      ++p_;
      if (!parse_escape()) return false;
      start = p_;
    } else if (c < 0x20) {
      // Steps past the control byte so that the reported column includes it.
      ++p_;
      return fail_here(SyntaxCode::ControlCharacterWhileParsingString);
    } else {
      const std::size_t n =
          utf8_sequence(reinterpret_cast<const unsigned char*>(p_), static_cast<std::size_t>(end_ - p_));
      if (n == 0) {
        bad_utf8 = true;  // reported once the string is complete, as other faults come first
        ++p_;
      } else {
        p_ += n;
      }
    }
  }
  const char* content_end = p_;
  // The closing quote is consumed before the UTF-8 fault is reported, so that error points at the
  // end of the string and not at the bad byte.
  ++p_;
  if (bad_utf8) return fail_here(SyntaxCode::InvalidUnicodeCodePoint);
  if (escaped) {
    scratch_.append(start, content_end);
    // This view dies when scratch_ next changes, so callers must use or copy the text before
    // reading another string.
    out = scratch_;
  } else {
    out = std::string_view(start, static_cast<std::size_t>(content_end - start));
  }
  return true;
}

// Expects the cursor after the opening quote, like scan_string_slow, and leaves it after the
// closing one. It does not touch scratch_, so a decoded text still held there survives the skip.
bool Reader::skip_string() {
  for (;;) {
    p_ = find_string_special(p_, end_);
    if (p_ == end_) return fail_here(SyntaxCode::EofWhileParsingString);
    const unsigned char c = static_cast<unsigned char>(*p_);
    if (c == '"') {
      ++p_;
      return true;
    }
    if (c == '\\') {
      ++p_;
      if (!skip_escape()) return false;
    } else if (c < 0x20) {
      return fail_here(SyntaxCode::ControlCharacterWhileParsingString);
    } else {
      ++p_;  // bytes of skipped strings are not decoded
    }
  }
}

bool Reader::decode_hex(std::uint32_t& out) {
  if (end_ - p_ < 4) {
    // Fewer than four bytes left counts as an unfinished string, whatever those bytes are, and is
    // reported at the end of the input.
    p_ = end_;
    return fail_here(SyntaxCode::EofWhileParsingString);
  }
  std::uint32_t v = 0;
  bool ok = true;
  for (int i = 0; i < 4; ++i) {
    const int h = hex_value(static_cast<unsigned char>(p_[i]));
    ok = ok && h >= 0;
    // A bad digit's -1 is masked to 15 to keep the shift going; the value is then dropped because
    // ok is false. The four bytes are consumed before the check, so the position falls after the
    // whole group.
    v = (v << 4) | static_cast<std::uint32_t>(h & 0xf);
  }
  p_ += 4;
  if (!ok) return fail_here(SyntaxCode::InvalidEscape);
  out = v;
  return true;
}

// Starts after the backslash and appends the result to scratch_, which scan_string_slow must
// already have cleared.
bool Reader::parse_escape() {
  if (p_ == end_) return fail_here(SyntaxCode::EofWhileParsingString);
  const char c = *p_++;
  switch (c) {
    case '"': scratch_.push_back('"'); return true;
    case '\\': scratch_.push_back('\\'); return true;
    case '/': scratch_.push_back('/'); return true;
    case 'b': scratch_.push_back('\b'); return true;
    case 'f': scratch_.push_back('\f'); return true;
    case 'n': scratch_.push_back('\n'); return true;
    case 'r': scratch_.push_back('\r'); return true;
    case 't': scratch_.push_back('\t'); return true;
    case 'u': return parse_unicode_escape();
    default: return fail_here(SyntaxCode::InvalidEscape);
  }
}

bool Reader::parse_unicode_escape() {
  std::uint32_t n;
  if (!decode_hex(n)) return false;
  // A trailing surrogate cannot come first. With these ruled out, anything that is not a leading
  // surrogate is a complete code point.
  if (n >= 0xdc00 && n <= 0xdfff) return fail_here(SyntaxCode::LoneLeadingSurrogateInHexEscape);
  if (n < 0xd800 || n > 0xdbff) {
    push_utf8(scratch_, n);
    return true;
  }
  // A leading surrogate must be followed by an escaped trailing one.
  if (p_ == end_) return fail_here(SyntaxCode::EofWhileParsingString);
  if (*p_++ != '\\') return fail_here(SyntaxCode::UnexpectedEndOfHexEscape);
  if (p_ == end_) return fail_here(SyntaxCode::EofWhileParsingString);
  if (*p_++ != 'u') return fail_here(SyntaxCode::UnexpectedEndOfHexEscape);
  std::uint32_t n2;
  if (!decode_hex(n2)) return false;
  if (n2 < 0xdc00 || n2 > 0xdfff) return fail_here(SyntaxCode::LoneLeadingSurrogateInHexEscape);
  push_utf8(scratch_, (((n - 0xd800) << 10) | (n2 - 0xdc00)) + 0x10000);
  return true;
}

bool Reader::skip_escape() {
  if (p_ == end_) return fail_here(SyntaxCode::EofWhileParsingString);
  switch (*p_++) {
    case '"':
    case '\\':
    case '/':
    case 'b':
    case 'f':
    case 'n':
    case 'r':
    case 't': return true;
    case 'u': {
      std::uint32_t ignored;
      return decode_hex(ignored);
    }
    default: return fail_here(SyntaxCode::InvalidEscape);
  }
}

bool Reader::read_text(std::string& out) {
  std::string_view s;
  if (!scan_text_value(s)) return false;
  out = std::string(s.data(), s.size());  // storage of exactly the text's length
  return true;
}

void Reader::start_texts() {
  // No decoded text is longer than its quoted form, so the rest of the document from this
  // text's first byte bounds every text still to come.
  texts_ = TextBlock::make_for_read(static_cast<std::size_t>(end_ - p_), kUncounted);
  // texts_next_ points into the block held by texts_, so the two must change together.
  texts_next_ = texts_->bytes();
}

// ---- literals and numbers -------------------------------------------------------------

// The first byte of `word` is at the cursor and already known to match.
bool Reader::parse_literal(std::string_view word) {
  ++p_;
  for (char expected : word.substr(1)) {
    // Input that ends inside the word is an Eof error ("nul"), while a different byte is a syntax
    // error ("nulx"). What follows a complete word is not looked at, so the x of "truex" is left
    // for the caller to reject.
    if (p_ == end_) return fail_here(SyntaxCode::EofWhileParsingValue);
    if (*p_++ != expected) return fail_here(SyntaxCode::ExpectedSomeIdent);
  }
  return true;
}

bool Reader::read_bool(bool& out) {
  int c;
  if (!peek_value(c)) return false;
  if (c == 't' || c == 'f') {
    // out is set from the first byte before the rest of the word is checked, so it means nothing
    // if this returns false.
    out = c == 't';
    return parse_literal(out ? "true" : "false");
  }
  return fail_invalid_type("a boolean");
}

bool Reader::read_null_if_due(bool& is_null) {
  // Returning true covers both outcomes, so callers must look at is_null. When it is false the
  // cursor stands at the value, ready to be read.
  is_null = peek_after_ws() == 'n';
  return !is_null || parse_literal("null");
}

// p_ stands after the optional minus sign; `start` at the number's first byte.
bool Reader::parse_number(bool positive, const char* start, Number& out) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  if (p_ == end_) return fail_here(SyntaxCode::EofWhileParsingValue);
  const unsigned char first = static_cast<unsigned char>(*p_++);
  std::uint64_t sig = 0;
  bool wide = false;     // more integer digits than 64 bits hold
  bool nonzero = false;  // some digit of the significand is not 0
  if (first == '0') {
    // A leading zero must stand alone, so 01 is refused at its second digit.
    if (p_ != end_ && is_digit(static_cast<unsigned char>(*p_))) return fail_peek(SyntaxCode::InvalidNumber);
  } else if (first >= '1' && first <= '9') {
    sig = first - '0';
    nonzero = true;
    while (p_ != end_ && is_digit(static_cast<unsigned char>(*p_))) {
      const std::uint64_t d = static_cast<unsigned char>(*p_) - '0';
      // Tests for overflow before multiplying. 18446744073709551615 still fits, as its last digit
      // equals kMax % 10, which is 5; with a last digit of 6 the number turns wide. From then on
      // sig is stale and the value is converted from the text as a float.
      if (!wide && (sig > kMax / 10 || (sig == kMax / 10 && d > kMax % 10))) wide = true;
      if (!wide) sig = sig * 10 + d;
      ++p_;
    }
  } else {
    return fail_here(SyntaxCode::InvalidNumber);
  }

  bool is_float = wide;
  if (p_ != end_ && *p_ == '.') {
    ++p_;
    const char* digits = p_;
    while (p_ != end_ && is_digit(static_cast<unsigned char>(*p_))) {
      // Remembers whether the value can be anything but zero, which decides below if a huge
      // exponent is an error: 0.0e99999999999 is still zero.
      nonzero = nonzero || *p_ != '0';
      ++p_;
    }
    // At least one digit must follow the point. Input ending there is an Eof error, any other byte
    // an invalid number.
    if (p_ == digits) return fail_peek(p_ != end_ ? SyntaxCode::InvalidNumber : SyntaxCode::EofWhileParsingValue);
    is_float = true;
  }
  if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
    ++p_;
    bool positive_exp = true;
    if (p_ != end_ && (*p_ == '+' || *p_ == '-')) positive_exp = *p_++ == '+';
    if (p_ == end_) return fail_here(SyntaxCode::EofWhileParsingValue);
    const unsigned char e = static_cast<unsigned char>(*p_++);
    if (!is_digit(e)) return fail_here(SyntaxCode::InvalidNumber);
    std::int32_t exp = e - '0';
    constexpr std::int32_t kExpMax = std::numeric_limits<std::int32_t>::max();
    while (p_ != end_ && is_digit(static_cast<unsigned char>(*p_))) {
      const std::int32_t d = *p_++ - '0';
      // Tests before multiplying, as for the integer digits: 2147483647 passes, while 2147483648
      // comes here with exp 214748364 and d 8, above the 7 allowed.
      if (exp > kExpMax / 10 || (exp == kExpMax / 10 && d > kExpMax % 10)) {
        // An exponent beyond 32 bits: too large unless the value is zero or shrinks to zero.
        if (nonzero && positive_exp) return fail_here(SyntaxCode::NumberOutOfRange);
        while (p_ != end_ && is_digit(static_cast<unsigned char>(*p_))) ++p_;
        out = Number{Number::Kind::Float, 0, 0, positive ? 0.0 : -0.0};
        return true;
      }
      exp = exp * 10 + d;
    }
    // An exponent makes the number a float even if its value is whole, so 1e2 is a Float and
    // read_unsigned_slow refuses it.
    is_float = true;
  }

  if (!is_float) {
    if (positive) {
      out = Number{Number::Kind::Unsigned, sig, 0, 0.0};
    } else if (sig == 0 || sig > (1ull << 63)) {
      out = Number{Number::Kind::Float, 0, 0, -static_cast<double>(sig)};  // -0 and wider negatives
    } else {
      // Negating as unsigned avoids signed overflow for sig = 2^63, which becomes the smallest
      // 64-bit integer.
      out = Number{Number::Kind::Negative, 0, static_cast<std::int64_t>(0 - sig), 0.0};
    }
    return true;
  }
  double v = 0.0;
  // Converts from start, so that the minus sign is included. The range has passed the grammar
  // above, which leaves out of range as the one failure to handle.
  const auto res = std::from_chars(start, p_, v);
  if (res.ec == std::errc::result_out_of_range) {
    if (magnitude_too_large(start, p_)) return fail_here(SyntaxCode::NumberOutOfRange);
    v = positive ? 0.0 : -0.0;
  }
  out = Number{Number::Kind::Float, 0, 0, v};
  return true;
}

// Reads a number whose first byte `c` (a minus sign or a digit) is at the cursor.
bool Reader::parse_number_at(int c, Number& out) {
  if (c == '-') {
    // start keeps the address of the minus sign while the cursor moves past it, as parse_number
    // requires.
    const char* start = p_++;
    return parse_number(false, start, out);
  }
  return parse_number(true, p_, out);
}

bool Reader::read_unsigned_slow(int c, std::uint64_t& out, std::uint64_t max, std::string_view expected) {
  Number n;
  if (!starts_number(c)) return fail_invalid_type(expected);
  if (!parse_number_at(c, n)) return false;
  if (n.kind == Number::Kind::Unsigned && n.u <= max) {
    out = n.u;
    return true;
  }
  // A float is reported as the wrong type and an integer outside the range as a wrong value. With
  // max 255, 300 and -5 are invalid values, while 1.5 is an invalid type, as is an integer too
  // wide for 64 bits, because it was read as a float.
  return fail_expected((n.kind == Number::Kind::Float ? "invalid type: " : "invalid value: ") + describe_number(n),
                       expected);
}

// p_ stands after the optional minus sign. The grammar of a value that is only validated.
bool Reader::skip_number() {
  // The 0 returned at the end of input is not a digit, so a number cut short, such as a lone
  // minus, gives InvalidNumber here where parse_number reports an Eof error. Range is not checked
  // either: 1e999 passes.
  auto next_or_null = [this]() -> unsigned char {
    if (p_ == end_) return 0;
    return static_cast<unsigned char>(*p_++);
  };
  auto skip_digits = [this] {
    while (p_ != end_ && is_digit(static_cast<unsigned char>(*p_))) ++p_;
  };
  const unsigned char first = next_or_null();
  if (first == '0') {
    if (p_ != end_ && is_digit(static_cast<unsigned char>(*p_))) return fail_peek(SyntaxCode::InvalidNumber);
  } else if (first >= '1' && first <= '9') {
    skip_digits();
  } else {
    return fail_here(SyntaxCode::InvalidNumber);
  }
  if (p_ != end_ && *p_ == '.') {
    ++p_;
    const char* digits = p_;
    skip_digits();
    if (p_ == digits) return fail_peek(SyntaxCode::InvalidNumber);
  }
  if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
    ++p_;
    if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
    if (!is_digit(next_or_null())) return fail_here(SyntaxCode::InvalidNumber);
    skip_digits();
  }
  return true;
}

// ---- containers -----------------------------------------------------------------------

bool Reader::end_seq() {
  // For a caller that has read all the elements it wants: nothing but the closing bracket is
  // accepted.
  int c = peek_after_ws();
  if (c == ']') {
    ++p_;
    return true;
  }
  if (c == ',') {
    // Looks past the comma to tell a trailing comma, as in [1,2,], from a further element that the
    // caller has no place for, as in [1,2,3].
    ++p_;
    c = peek_after_ws();
    return fail_peek(c == ']' ? SyntaxCode::TrailingComma : SyntaxCode::TrailingCharacters);
  }
  if (c < 0) return fail_peek(SyntaxCode::EofWhileParsingList);
  return fail_peek(SyntaxCode::TrailingCharacters);
}

// ---- skipping -------------------------------------------------------------------------

bool Reader::skip_value(std::string_view& raw) {
  // Called to move the cursor past blanks, so that raw starts at the value's first byte. Skipping
  // stops right after the value, so raw has no whitespace at either end.
  peek_after_ws();
  const char* start = p_;
  if (!skip_value()) return false;
  raw = std::string_view(start, static_cast<std::size_t>(p_ - start));
  return true;
}

// Iterative, so deep input cannot exhaust the stack. Open containers are kept as bits
// (1 = object) and are stepped through like typed ones, with the same nesting limit and
// the same messages; only keys and values are validated instead of decoded.
bool Reader::skip_value() {
  // Two words hold 128 levels, so the nesting that open() admits must not exceed that, or the
  // writes below would run past the array.
  std::uint64_t is_object[2] = {0, 0};
  int frames = 0;
  // Looks at level frames - 1 and so needs at least one open container. With 65 open, the top one
  // is bit 0 of the second word.
  auto top_is_object = [&] { return ((is_object[(frames - 1) >> 6] >> ((frames - 1) & 63)) & 1) != 0; };
  bool first = false;  // a container was just opened
  for (;;) {
    const int c = peek_after_ws();
    switch (c) {
      case -1: return fail_peek(SyntaxCode::EofWhileParsingValue);
      case 'n':
        if (!parse_literal("null")) return false;
        break;
      case 't':
        if (!parse_literal("true")) return false;
        break;
      case 'f':
        if (!parse_literal("false")) return false;
        break;
      case '-':
        ++p_;
        if (!skip_number()) return false;
        break;
      case '"':
        ++p_;
        if (!skip_string()) return false;
        break;
      case '[':
      case '{': {
        if (!open()) return false;
        const std::uint64_t bit = 1ull << (frames & 63);
        if (c == '{') {
          is_object[frames >> 6] |= bit;
        } else {
          // The bit may still be set from an object that was closed earlier at this depth, as in
          // [{},[1]], so it has to be cleared for an array.
          is_object[frames >> 6] &= ~bit;
        }
        ++frames;
        first = true;
        break;
      }
      default:
        // The digit is left unread because skip_number takes the first digit itself; a minus sign
        // is stepped over before the call.
        if (!is_digit(static_cast<unsigned char>(c))) return fail_peek(SyntaxCode::ExpectedSomeValue);
        if (!skip_number()) return false;
    }
    // Close the containers that end here, then stand before the next value.
    for (;;) {
      // With no container open the value is complete, so a scalar at the top level returns on the
      // first pass.
      if (frames == 0) return true;
      const bool obj = top_is_object();
      const Step step = obj ? next_member(first) : next_element(first);
      if (step == Step::Fail) return false;
      if (step == Step::End) {
        consume_close();
        close();
        --frames;
        // The container just closed was itself a value of its parent, so the parent is past its
        // first item. Looping again lets the parent close too, as both levels do in [[1]].
        first = false;
        continue;
      }
      if (obj) {
        // Steps over the key's opening quote, since skip_string starts after it. Once the colon is
        // passed, the outer loop reads the member's value.
        ++p_;
        if (!skip_string() || !colon()) return false;
      }
      break;
    }
  }
}

}  // namespace qovi_demo::json_types
