// Escapers for every dynamic value a render writes: HTML text, attribute values, and
// the contents of script and style elements. Special bytes are found with vector compares
// (AVX-512 or AVX2 where the processor has them, SSE2 otherwise) and the output is
// written straight into room the writer lends; where it cannot, unescaped runs go out as
// single appends.
// Most values are short (a title, a class, a URL): up to 64 bytes they take one vector
// check and, when nothing needs escaping, one store. The vector code is compiled once,
// in escape.cpp (its templates over the escape kind are declared `extern template` here);
// the writer-facing templates here stay small.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include <emmintrin.h>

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

// First byte in [p, end) that may need escaping, or end (escape.cpp, vector compares).
template <bool Attr>
const char* find_special(const char* p, const char* end) noexcept;

// What each byte becomes: up to 8 bytes (written with one store) and the count kept.
// 0xC2 maps to itself; the caller turns C2 A0 into "&nbsp;".
struct Replacement {
  char bytes[8];
  std::uint8_t len;
};

template <bool Attr>
constexpr std::array<Replacement, 256> make_replacements() {
  std::array<Replacement, 256> t{};
  for (int c = 0; c < 256; ++c) t[c] = Replacement{{static_cast<char>(c)}, 1};
  auto set = [&](unsigned char c, std::string_view rep) {
    Replacement r{};
    for (std::size_t i = 0; i < rep.size(); ++i) r.bytes[i] = rep[i];
    r.len = static_cast<std::uint8_t>(rep.size());
    t[c] = r;
  };
  set('&', "&amp;");
  set('<', "&lt;");
  set('>', "&gt;");
  set(0, kReplacementChar);
  if (Attr) {
    set('"', "&quot;");
    set('\'', "&#39;");
  }
  return t;
}
template <bool Attr>
inline constexpr std::array<Replacement, 256> kReplacements = make_replacements<Attr>();
inline constexpr Replacement kNbsp{{'&', 'n', 'b', 's', 'p', ';'}, 6};

// Writes the replacement of the byte at `p` at `out`; returns how many input bytes it took
// and adds the output length to `out`.
template <bool Attr>
inline std::size_t put_replacement(const char* p, const char* end, char*& out) {
  const unsigned char c = static_cast<unsigned char>(*p);
  if (c == 0xC2 && end - p >= 2 && static_cast<unsigned char>(p[1]) == 0xA0) {
    std::memcpy(out, kNbsp.bytes, 8);
    out += kNbsp.len;
    return 2;
  }
  const Replacement& r = kReplacements<Attr>[c];
  std::memcpy(out, r.bytes, 8);
  out += r.len;
  return 1;
}

// 0xFF in each byte of `v` that may need escaping. Bit tricks halve the compares:
// (v | 2) == '>' matches '<' and '>', (v | 4) == '&' matches '&' and '"'.
template <bool Attr>
[[gnu::always_inline]] inline __m128i special_bytes16(__m128i v) {
  const __m128i brackets = _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(2)), _mm_set1_epi8('>'));
  const __m128i amp = Attr ? _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(4)), _mm_set1_epi8('&'))
                           : _mm_cmpeq_epi8(v, _mm_set1_epi8('&'));
  __m128i m =
      _mm_or_si128(_mm_or_si128(brackets, amp), _mm_or_si128(_mm_cmpeq_epi8(v, _mm_setzero_si128()),
                                                             _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(0xC2)))));
  if constexpr (Attr) m = _mm_or_si128(m, _mm_cmpeq_epi8(v, _mm_set1_epi8('\'')));
  return m;
}

[[gnu::always_inline]] inline __m128i load16(const char* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
[[gnu::always_inline]] inline void store16(char* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// Texts of 8 to 32 bytes with nothing to escape, checked and stored where the value is
// written, without a call (SSE2, which every x86-64 has; the text is read as two
// overlapping halves, no byte past its end). Returns the output's end, or null when the
// text is of another length or holds a byte that may need escaping.
template <bool Attr>
[[gnu::always_inline]] inline char* store_if_clean_8_32(const char* p, std::size_t n, char* out) noexcept {
  if (n - 8 > 24) return nullptr;  // below 8 the subtraction wraps
  // Where a value comes from a table of literals, GCC follows the pointer to one of them
  // down a path of another length and warns of a read past it; hide where it points.
  __asm__("" : "+r"(p));
  if (n <= 16) {
    const __m128i head = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    const __m128i tail = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + n - 8));
    if (_mm_movemask_epi8(special_bytes16<Attr>(_mm_unpacklo_epi64(head, tail))) != 0) return nullptr;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), head);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + n - 8), tail);
  } else {
    const __m128i head = load16(p), tail = load16(p + n - 16);
    if (_mm_movemask_epi8(_mm_or_si128(special_bytes16<Attr>(head), special_bytes16<Attr>(tail))) != 0) return nullptr;
    store16(out, head);
    store16(out + n - 16, tail);
  }
  return out + n;
}

// Texts of up to `kShortText` bytes: checked whole and, when nothing needs escaping,
// stored whole. `out` must have room for `kShortRoom` bytes.
inline constexpr std::size_t kShortText = 64;
inline constexpr std::size_t kShortRoom = 6 * kShortText + 64;
template <bool Attr>
char* escape_short(const char* p, std::size_t n, char* out) noexcept;
template <bool Attr>
char* escape_short_sse2(const char* p, std::size_t n, char* out) noexcept;
template <bool Attr>
char* escape_short_avx2(const char* p, std::size_t n, char* out) noexcept;

// The window loop of the escapers for each instruction set, compiled once in escape.cpp:
// escapes [p, stop) into room the writer lent; the input may be read up to `limit` (its
// true end). `out` must have room for 6 bytes per input byte plus 64.
template <bool Attr>
char* escape_direct_sse2(const char* p, const char* stop, const char* limit, char* out) noexcept;
template <bool Attr>
char* escape_direct_avx2(const char* p, const char* stop, const char* limit, char* out) noexcept;
template <bool Attr>
char* escape_direct_avx512(const char* p, const char* stop, const char* limit, char* out) noexcept;

extern template const char* find_special<false>(const char*, const char*) noexcept;
extern template const char* find_special<true>(const char*, const char*) noexcept;
extern template char* escape_short<false>(const char*, std::size_t, char*) noexcept;
extern template char* escape_short<true>(const char*, std::size_t, char*) noexcept;
extern template char* escape_short_sse2<false>(const char*, std::size_t, char*) noexcept;
extern template char* escape_short_sse2<true>(const char*, std::size_t, char*) noexcept;
extern template char* escape_short_avx2<false>(const char*, std::size_t, char*) noexcept;
extern template char* escape_short_avx2<true>(const char*, std::size_t, char*) noexcept;
extern template char* escape_direct_sse2<false>(const char*, const char*, const char*, char*) noexcept;
extern template char* escape_direct_sse2<true>(const char*, const char*, const char*, char*) noexcept;
extern template char* escape_direct_avx2<false>(const char*, const char*, const char*, char*) noexcept;
extern template char* escape_direct_avx2<true>(const char*, const char*, const char*, char*) noexcept;
extern template char* escape_direct_avx512<false>(const char*, const char*, const char*, char*) noexcept;
extern template char* escape_direct_avx512<true>(const char*, const char*, const char*, char*) noexcept;

// Read once at start-up. A render that runs before this is set (from another file's
// static initializer) takes the SSE2 path, which writes the same bytes.
inline const bool kCpuHasAvx2 = __builtin_cpu_supports("avx2");
inline bool cpu_has_avx2() noexcept { return kCpuHasAvx2; }
// The AVX-512 kernels need its byte and word instructions, VBMI's byte permutes and
// VBMI2's byte compress (and BMI2's bzhi).
inline const bool kCpuHasAvx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                                  __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi") &&
                                  __builtin_cpu_supports("avx512vbmi2") && __builtin_cpu_supports("bmi2");
inline bool cpu_has_avx512() noexcept { return kCpuHasAvx512; }

// The window loop for the instruction set this processor has.
template <bool Attr>
inline char* escape_html_direct(const char* p, const char* const stop, const char* const limit, char* out) noexcept {
  if (cpu_has_avx512()) return escape_direct_avx512<Attr>(p, stop, limit, out);
  if (cpu_has_avx2()) return escape_direct_avx2<Attr>(p, stop, limit, out);
  return escape_direct_sse2<Attr>(p, stop, limit, out);
}

// Run-by-run escaping through the writer's ordinary appends; used where the writer cannot
// hand out enough contiguous room (near the end of a chained block).
template <bool Attr, class W>
inline void escape_html_runs(const char* p, const char* const end, W& w) {
  const char* run = p;
  for (;;) {
    p = find_special<Attr>(p, end);
    if (p == end) break;
    const unsigned char c = static_cast<unsigned char>(*p);
    const bool nbsp = c == 0xC2 && end - p >= 2 && static_cast<unsigned char>(p[1]) == 0xA0;
    if (c == 0xC2 && !nbsp) {
      ++p;  // another character starting with C2: part of the run
      continue;
    }
    const Replacement& r = nbsp ? kNbsp : kReplacements<Attr>[c];
    if (p != run) w.extend(run, static_cast<std::size_t>(p - run));
    w.extend(r.bytes, r.len);
    p += nbsp ? 2 : 1;
    run = p;
  }
  if (end != run) w.extend(run, static_cast<std::size_t>(end - run));
}

// Writers that can lend a stretch of contiguous room (`direct_room`) and then keep the
// bytes written into it (`commit`).
template <class W>
concept DirectWriter = requires(W& w, std::size_t n) {
  { w.direct_room(n) } -> std::same_as<char*>;
  w.commit(n);
};

// Texts longer than `kShortText`, and short ones where the writer has not the room for
// them: large slices where the writer has the room, small ones near the end of a chained
// block, and plain appends when not even that fits. A slice never ends between C2 and A0.
template <bool Attr, class W>
[[gnu::noinline]] void escape_html_long(const char* p, const char* const end, W& w) {
  while (p != end) {
    char* room = nullptr;
    const char* stop = end;
    for (std::size_t slice : {std::size_t{4096}, std::size_t{256}}) {
      stop = static_cast<std::size_t>(end - p) > slice ? p + slice : end;
      while (stop != end && static_cast<unsigned char>(stop[-1]) == 0xC2) ++stop;
      if ((room = w.direct_room(6 * static_cast<std::size_t>(stop - p) + 64))) break;
    }
    if (room) {
      w.commit(static_cast<std::size_t>(escape_html_direct<Attr>(p, stop, end, room) - room));
    } else {
      escape_html_runs<Attr>(p, stop, w);
    }
    p = stop;
  }
}

// Inlined where values are written: a short text goes to the short path in one call.
template <bool Attr, class W>
inline void escape_html(std::string_view text, W& w) {
  const char* p = text.data();
  const std::size_t n = text.size();
  if constexpr (DirectWriter<W>) {
    if (n <= kShortText) [[likely]] {
      if (char* room = w.direct_room(kShortRoom)) [[likely]] {
        char* end = store_if_clean_8_32<Attr>(p, n, room);
        if (!end) end = escape_short<Attr>(p, n, room);
        w.commit(static_cast<std::size_t>(end - room));
        return;
      }
    }
    escape_html_long<Attr>(p, p + n, w);
  } else {
    escape_html_runs<Attr>(p, p + n, w);
  }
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
// never close their element. With `NoCommentOpen`, "<!--" is written "\u003C!--": after
// it the tokenizer would read "<script" as a nested script that the real closing tag
// no longer ends.
template <bool NoCommentOpen, class W>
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
    } else if (NoCommentOpen && rest.starts_with("!--")) {
      w.extend(run, static_cast<std::size_t>(p - run));
      w.extend("\\u003C", 6);
      run = p + 1;  // continue with the "!--"
    }
    ++p;
  }
  if (end != run) w.extend(run, static_cast<std::size_t>(end - run));
}

}  // namespace detail

// True when HTML escaping (text or attribute) would leave `s` unchanged, so that a fixed
// text may be written as it stands; meant for compile-time checks of tables.
constexpr bool escapes_to_itself(std::string_view s) noexcept {
  for (char c : s)
    if (detail::kSpecial<true>[static_cast<unsigned char>(c)]) return false;  // a superset of text's
  return true;
}

// True when HTML text escaping would leave `s` unchanged (it may hold quotes).
constexpr bool escapes_to_itself_as_text(std::string_view s) noexcept {
  for (char c : s)
    if (detail::kSpecial<false>[static_cast<unsigned char>(c)]) return false;
  return true;
}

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

// Script contents: unchanged but for "</script" in any case, written "<\/script", and
// "<!--", written "\u003C!--". A script holds either only inside a JSON or JavaScript
// string, where the escapes read back as the same characters.
template <class W>
inline void escape_script(std::string_view text, W& w) {
  detail::escape_raw_text<true>(text, "script", w);
}

// Style contents: unchanged but for "</style" in any case, written "<\/style".
template <class W>
inline void escape_style(std::string_view text, W& w) {
  detail::escape_raw_text<false>(text, "style", w);
}

}  // namespace qovi_core::shared
