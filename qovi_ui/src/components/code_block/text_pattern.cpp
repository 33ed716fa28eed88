// Compiling a pattern reads the expression once; matching runs the pattern's positions as
// a set of states over the text (one bit per position), so no input can deepen the stack.
#include "qovi_ui/src/components/code_block/text_pattern.hpp"

#include <bit>

namespace qovi_ui::code_block {

namespace {

using Bytes = std::bitset<256>;

Bytes byte_range(unsigned char from, unsigned char to) {
  Bytes b;
  for (unsigned c = from; c <= to; ++c) b.set(c);
  return b;
}

// The class of a class escape ("\d", "\w", "\s" and their negations), or none.
std::optional<Bytes> class_escape(char c) {
  const Bytes digits = byte_range('0', '9');
  const Bytes word = digits | byte_range('A', 'Z') | byte_range('a', 'z') | byte_range('_', '_');
  Bytes space;
  for (unsigned char s : {' ', '\t', '\n', '\v', '\f', '\r'}) space.set(s);
  switch (c) {
    case 'd': return digits;
    case 'D': return ~digits;
    case 'w': return word;
    case 'W': return ~word;
    case 's': return space;
    case 'S': return ~space;
    default: return std::nullopt;
  }
}

// The byte of a character escape ("\n", "\." and the like), or none for a letter or digit
// that names something this matcher does not know (back-references, "\b", "\u...").
std::optional<unsigned char> char_escape(char c) {
  switch (c) {
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'f': return '\f';
    case 'v': return '\v';
    default: break;
  }
  const auto u = static_cast<unsigned char>(c);
  const bool alnum = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
  if (alnum) return std::nullopt;
  return u;
}

// One escape after a backslash, as a class of bytes.
std::optional<Bytes> escape_bytes(char c) {
  if (auto cls = class_escape(c)) return cls;
  if (auto byte = char_escape(c)) return Bytes().set(*byte);
  return std::nullopt;
}

// A bracketed class starting after its "[": the bytes, and the position after its "]".
std::optional<std::pair<Bytes, std::size_t>> bracket_class(std::string_view expr, std::size_t i) {
  Bytes bytes;
  const bool negated = i < expr.size() && expr[i] == '^';
  if (negated) ++i;
  while (i < expr.size() && expr[i] != ']') {
    // One member: an escape or a byte, and when a "-" and a byte follow, a range.
    std::optional<unsigned char> low;
    if (expr[i] == '\\') {
      if (++i == expr.size()) return std::nullopt;
      if (auto cls = class_escape(expr[i])) {
        bytes |= *cls;
        ++i;
        continue;
      }
      low = char_escape(expr[i]);
      if (!low) return std::nullopt;
    } else {
      low = static_cast<unsigned char>(expr[i]);
    }
    ++i;
    if (i + 1 < expr.size() && expr[i] == '-' && expr[i + 1] != ']') {
      std::optional<unsigned char> high = static_cast<unsigned char>(expr[i + 1]);
      i += 2;
      if (*high == '\\') {
        if (i == expr.size()) return std::nullopt;
        high = char_escape(expr[i++]);
      }
      if (!high || *high < *low) return std::nullopt;
      bytes |= byte_range(*low, *high);
    } else {
      bytes.set(*low);
    }
  }
  if (i == expr.size()) return std::nullopt;  // no "]"
  return std::pair{negated ? ~bytes : bytes, i + 1};
}

}  // namespace

std::optional<TextPattern> TextPattern::compile(std::string_view expr) {
  TextPattern p;
  for (std::size_t i = 0; i < expr.size();) {
    Item item;
    const char c = expr[i++];
    switch (c) {
      case '^': item.kind = Kind::Begin; break;
      case '$': item.kind = Kind::End; break;
      case '.': item.bytes = ~(Bytes().set('\n').set('\r')); break;
      case '[': {
        auto cls = bracket_class(expr, i);
        if (!cls) return std::nullopt;
        item.bytes = cls->first;
        i = cls->second;
        break;
      }
      case '\\': {
        if (i == expr.size()) return std::nullopt;
        auto bytes = escape_bytes(expr[i++]);
        if (!bytes) return std::nullopt;
        item.bytes = *bytes;
        break;
      }
      case '|':
      case '(':
      case ')':
      case ']':
      case '{':
      case '}':
      case '*':
      case '+':
      case '?': return std::nullopt;
      default: item.bytes.set(static_cast<unsigned char>(c)); break;
    }
    const char quantifier = i < expr.size() ? expr[i] : '\0';
    if (quantifier == '*' || quantifier == '+' || quantifier == '?') {
      ++i;
      if (item.kind != Kind::Bytes) return std::nullopt;
      if (i < expr.size() && (expr[i] == '*' || expr[i] == '+' || expr[i] == '?' || expr[i] == '{'))
        return std::nullopt;
      if (quantifier == '+') p.items_.push_back(item);
      item.optional = true;
      item.repeats = quantifier != '?';
    }
    p.items_.push_back(item);
    if (p.items_.size() > kMaxItems) return std::nullopt;
  }
  p.anchored_ = !p.items_.empty() && p.items_.front().kind == Kind::Begin;
  return p;
}

TextPattern::States TextPattern::closure(States states, std::size_t at, std::size_t size) const noexcept {
  // Every free step leads one position on, so one pass in order reaches them all.
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (!(states >> i & 1)) continue;
    const Item& item = items_[i];
    const bool free = item.kind == Kind::Bytes ? item.optional : item.kind == Kind::Begin ? at == 0 : at == size;
    if (free) states |= States{1} << (i + 1);
  }
  return states;
}

bool TextPattern::search(std::string_view text) const noexcept {
  const States start = 1;
  const States match = States{1} << items_.size();
  States states = closure(start, 0, text.size());
  for (std::size_t at = 0; !(states & match); ++at) {
    if (at == text.size() || (states == 0 && anchored_)) return false;
    const auto byte = static_cast<unsigned char>(text[at]);
    States next = anchored_ ? 0 : start;
    for (States rest = states & (match - 1); rest != 0; rest &= rest - 1) {
      const auto i = static_cast<std::size_t>(std::countr_zero(rest));
      const Item& item = items_[i];
      if (item.kind != Kind::Bytes || !item.bytes.test(byte)) continue;
      next |= item.repeats ? States{1} << i | States{1} << (i + 1) : States{1} << (i + 1);
    }
    states = closure(next, at + 1, text.size());
  }
  return true;
}

}  // namespace qovi_ui::code_block
