// A centred full-width presentation table holding the content in one cell.
#pragma once

#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_ui/src/email/components/attrs.hpp"

namespace qovi_ui::email::components::container {

template <class Child>
struct EmailContainer {
  std::optional<std::string_view> bgcolor{};
  std::optional<std::string_view> style{};  // e.g. "max-width: 600px;"
  Child children{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<table role="presentation" align="center" width="100%" cellpadding="0" cellspacing="0" border="0")");
    detail::optional_attr(cx, R"( bgcolor=")", bgcolor);
    detail::optional_attr(cx, R"( style=")", style);
    cx.chunk("><tbody><tr><td>");
    QOVI_TRY(qovi_core::render::render_child(cx, children));
    cx.chunk("</td></tr></tbody></table>");
    return {};
  }
};

}  // namespace qovi_ui::email::components::container
