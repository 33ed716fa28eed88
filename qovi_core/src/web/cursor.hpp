// A run of appends that keeps the writer's write position in a local.
//
// Every append through the context loads the writer's length, copies, and stores it back:
// the bytes go through a `char*`, which the compiler must assume may point at the length
// itself, so it cannot keep the length in a register from one append to the next. A
// render with many small appends in a row (a card, a row of a list) opens a `Cursor` on
// its context instead: the cursor takes the writer's unused room once, appends into it
// through pointers that live in registers, and hands the end back when it closes.
//
//   Cursor cx(page_cx);           // same verbs: cx.chunk / text / attr / num / attr_if / ...
//   cx.chunk(R"(<div class="card">)");
//   cx.text(card.title);
//
// While a cursor is open, the render writes only through it; `with_context` lends the
// context to a render that takes one. Where the room runs out (the end of a chained
// block, a growable buffer that is full), the append goes through the context and the
// cursor takes the new room afterwards; the bytes are the same either way.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include <emmintrin.h>

#include "itoa_lut/src/itoa_lut.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/shared/copy_bytes.hpp"
#include "qovi_core/src/shared/escape.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_core::web {

// Writers that lend all their unused room at once (`spare`) and keep what was written
// into it up to a position (`commit_to`).
template <class W>
concept SpareRoomWriter = requires(W& w, char* end) {
  { w.spare() } -> std::same_as<std::span<char>>;
  w.commit_to(end);
};

// The verbs are forced inline: a verb compiled on its own would take the cursor's
// address, and the cursor would live in memory like the writer it stands in for.
template <class W>
class Cursor {
 public:
  explicit Cursor(WebContext<W>& cx) noexcept : cx_(cx) { take_room(); }
  ~Cursor() { give_back(); }
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;

  // Fixed markup, written as it stands.
  [[gnu::always_inline]] void chunk(std::string_view markup) {
    if constexpr (kLocal) {
      if (markup.size() <= room()) [[likely]] {
        if (!markup.empty()) shared::copy_bytes(at_, markup.data(), markup.size());
        at_ += markup.size();
        return;
      }
    }
    through_context([](WebContext<W>& cx, std::string_view s) { cx.chunk(s); }, markup);
  }

  // Markup made at run time and already safe, copied as it stands. A caller's text or
  // value goes through `text` or `attr`.
  [[gnu::always_inline]] void raw(std::string_view bytes) {
    if constexpr (kLocal) {
      if (bytes.size() <= room()) [[likely]] {
        if (!bytes.empty()) shared::copy_bytes(at_, bytes.data(), bytes.size());
        at_ += bytes.size();
        return;
      }
    }
    through_context([](WebContext<W>& cx, std::string_view s) { cx.raw(s); }, bytes);
  }

  // Pieces of fixed markup back to back.
  template <class... More>
  requires(sizeof...(More) > 0 && (std::convertible_to<const More&, std::string_view> && ...))
      [[gnu::always_inline]] void chunk(std::string_view first, const More&... more) {
    chunk(first);
    (chunk(std::string_view(more)), ...);
  }

  // Text, escaped as the context's escape setting says.
  [[gnu::always_inline]] void text(std::string_view s) {
    if constexpr (kLocal) {
      if (cx_.escape == EscapeContext::Text && escape_here<false>(s)) [[likely]]
        return;
    }
    through_context([](WebContext<W>& cx, std::string_view v) { cx.text(v); }, s);
  }

  // An attribute value, always attribute-escaped.
  [[gnu::always_inline]] void attr(std::string_view value) {
    if constexpr (kLocal) {
      if (escape_here<true>(value)) [[likely]]
        return;
    }
    through_context([](WebContext<W>& cx, std::string_view v) { cx.attr(v); }, value);
  }

  // ` name="value"` when the value is present (also when it is empty); nothing when absent.
  template <std::size_t N>
  [[gnu::always_inline]] void attr_if(const char (&name)[N], std::optional<std::string_view> value) {
    static_assert(N > 1, "an attribute name is not empty");
    if (!value) return;
    chunk(" ");
    chunk(std::string_view(name, N - 1));
    chunk("=\"");
    attr(*value);
    chunk("\"");
  }

  // ` name`, a valueless attribute, when `on`.
  template <std::size_t N>
  [[gnu::always_inline]] void flag(const char (&name)[N], bool on = true) {
    static_assert(N > 1, "an attribute name is not empty");
    if (!on) return;
    chunk(" ");
    chunk(std::string_view(name, N - 1));
  }

  // ` class="a b c"` from the class parts: the component's own as they stand, the caller's
  // class attribute-escaped; nothing when there are no parts.
  template <std::size_t Max>
  void classes(const shared::ClassParts<Max>& parts) {
    if (parts.size() == 0) return;
    chunk(" class=\"");
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (i) chunk(" ");
      if (parts.is_user(i))
        attr(parts[i]);
      else
        raw(parts[i]);
    }
    chunk("\"");
  }

  // Inside a class attribute after the component's own classes: one space and the caller's
  // class, attribute-escaped, when present and not empty.
  [[gnu::always_inline]] void user_class(std::optional<std::string_view> user) {
    if (!user || user->empty()) return;
    chunk(" ");
    attr(*user);
  }

  // A value known to escape to itself where it is written (as text: none of & < > NUL
  // and C2, which raw-text escaping leaves unchanged too; as an attribute value: nor " '),
  // written as it stands: short values are copied inline whatever their length, without a
  // check or a call.
  [[gnu::always_inline]] void verbatim(std::string_view value) {
    if constexpr (kLocal) {
      if (value.size() <= shared::kShortCopyMax && kVerbatimRoom <= room()) [[likely]] {
        shared::copy_short(at_, value.data(), value.size());
        at_ += value.size();
        return;
      }
    }
    through_context([](WebContext<W>& cx, std::string_view v) { cx.chunk(v); }, value);
  }

  // Runs a render that writes through the context itself (a component, or a section with
  // a cursor of its own) at this point of the output.
  template <class Render>
  void with_context(Render&& render) {
    give_back();
    render(cx_);
    take_room();
  }

  // A whole number in decimal.
  template <std::integral N>
  requires(!std::same_as<N, bool>) [[gnu::always_inline]] void num(N n) {
    using U = std::make_unsigned_t<N>;
    if constexpr (std::signed_integral<N>) {
      if (n < 0) {
        chunk("-");
        // Magnitude in the unsigned type, which also holds the most negative value.
        write_unsigned(static_cast<U>(U{0} - static_cast<U>(n)));
        return;
      }
    }
    write_unsigned(static_cast<U>(n));
  }

 private:
  static constexpr bool kLocal = SpareRoomWriter<W>;
  static constexpr std::size_t kVerbatimRoom = shared::kShortCopyMax;

  [[gnu::always_inline]] std::size_t room() const noexcept { return static_cast<std::size_t>(end_ - at_); }

  [[gnu::always_inline]] void take_room() noexcept {
    if constexpr (kLocal) {
      const std::span<char> spare = cx_.writer.spare();
      at_ = spare.data();
      end_ = spare.data() + spare.size();
    }
  }
  [[gnu::always_inline]] void give_back() noexcept {
    if constexpr (kLocal) cx_.writer.commit_to(at_);
  }

  // Escapes into the local room when it holds the worst case; false when it does not.
  template <bool Attr>
  [[gnu::always_inline]] bool escape_here(std::string_view s) {
    namespace d = shared::detail;
    const std::size_t n = s.size();
    if (n <= d::kShortText) {
      if (d::kShortRoom > room()) return false;
      char* end = d::store_if_clean_8_32<Attr>(s.data(), n, at_);
      if (!end) end = store_if_clean_0_7<Attr>(s.data(), n, at_);
      at_ = end ? end : d::escape_short<Attr>(s.data(), n, at_);
      return true;
    }
    // A longer value in one go where the room holds six bytes for each of its bytes; very
    // long ones go through the context, which escapes them in slices.
    if (n > kLongText || 6 * n + 64 > room()) return false;
    const char* const end = s.data() + n;
    at_ = d::escape_html_direct<Attr>(s.data(), end, end, at_);
    return true;
  }
  static constexpr std::size_t kLongText = 4096;

  // Texts of up to 7 bytes with nothing to escape (a rating, a short word), checked and
  // stored here rather than in a call: 4 to 7 bytes as two overlapping 4-byte words, 1 to
  // 3 as their first, middle and last byte. Returns the output's end, or null when the text
  // is longer or holds a byte that may need escaping.
  template <bool Attr>
  [[gnu::always_inline]] static char* store_if_clean_0_7(const char* p, std::size_t n, char* out) noexcept {
    namespace d = shared::detail;
    if (n >= 8) return nullptr;
    if (n >= 4) {
      std::uint32_t head, tail;
      std::memcpy(&head, p, 4);
      std::memcpy(&tail, p + n - 4, 4);
      const __m128i v =
          _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(head)), _mm_cvtsi32_si128(static_cast<int>(tail)));
      if ((_mm_movemask_epi8(d::special_bytes16<Attr>(v)) & 0xFF) != 0) return nullptr;
      std::memcpy(out, &head, 4);
      std::memcpy(out + n - 4, &tail, 4);
      return out + n;
    }
    if (n == 0) return out;
    const auto byte = [p](std::size_t i) { return static_cast<unsigned char>(p[i]); };
    const unsigned char first = byte(0), middle = byte(n / 2), last = byte(n - 1);
    if (d::kSpecial<Attr>[first] | d::kSpecial<Attr>[middle] | d::kSpecial<Attr>[last]) return nullptr;
    out[0] = static_cast<char>(first);
    out[n / 2] = static_cast<char>(middle);
    out[n - 1] = static_cast<char>(last);
    return out + n;
  }

  template <std::unsigned_integral U>
  [[gnu::always_inline]] void write_unsigned(U n) {
    if constexpr (kLocal) {
      if (itoa_lut::kMaxDigitsU64 <= room()) [[likely]] {
        if constexpr (sizeof(U) <= sizeof(std::uint32_t))
          at_ += itoa_lut::write_u32(n, at_);
        else
          at_ += itoa_lut::write_u64(n, at_);
        return;
      }
    }
    give_back();
    cx_.num(n);
    take_room();
  }

  // The slow path: the append goes through the context, and the cursor takes the room
  // after it. The append itself is a static function, so that the cursor never needs an
  // address and stays in registers.
  template <class Append>
  [[gnu::always_inline]] void through_context(Append append, std::string_view s) {
    if constexpr (kLocal) {
      const std::span<char> spare = append_through(cx_, at_, s, append);
      at_ = spare.data();
      end_ = spare.data() + spare.size();
    } else {
      append(cx_, s);
    }
  }
  template <class Append>
  [[gnu::noinline]] static std::span<char> append_through(WebContext<W>& cx, char* at, std::string_view s, Append append) {
    cx.writer.commit_to(at);
    append(cx, s);
    return cx.writer.spare();
  }

  WebContext<W>& cx_;
  char* at_ = nullptr;
  char* end_ = nullptr;
};

}  // namespace qovi_core::web
