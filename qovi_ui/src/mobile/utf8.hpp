// UTF-8 validation with a message that says where the text stops being UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qovi_ui::mobile {

// None for valid UTF-8; otherwise "invalid utf-8 sequence of N bytes from index I" (N bytes
// starting at I form no character) or "incomplete utf-8 byte sequence from index I" (the
// text ends inside a character).
inline std::optional<std::string> utf8_error(std::string_view s) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char b = byte(i);
    if (b < 0x80) {
      ++i;
      continue;
    }
    std::size_t width = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF)
      width = 2;
    else if (b >= 0xE0 && b <= 0xEF)
      width = 3, lo = b == 0xE0 ? 0xA0 : 0x80, hi = b == 0xED ? 0x9F : 0xBF;
    else if (b >= 0xF0 && b <= 0xF4)
      width = 4, lo = b == 0xF0 ? 0x90 : 0x80, hi = b == 0xF4 ? 0x8F : 0xBF;
    std::size_t bad_len = 0;  // bytes that form no character, or 0 when the text ends first
    bool incomplete = false;
    if (width == 0) {
      bad_len = 1;
    } else {
      for (std::size_t k = 1; k < width; ++k) {
        if (i + k >= s.size()) {
          incomplete = true;
          break;
        }
        const unsigned char c = byte(i + k);
        const bool ok = k == 1 ? (c >= lo && c <= hi) : (c >= 0x80 && c <= 0xBF);
        if (!ok) {
          bad_len = k;
          break;
        }
      }
    }
    if (incomplete) return "incomplete utf-8 byte sequence from index " + std::to_string(i);
    if (bad_len != 0)
      return "invalid utf-8 sequence of " + std::to_string(bad_len) + " bytes from index " + std::to_string(i);
    i += width;
  }
  return std::nullopt;
}

}  // namespace qovi_ui::mobile
