// The per-render context: the writer being rendered into and how text is escaped.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/shared/escape.hpp"

namespace qovi_core::web {

// How text children are escaped: as HTML text, script contents or style contents.
enum class EscapeContext : std::uint8_t { Text = 0, Script = 1, Style = 2 };

template <class W = shared::ByteBuf>
struct WebContext {
  std::optional<std::uint64_t> reserved;  // always absent; kept for field order
  bool bare_bool_attrs = false;           // boolean attributes as bare names instead of name=""
  W& writer;
  EscapeContext escape = EscapeContext::Text;

  explicit WebContext(W& w) noexcept : writer(w) {}
  WebContext(const WebContext&) = delete;  // passed down by reference, never copied
  WebContext& operator=(const WebContext&) = delete;

  // The verbs every render uses: `chunk`, `text`, `attr` and `num`; the attribute verbs
  // `attr_if`, `flag`, `classes` and `user_class`; and `raw` for markup made at run time.
  // Components write through these; `writer` itself is for routines that produce whole
  // runs of output of their own (the escapers, the Markdown renderer, an in-place fast path).

  // Fixed markup, written as it stands.
  void chunk(std::string_view markup) { writer.extend_static(markup); }

  // Pieces of fixed markup back to back (an opening tag picked from one table, its classes
  // from others): one room check where the writer lends room.
  template <class... More>
  requires(sizeof...(More) > 0 && (std::convertible_to<const More&, std::string_view> &&
                                   ...)) void chunk(std::string_view first, const More&... more) {
    shared::write_pieces(writer, std::array<std::string_view, 1 + sizeof...(More)>{first, std::string_view(more)...});
  }

  // Markup made at run time and already safe (a highlighted code body, a checked attribute
  // name), copied as it stands. A caller's text or value goes through `text` or `attr`.
  void raw(std::string_view markup) { writer.extend(markup); }

  // Text, escaped as the escape setting says (HTML text, script or style contents).
  // HTML text is the common case and stays inline; the raw-text escapers are called.
  void text(std::string_view s) {
    if (escape == EscapeContext::Text) [[likely]] {
      shared::escape_text(s, writer);
    } else {
      raw_text(s);
    }
  }

  // An attribute value: always attribute-escaped, whatever the escape setting.
  void attr(std::string_view value) { shared::escape_attr_value(value, writer); }

  // The attribute verbs. An attribute name is a literal of the render's own, written as it
  // stands; values are attribute-escaped.

  // ` name="value"` when the value is present (also when it is empty); nothing when absent.
  template <std::size_t N>
  void attr_if(const char (&name)[N], std::optional<std::string_view> value) {
    if (!value) return;
    attr_open(name);
    attr(*value);
    writer.push('"');
  }

  // ` name`, a valueless attribute, when `on`.
  template <std::size_t N>
  void flag(const char (&name)[N], bool on = true) {
    static_assert(N > 1, "an attribute name is not empty");
    if (!on) return;
    writer.push(' ');
    writer.extend_static(std::string_view(name, N - 1));
  }

  // ` class="a b c"` from the class parts: the component's own as they stand, the caller's
  // class attribute-escaped; nothing when there are no parts.
  template <std::size_t Max>
  void classes(const shared::ClassParts<Max>& parts) {
    shared::write_class_attr(parts, writer);
  }

  // Inside a class attribute after the component's own classes: one space and the caller's
  // class, attribute-escaped, when present and not empty.
  void user_class(std::optional<std::string_view> user) { shared::write_user_class(user, writer); }

  // A number no other call in this render returns, counting up from 0. A page is one render,
  // so markup that defines an id other markup refers to (an SVG gradient) numbers it from
  // this and no id repeats on the page, while every render starts again from 0 (a page reads
  // the same from render to render).
  std::uint32_t next_id() noexcept { return ids_issued_++; }

  // A whole number in decimal.
  template <std::integral N>
  requires(!std::same_as<N, bool>) void num(N n) {
    if constexpr (std::signed_integral<N>) {
      if (n < 0) {
        writer.push('-');
        // Magnitude in the unsigned type, which also holds the most negative value.
        write_unsigned(static_cast<std::make_unsigned_t<N>>(0) - static_cast<std::make_unsigned_t<N>>(n));
        return;
      }
    }
    write_unsigned(static_cast<std::make_unsigned_t<N>>(n));
  }

 private:
  std::uint32_t ids_issued_ = 0;

  // ` name="`: one append where the writer lends the room.
  template <std::size_t N>
  void attr_open(const char (&name)[N]) {
    static_assert(N > 1, "an attribute name is not empty");
    constexpr std::size_t kLen = N + 2;  // space, name, `="`
    if constexpr (shared::detail::DirectWriter<W>) {
      if (char* room = writer.direct_room(kLen)) [[likely]] {
        room[0] = ' ';
        std::memcpy(room + 1, name, N - 1);
        room[N] = '=';
        room[N + 1] = '"';
        writer.commit(kLen);
        return;
      }
    }
    writer.push(' ');
    writer.extend_static(std::string_view(name, N - 1));
    writer.extend_static("=\"");
  }

  [[gnu::noinline]] void raw_text(std::string_view s) {
    if (escape == EscapeContext::Script) {
      shared::escape_script(s, writer);
    } else {
      shared::escape_style(s, writer);
    }
  }

  template <std::unsigned_integral U>
  void write_unsigned(U n) {
    if constexpr (sizeof(U) <= sizeof(std::uint32_t))
      writer.write_u32(n);
    else
      writer.write_u64(n);
  }
};

// Sets the escape context for the lifetime of the guard and restores the saved value,
// also when the contents fail part-way.
template <class W>
class EscapeScope {
 public:
  EscapeScope(WebContext<W>& cx, EscapeContext e) noexcept : cx_(cx), saved_(cx.escape) { cx.escape = e; }
  ~EscapeScope() { cx_.escape = saved_; }
  EscapeScope(const EscapeScope&) = delete;
  EscapeScope& operator=(const EscapeScope&) = delete;

 private:
  WebContext<W>& cx_;
  EscapeContext saved_;
};

}  // namespace qovi_core::web
