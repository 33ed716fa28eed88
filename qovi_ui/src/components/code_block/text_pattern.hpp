// The text patterns of a highlights query's `#match?` predicates, matched without
// recursion, in time linear in the text and in constant stack: a pattern is a row of
// items (a byte, a class of bytes, "." or an anchor "^" or "$"), each optionally
// followed by "*", "+" or "?". The text is read byte by byte. Alternation, groups,
// counted repeats and back-references are refused when the pattern is compiled.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace qovi_ui::code_block {

class TextPattern {
 public:
  // The pattern of an ECMAScript regular expression of the form above; none when it uses
  // anything else.
  static std::optional<TextPattern> compile(std::string_view expr);

  // Whether some part of `text` matches (as `regex_search` would answer).
  bool search(std::string_view text) const noexcept;

 private:
  enum class Kind : std::uint8_t { Bytes, Begin, End };
  struct Item {
    Kind kind = Kind::Bytes;
    bool optional = false;  // "?" or "*"
    bool repeats = false;   // "*" (a "+" is the item once, then starred)
    std::bitset<256> bytes;
  };
  // A set of positions in `items_`; position `items_.size()` is the match.
  using States = std::uint64_t;
  static constexpr std::size_t kMaxItems = 63;

  States closure(States states, std::size_t at, std::size_t size) const noexcept;

  std::vector<Item> items_;
  bool anchored_ = false;  // starts with "^": tried at the text's start only
};

}  // namespace qovi_ui::code_block
