// The per-render context: the writer being rendered into and how text is escaped.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>

#include "qovi_core/src/shared/byte_buf.hpp"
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

  // The four verbs every render uses.

  // Fixed markup, written as it stands.
  void chunk(std::string_view markup) { writer.extend_static(markup); }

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

  // A number no other call in this render returns, counting up from 0. A page is one render,
  // so markup that defines an id other markup refers to (an SVG gradient) numbers it from
  // this and no id repeats on the page, while every render starts again from 0 (a page reads
  // the same from render to render).
  std::uint32_t next_id() noexcept { return ids_issued_++; }

  // A whole number in decimal.
  template <std::integral N>
    requires(!std::same_as<N, bool>)
  void num(N n) {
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
