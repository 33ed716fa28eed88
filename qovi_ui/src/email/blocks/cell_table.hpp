// The one-cell table the e-mail blocks stand in, and the link button two of them hold.
#pragma once

#include <optional>
#include <string_view>

#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/email/components/attrs.hpp"

namespace qovi_ui::email::blocks::detail {

// A full-width table with one cell aligned by `align`; `content(cx)` fills the cell.
template <class W, class Content>
void one_cell_table(qovi_core::web::WebContext<W>& cx, const std::optional<std::string_view>& align, Content&& content) {
  cx.chunk(R"(<table role="presentation" width="100%" cellpadding="0" cellspacing="0" border="0"><tbody><tr><td)");
  components::detail::optional_attr(cx, R"( align=")", align);
  cx.chunk(">");
  content(cx);
  cx.chunk("</td></tr></tbody></table>");
}

// A link styled as a button.
template <class W>
void link_button(qovi_core::web::WebContext<W>& cx, std::string_view href, std::string_view style,
                 std::string_view label) {
  cx.chunk(R"(<a href=")");
  cx.attr(href);
  cx.chunk(R"(" style=")");
  cx.attr(style);
  cx.chunk(R"(">)");
  cx.text(label);
  cx.chunk("</a>");
}

}  // namespace qovi_ui::email::blocks::detail
