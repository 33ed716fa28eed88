// A horizontal rule drawn as the top border of an empty table cell, which every client
// renders the same way.
#pragma once

#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/email/components/attrs.hpp"

namespace qovi_ui::email::components::divider {

struct EmailDivider {
  std::optional<std::string_view> width = "100%";
  std::optional<std::string_view> style{};  // on the table (margins)
  std::optional<std::string_view> line_style = "border-top: 1px solid #eaeaea; font-size: 1px; line-height: 1px;";

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<table role="presentation")");
    detail::optional_attr(cx, R"( width=")", width);
    cx.chunk(R"( cellpadding="0" cellspacing="0" border="0")");
    detail::optional_attr(cx, R"( style=")", style);
    cx.chunk("><tbody><tr><td");
    detail::optional_attr(cx, R"( style=")", line_style);
    cx.chunk("></td></tr></tbody></table>");
    return {};
  }
};

}  // namespace qovi_ui::email::components::divider
