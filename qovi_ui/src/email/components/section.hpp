// A full-width band of the message: a presentation table with one cell.
#pragma once

#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_ui/src/email/components/attrs.hpp"

namespace qovi_ui::email::components::section {

template <class Child>
struct EmailSection {
  std::optional<std::string_view> bgcolor{};  // on the table and on the cell
  std::optional<std::string_view> style{};    // on the cell (padding travels here)
  Child children{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<table role="presentation" width="100%" cellpadding="0" cellspacing="0" border="0")");
    detail::optional_attr(cx, R"( bgcolor=")", bgcolor);
    cx.chunk("><tbody><tr>");
    QOVI_TRY(detail::wrap(cx, "<td", {{R"( bgcolor=")", bgcolor}, {R"( style=")", style}}, ">", children, "</td>"));
    cx.chunk("</tr></tbody></table>");
    return {};
  }
};

}  // namespace qovi_ui::email::components::section
