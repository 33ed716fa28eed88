// The forward-only JSON cursor under the typed record readers: whitespace, strings,
// numbers, literals, container punctuation, skipping of unwanted values, and the error
// value with its position. It never builds a tree; the typed readers pull values
// straight into their fields.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "qovi_demo/src/json_types/error.hpp"
#include "qovi_demo/src/json_types/string_scan.hpp"
#include "qovi_demo/src/json_types/text.hpp"

namespace qovi_demo::json_types {

// The reader's steps between two values are a few instructions each and run for every
// value: forced inline into the typed readers. The fuzz build defines it as plain `inline`:
// under its instrumentation the forced copies make functions that take clang minutes to
// compile, and inlining changes nothing a sanitizer checks.
#ifndef QOVI_JSON_INLINE
#define QOVI_JSON_INLINE [[gnu::always_inline]] inline
#endif

// Faults of the text itself, each with its fixed message.
enum class SyntaxCode : std::uint8_t {
  EofWhileParsingList,
  EofWhileParsingObject,
  EofWhileParsingString,
  EofWhileParsingValue,
  ExpectedColon,
  ExpectedListCommaOrEnd,
  ExpectedObjectCommaOrEnd,
  ExpectedSomeIdent,
  ExpectedSomeValue,
  ExpectedDoubleQuote,
  InvalidEscape,
  InvalidNumber,
  NumberOutOfRange,
  InvalidUnicodeCodePoint,
  ControlCharacterWhileParsingString,
  KeyMustBeAString,
  LoneLeadingSurrogateInHexEscape,
  TrailingComma,
  TrailingCharacters,
  UnexpectedEndOfHexEscape,
  RecursionLimitExceeded,
};

std::string_view syntax_message(SyntaxCode code) noexcept;

// A JSON number as the reader classifies it: a non-negative integer that fits 64 bits,
// a negative integer that fits 64 bits, or anything else (fraction, exponent, -0, wider
// integers) as a double.
struct Number {
  enum class Kind : std::uint8_t { Unsigned, Negative, Float };
  Kind kind = Kind::Unsigned;
  std::uint64_t u = 0;
  std::int64_t i = 0;
  double f = 0.0;
};

// A declared key of up to 15 bytes and its closing quote, as the 16 bytes the text holds
// there (the rest zero); `len` is the key's length, or kNone for longer keys.
struct KeyPattern {
  static constexpr std::uint8_t kNone = 0xff;
  char bytes[16] = {};
  std::uint8_t len = kNone;

  static constexpr KeyPattern of(std::string_view key) noexcept {
    KeyPattern k;
    if (key.size() > 15) return k;
    for (std::size_t i = 0; i < key.size(); ++i) k.bytes[i] = key[i];
    k.bytes[key.size()] = '"';
    k.len = static_cast<std::uint8_t>(key.size());
    return k;
  }
};

// A declared key as compact text holds it between two members, `,"key":` (at most 32
// bytes, so keys of up to 28), for finding the separator, the key and the colon with one
// comparison. `want` selects the pattern's bytes (none for longer keys); `span` is how
// many bytes the comparison reads.
struct MemberPattern {
  char bytes[32] = {};
  std::uint32_t want = 0;
  std::uint8_t len = 0;
  std::uint8_t span = 0;

  static constexpr MemberPattern of(std::string_view key) noexcept {
    MemberPattern m;
    if (key.size() + 4 > sizeof m.bytes) return m;
    m.bytes[0] = ',';
    m.bytes[1] = '"';
    for (std::size_t i = 0; i < key.size(); ++i) m.bytes[2 + i] = key[i];
    m.bytes[2 + key.size()] = '"';
    m.bytes[3 + key.size()] = ':';
    m.len = static_cast<std::uint8_t>(key.size() + 4);
    m.want = m.len == 32 ? ~0u : (1u << m.len) - 1;
    m.span = m.len > 16 ? 32 : 16;
    return m;
  }
};

class Reader {
 public:
  // Nesting limit: 127 levels of arrays and objects are read, opening the 128th fails
  // (also inside skipped values), so deep input cannot exhaust the stack.
  static constexpr int kDepthLimit = 128;

  // What a container step found.
  enum class Step : std::uint8_t { Item, End, Fail };

  // A start past the end of the text reads as the end of the text.
  explicit Reader(std::string_view text, std::size_t pos = 0) noexcept
      : begin_(text.data()),
        p_(text.data() + (pos < text.size() ? pos : text.size())),
        end_(text.data() + text.size()) {}

  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  // Settles the texts' block: one reference per text handed out.
  ~Reader() {
    if (texts_) detail::drop_texts(texts_, kUncounted - texts_made_);
  }

  std::size_t offset() const noexcept { return static_cast<std::size_t>(p_ - begin_); }

  // Skips whitespace; returns the next byte, or -1 at the end of the text.
  QOVI_JSON_INLINE int peek_after_ws() noexcept {
    if (p_ != end_ && static_cast<unsigned char>(*p_) > ' ') return static_cast<unsigned char>(*p_);
    return skip_ws();
  }

  // Skips whitespace and stores the first byte of the value that is due in `c`;
  // fails with "EOF while parsing a value" at the end of the text.
  QOVI_JSON_INLINE bool peek_value(int& c) {
    c = peek_after_ws();
    return c >= 0 || fail_peek(SyntaxCode::EofWhileParsingValue);
  }

  // Value kinds. Each skips leading whitespace and reads one value.
  bool read_text(std::string& out);
  // Into the block that every text of this read shares (see text.hpp).
  bool read_text(Text& out);
  bool read_unsigned(std::uint64_t& out, std::uint64_t max, std::string_view expected);
  bool read_unsigned_slow(int c, std::uint64_t& out, std::uint64_t max, std::string_view expected);
  bool read_bool(bool& out);
  bool read_bool_slow(bool& out);
  // Reads `null` when it is due (is_null = true); otherwise reads nothing.
  bool read_null_if_due(bool& is_null);
  // Validates one value of any shape and depth without storing it; `raw` receives its text.
  bool skip_value();
  bool skip_value(std::string_view& raw);

  // Containers. `open` checks the nesting limit and consumes the bracket at hand.
  QOVI_JSON_INLINE bool open() {
    if (--remaining_depth_ == 0) return fail_peek(SyntaxCode::RecursionLimitExceeded);
    ++p_;
    return true;
  }
  void close() noexcept { ++remaining_depth_; }
  // Array elements: Item when another element is due (after its comma), End at `]`.
  Step next_element(bool& first);
  // After the last element wanted: `]`, or the fault of what stands there instead.
  bool end_seq();
  // Object members: Item with the decoded key when a member is due, End at `}` (not consumed).
  Step next_key(bool& first, std::string_view& key);
  // The same, first trying the key that is likely due: true in `matched` when the key in
  // the text is exactly `likely` (then `key` is left as it was).
  Step next_key(bool& first, std::string_view& key, const KeyPattern& likely, bool& matched);
  // Compact text's common case: true when the member due is `m`'s key with no whitespace
  // around its comma and colon, consumed up to the colon, which stays at hand. False
  // changes nothing. Right after the opening brace (`first`; the cursor stands just past
  // it) the brace takes the comma's place and is not compared.
  QOVI_JSON_INLINE bool at_member(bool& first, const MemberPattern& m) noexcept {
    const char* at = p_ - (first ? 1 : 0);
    if (m.want == 0 || end_ - at < m.span) return false;
    if (!detail::equal_masked32(at, m.bytes, first ? m.want & ~1u : m.want)) return false;
    p_ = at + m.len - 1;
    first = false;
    return true;
  }
  // Compact lists of short plain integers: true when the element due is up to seven digits
  // (no leading zero, at most `max`) followed at once by `,` or `]`; then it is read into
  // `out`, with the comma at hand before it when `after_comma`. False changes nothing.
  QOVI_JSON_INLINE bool take_list_unsigned(bool after_comma, std::uint64_t max, std::uint64_t& out) noexcept {
    const char* at = p_ + (after_comma ? 1 : 0);
    if (end_ - at < 8 || (after_comma && *p_ != ',')) return false;
    // Byte by byte: the branches follow the digits, so the next element's place does not
    // wait for the arithmetic on this one.
    const char* p = at;
    std::uint64_t v = 0;
    for (const char* limit = at + 7; p != limit && is_ascii_digit(*p); ++p)
      v = v * 10 + static_cast<unsigned char>(*p - '0');
    if (p == at || (*p != ',' && *p != ']') || (*at == '0' && p - at > 1) || v > max) return false;
    p_ = p;
    out = v;
    return true;
  }
  // True when `c` is the next byte, whitespace not skipped.
  bool next_is(char c) const noexcept { return p_ != end_ && *p_ == c; }
  // Consumes the colon that at_member left at hand.
  void consume_known_colon() noexcept { ++p_; }
  bool colon();
  // Consumes `close_char` when it is next after whitespace (where a record-level fault
  // of a container is reported: just after its closing bracket).
  void consume_if_next(char close_char) noexcept {
    if (peek_after_ws() == static_cast<unsigned char>(close_char)) ++p_;
  }
  // Consumes the closing bracket that the last step found.
  void consume_close() noexcept { ++p_; }

  // Failures. Each records the error and returns false.
  [[gnu::cold]] bool fail_peek(SyntaxCode code);  // at the byte not yet consumed
  [[gnu::cold]] bool fail_here(SyntaxCode code);  // after the bytes consumed so far
  bool fail_data(std::string message);            // shape fault, after the bytes consumed so far
  // Reads the value at hand to name it: "invalid type: <found>, expected <a><b>".
  bool fail_invalid_type(std::string_view expected_a, std::string_view expected_b = {});
  bool fail_invalid_length(std::size_t n, std::string_view expected_a, std::string_view expected_b = {});
  bool fail_missing_field(std::string_view key);
  bool fail_duplicate_field(std::string_view key);

  // Member path, added innermost first while a failed read unwinds.
  void push_key(std::string_view key) { err_.path.push_back(PathSegment{std::string(key), 0, false}); }
  void push_index(std::size_t i) { err_.path.push_back(PathSegment{{}, i, true}); }

  // After a whole document: only whitespace may follow the value.
  bool finish();

  // The recorded error with its path ordered outermost first.
  Error take_error();

 private:
  int skip_ws() noexcept;
  // p_ stands just after the opening quote. On success `out` views the decoded text: the
  // input itself when the string holds no escape, the scratch buffer otherwise.
  bool scan_string(std::string_view& out);
  bool scan_string_slow(std::string_view& out);
  // Allocates the texts' block at the first text (p_ just after its opening quote).
  void start_texts();
  static bool is_ascii_digit(char c) noexcept {
    return static_cast<unsigned>(static_cast<unsigned char>(c) - '0') < 10u;
  }
  // A string value where one is due (a type error otherwise), decoded into `s`.
  bool scan_text_value(std::string_view& s);
  bool skip_string();
  bool parse_escape();
  bool skip_escape();
  bool decode_hex(std::uint32_t& out);
  bool parse_unicode_escape();
  bool parse_literal(std::string_view word);  // null, true, false
  // Object members: Item when a key is due (its opening quote at hand), End at `}`.
  Step next_member(bool& first);
  bool parse_number(bool positive, const char* start, Number& out);
  bool parse_number_at(int c, Number& out);
  static bool starts_number(int c) noexcept { return c == '-' || (c >= '0' && c <= '9'); }
  bool skip_number();
  bool fail_at(SyntaxCode code, std::size_t index);
  [[gnu::cold]] bool fail_key(int c);  // at a byte that stands where a key is due
  // "<fault>, expected <a><b>".
  bool fail_expected(std::string fault, std::string_view expected_a, std::string_view expected_b = {});
  void set_position(std::size_t index);

  const char* begin_;
  const char* p_;
  const char* end_;
  int remaining_depth_ = kDepthLimit;
  std::string scratch_;  // decoded text of a string that holds escapes
  // The texts' block: allocated at the first text, as large as the rest of the document.
  // It starts with a count no release can reach, and the texts made are settled at the end.
  static constexpr std::size_t kUncounted = std::size_t{1} << 62;
  TextBlock* texts_ = nullptr;
  char* texts_next_ = nullptr;
  std::size_t texts_made_ = 0;
  Error err_;
};

// The container steps are small and run between every two values: inline.

QOVI_JSON_INLINE Reader::Step Reader::next_element(bool& first) {
  int c = peek_after_ws();
  if (c < 0) return fail_peek(SyntaxCode::EofWhileParsingList), Step::Fail;
  if (c == ']') return Step::End;
  if (first) {
    first = false;
    return Step::Item;
  }
  if (c != ',') return fail_peek(SyntaxCode::ExpectedListCommaOrEnd), Step::Fail;
  ++p_;
  c = peek_after_ws();
  if (c == ']') return fail_peek(SyntaxCode::TrailingComma), Step::Fail;
  if (c < 0) return fail_peek(SyntaxCode::EofWhileParsingValue), Step::Fail;
  return Step::Item;
}

QOVI_JSON_INLINE Reader::Step Reader::next_member(bool& first) {
  int c = peek_after_ws();
  if (c == '}') return Step::End;
  if (c < 0) return fail_peek(SyntaxCode::EofWhileParsingObject), Step::Fail;
  if (!first) {
    if (c != ',') return fail_peek(SyntaxCode::ExpectedObjectCommaOrEnd), Step::Fail;
    ++p_;
    c = peek_after_ws();
    if (c == '}') return fail_peek(SyntaxCode::TrailingComma), Step::Fail;
    if (c < 0) return fail_peek(SyntaxCode::EofWhileParsingValue), Step::Fail;
  }
  first = false;
  if (c != '"') return fail_key(c), Step::Fail;
  return Step::Item;
}

QOVI_JSON_INLINE bool Reader::colon() {
  const int c = peek_after_ws();
  if (c == ':') {
    ++p_;
    return true;
  }
  return fail_peek(c < 0 ? SyntaxCode::EofWhileParsingObject : SyntaxCode::ExpectedColon);
}

// Strings, texts and plain integers are most of a document: their common cases are inline.

QOVI_JSON_INLINE bool Reader::scan_string(std::string_view& out) {
  const char* start = p_;
  const char* stop = detail::find_string_special(start, end_);
  if (stop != end_ && *stop == '"') [[likely]] {
    p_ = stop + 1;
    out = std::string_view(start, static_cast<std::size_t>(stop - start));
    return true;
  }
  return scan_string_slow(out);
}

QOVI_JSON_INLINE bool Reader::scan_text_value(std::string_view& s) {
  int c;
  if (!peek_value(c)) return false;
  if (c != '"') return fail_invalid_type("a string");
  ++p_;
  return scan_string(s);
}

QOVI_JSON_INLINE bool Reader::read_text(Text& out) {
  int c;
  if (!peek_value(c)) return false;
  if (c != '"') return fail_invalid_type("a string");
  ++p_;
  if (p_ != end_ && *p_ == '"') {
    ++p_;
    out = Text();
    return true;
  }
  if (!texts_) start_texts();
  // Plain texts are copied while they are scanned, sixteen bytes at a time: every chunk is
  // stored whole at the block's next free byte, and the bytes past the closing quote are
  // written over by the next text. A chunk lies inside the document, and the block has
  // room for the rest of the document past the first text's opening quote, so the store
  // stays inside the block too.
  const char* start = p_;
  const char* src = start;
  char* dst = texts_next_;
  while (end_ - src >= 16) {
    const unsigned mask = detail::copy16_special_mask(dst, src);
    if (mask != 0) {
      const char* stop = src + std::countr_zero(mask);
      if (*stop != '"') break;
      const std::size_t n = static_cast<std::size_t>(stop - start);
      p_ = stop + 1;
      out.adopt_in_place(texts_, std::string_view(texts_next_, n));
      ++texts_made_;
      texts_next_ += n;
      return true;
    }
    src += 16;
    dst += 16;
  }
  std::string_view s;
  if (!scan_string(s)) return false;
  const std::size_t n = s.size();
  if (n != 0) detail::copy_short(texts_next_, s.data(), n);
  out.adopt_in_place(texts_, std::string_view(texts_next_, n));
  ++texts_made_;
  texts_next_ += n;
  return true;
}

QOVI_JSON_INLINE Reader::Step Reader::next_key(bool& first, std::string_view& key, const KeyPattern& likely,
                                               bool& matched) {
  const Step step = next_member(first);
  if (step != Step::Item) return step;
  ++p_;
  if (likely.len != KeyPattern::kNone && end_ - p_ >= 16 && detail::equal_prefix16(p_, likely.bytes, likely.len + 1u)) {
    p_ += likely.len + 1;
    matched = true;
    return Step::Item;
  }
  matched = false;
  return scan_string(key) ? Step::Item : Step::Fail;
}

QOVI_JSON_INLINE Reader::Step Reader::next_key(bool& first, std::string_view& key) {
  const Step step = next_member(first);
  if (step != Step::Item) return step;
  ++p_;
  return scan_string(key) ? Step::Item : Step::Fail;
}

// `true` and `false` with room after them are compared as words.
QOVI_JSON_INLINE bool Reader::read_bool(bool& out) {
  static_assert(std::endian::native == std::endian::little);
  if (end_ - p_ >= 5) {
    std::uint32_t w;
    std::memcpy(&w, p_, 4);
    if (w == detail::le32("true")) {
      p_ += 4;
      out = true;
      return true;
    }
    if (w == detail::le32("fals") && p_[4] == 'e') {
      p_ += 5;
      out = false;
      return true;
    }
  }
  return read_bool_slow(out);
}

QOVI_JSON_INLINE bool Reader::read_unsigned(std::uint64_t& out, std::uint64_t max, std::string_view expected) {
  int c;
  if (!peek_value(c)) return false;
  // Most numbers are short plain integers: up to 19 digits always fit 64 bits. Anything
  // else (a fraction, an exponent, a leading zero, more digits, a sign, a value over
  // `max`) takes the full grammar, which also names the fault.
  if (is_ascii_digit(static_cast<char>(c))) {
    const char* p = p_;
    const char* limit = end_ - p > 19 ? p + 19 : end_;
    std::uint64_t v = 0;
    while (p != limit && is_ascii_digit(*p)) v = v * 10 + static_cast<unsigned char>(*p++ - '0');
    const bool ends_plain = p == end_ || (!is_ascii_digit(*p) && *p != '.' && (*p | 0x20) != 'e');
    if (ends_plain && (c != '0' || p - p_ == 1) && v <= max) {
      p_ = p;
      out = v;
      return true;
    }
  }
  return read_unsigned_slow(c, out, max, expected);
}

}  // namespace qovi_demo::json_types
