// The per-render context: the writer being rendered into and how text is escaped.
#pragma once

#include <cstdint>
#include <optional>

#include "qovi_core/src/shared/byte_buf.hpp"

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
