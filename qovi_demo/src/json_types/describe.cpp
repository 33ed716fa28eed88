/*
 * Turns values into text for messages: a number through append_float, a string as a quoted literal
 * with escapes. quoted_text decodes its input one code point at a time and asks shown_as_escape
 * whether to copy the original bytes or write the code point in hex.
 */
#include "qovi_demo/src/json_types/describe.hpp"

#include <charconv>

#include "qovi_core/src/shared/float_text.hpp"

namespace qovi_demo::json_types {

std::string shortest_float(double v) {
  std::string out;
  qovi_core::shared::append_float(out, v, qovi_core::shared::FloatLayout::Plain);
  return out;
}

namespace {

// Code points shown as escapes: controls, invisible format characters and combining marks,
// which would otherwise change or hide the text around them in a message.
bool shown_as_escape(std::uint32_t cp) {
  if (cp < 0x20 || (cp >= 0x7f && cp <= 0x9f)) return true;
  if (cp == 0xad || cp == 0x34f || cp == 0x61c || cp == 0x180e || cp == 0xfeff) return true;
  if (cp >= 0x300 && cp <= 0x36f) return true;  // combining diacritical marks
  if (cp >= 0x1ab0 && cp <= 0x1aff) return true;
  if (cp >= 0x1dc0 && cp <= 0x1dff) return true;
  if (cp >= 0x200b && cp <= 0x200f) return true;  // zero-width and direction marks
  if (cp >= 0x2028 && cp <= 0x202e) return true;  // line/paragraph separators, embeddings
  if (cp >= 0x2060 && cp <= 0x206f) return true;
  if (cp >= 0x20d0 && cp <= 0x20ff) return true;
  if (cp >= 0xfe00 && cp <= 0xfe0f) return true;  // variation selectors
  if (cp >= 0xfe20 && cp <= 0xfe2f) return true;
  if (cp >= 0xfff9 && cp <= 0xfffb) return true;
  // The mask ignores the lowest bit and the plane, so this catches the last two code points of
  // each plane, such as 0xffff and 0x1fffe.
  if ((cp & 0xfffe) == 0xfffe) return true;         // noncharacters
  if (cp >= 0xe0000 && cp <= 0xe0fff) return true;  // tags and supplementary variation selectors
  return false;
}

void append_unicode_escape(std::string& out, std::uint32_t cp) {
  char hex[16];
  auto res = std::to_chars(hex, hex + sizeof hex, cp, 16);
  out += "\\u{";
  out.append(hex, res.ptr);
  out.push_back('}');
}

}  // namespace

std::string quoted_text(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out.push_back('"');
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // In valid UTF-8 the bytes of longer sequences are all 0x80 or above, so a quote or backslash
    // found here is a real character.
    if (c < 0x80) {
      switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\0': out += "\\0"; break;
        default:
          if (shown_as_escape(c)) {
            append_unicode_escape(out, c);
          } else {
            out.push_back(static_cast<char>(c));
          }
      }
      ++i;
      continue;
    }
    // Texts reaching here are valid UTF-8.
    std::size_t n = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : 2;
    // Keeps the reads below inside s if the last sequence is cut short.
    if (i + n > s.size()) n = s.size() - i;
    std::uint32_t cp = n == 2 ? (c & 0x1fu) : n == 3 ? (c & 0x0fu) : (c & 0x07u);
    for (std::size_t j = 1; j < n; ++j) cp = (cp << 6) | (static_cast<unsigned char>(s[i + j]) & 0x3fu);
    if (shown_as_escape(cp)) {
      append_unicode_escape(out, cp);
    } else {
      out.append(s.substr(i, n));
    }
    i += n;
  }
  out.push_back('"');
  return out;
}

}  // namespace qovi_demo::json_types
