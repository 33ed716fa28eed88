// Escapers for every dynamic value a render writes: HTML text, attribute values, and
// the contents of script and style elements. Unescaped runs are found with 16-byte
// vector compares and copied with one write each.
#pragma once

#include <emmintrin.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace qovi_core::shared {

namespace detail {

inline constexpr std::string_view kReplacementChar = "\xEF\xBF\xBD";  // U+FFFD for NUL

// Bytes that stop an unescaped run. 0xC2 stops it too because U+00A0 (C2 A0) becomes
// "&nbsp;"; other characters that start with C2 are copied on.
template <bool Attr>
constexpr std::array<bool, 256> make_special_table() {
  std::array<bool, 256> t{};
  t['&'] = t['<'] = t['>'] = t[0] = t[0xC2] = true;
  if (Attr) t['"'] = t['\''] = true;
  return t;
}
template <bool Attr>
inline constexpr std::array<bool, 256> kSpecial = make_special_table<Attr>();

template <bool Attr>
inline int special_mask16(const char* p) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  __m128i m = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('&')),
                                        _mm_cmpeq_epi8(v, _mm_set1_epi8('<'))),
                           _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('>')),
                                        _mm_cmpeq_epi8(v, _mm_setzero_si128())));
  m = _mm_or_si128(m, _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(0xC2))));
  if constexpr (Attr) {
    m = _mm_or_si128(m, _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')),
                                     _mm_cmpeq_epi8(v, _mm_set1_epi8('\''))));
  }
  return _mm_movemask_epi8(m);
}

// First byte in [p, end) that may need escaping, or end.
template <bool Attr>
inline const char* find_special(const char* p, const char* end) {
  while (end - p >= 32) {
    int lo = special_mask16<Attr>(p);
    int hi = special_mask16<Attr>(p + 16);
    if (lo | hi) {
      unsigned mask = static_cast<unsigned>(lo) | (static_cast<unsigned>(hi) << 16);
      return p + __builtin_ctz(mask);
    }
    p += 32;
  }
  if (end - p >= 16) {
    if (int m = special_mask16<Attr>(p)) return p + __builtin_ctz(static_cast<unsigned>(m));
    p += 16;
  }
  while (p < end && !kSpecial<Attr>[static_cast<unsigned char>(*p)]) ++p;
  return p;
}

template <bool Attr, class W>
inline void escape_html(std::string_view text, W& w) {
  const char* p = text.data();
  const char* const end = p + text.size();
  const char* run = p;
  for (;;) {
    p = find_special<Attr>(p, end);
    if (p == end) break;
    std::string_view rep;
    std::size_t consumed = 1;
    switch (static_cast<unsigned char>(*p)) {
      case '&': rep = "&amp;"; break;
      case '<': rep = "&lt;"; break;
      case '>': rep = "&gt;"; break;
      case '"': rep = "&quot;"; break;
      case '\'': rep = "&#39;"; break;
      case 0: rep = kReplacementChar; break;
      default:  // 0xC2
        if (end - p >= 2 && static_cast<unsigned char>(p[1]) == 0xA0) {
          rep = "&nbsp;";
          consumed = 2;
        } else {
          ++p;  // another character starting with C2: part of the run
          continue;
        }
    }
    if (p != run) w.extend(run, static_cast<std::size_t>(p - run));
    w.extend_static(rep);
    p += consumed;
    run = p;
  }
  if (end != run) w.extend(run, static_cast<std::size_t>(end - run));
}

constexpr char ascii_lower(char c) noexcept { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// True when `s` starts with `lower_prefix`, comparing ASCII letters in any case.
constexpr bool starts_with_icase(std::string_view s, std::string_view lower_prefix) noexcept {
  if (s.size() < lower_prefix.size()) return false;
  for (std::size_t i = 0; i < lower_prefix.size(); ++i)
    if (ascii_lower(s[i]) != lower_prefix[i]) return false;
  return true;
}

// Writes raw-text element contents unchanged except that every "</" + tag (tag name in
// any letter case, whatever follows) gets a backslash after its "<", so the contents can
// never close their element.
template <class W>
inline void escape_raw_text(std::string_view text, std::string_view lower_tag, W& w) {
  const char* p = text.data();
  const char* const end = p + text.size();
  const char* run = p;
  while (p < end) {
    const void* lt = std::memchr(p, '<', static_cast<std::size_t>(end - p));
    if (!lt) break;
    p = static_cast<const char*>(lt);
    std::string_view rest(p + 1, static_cast<std::size_t>(end - p - 1));
    if (!rest.empty() && rest[0] == '/' && starts_with_icase(rest.substr(1), lower_tag)) {
      w.extend(run, static_cast<std::size_t>(p + 1 - run));  // up to and including '<'
      w.push('\\');
      run = p + 1;  // continue with the '/'
    }
    ++p;
  }
  if (end != run) w.extend(run, static_cast<std::size_t>(end - run));
}

}  // namespace detail

// HTML text: & < > become entities, NUL becomes U+FFFD, U+00A0 becomes "&nbsp;".
template <class W>
inline void escape_text(std::string_view text, W& w) {
  detail::escape_html<false>(text, w);
}

// Attribute values: as text, and " and ' become "&quot;" and "&#39;".
template <class W>
inline void escape_attr_value(std::string_view value, W& w) {
  detail::escape_html<true>(value, w);
}

// Script contents: unchanged but for "</script" in any case, written "<\/script".
template <class W>
inline void escape_script(std::string_view text, W& w) {
  detail::escape_raw_text(text, "script", w);
}

// Style contents: unchanged but for "</style" in any case, written "<\/style".
template <class W>
inline void escape_style(std::string_view text, W& w) {
  detail::escape_raw_text(text, "style", w);
}

}  // namespace qovi_core::shared
