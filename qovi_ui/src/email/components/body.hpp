// The e-mail body: the body element and a full-size presentation table whose one cell
// centres the content.
#pragma once

#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_ui/src/email/components/attrs.hpp"

namespace qovi_ui::email::components::body {

template <class Child>
struct EmailBody {
  std::optional<std::string_view> style{};    // on the body and on the table
  std::optional<std::string_view> bgcolor{};  // on the table
  Child children{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk("<body");
    detail::optional_attr(cx, R"( style=")", style);
    cx.chunk(R"(><table role="presentation" width="100%" height="100%" cellpadding="0" cellspacing="0" border="0")");
    detail::optional_attr(cx, R"( bgcolor=")", bgcolor);
    detail::optional_attr(cx, R"( style=")", style);
    cx.chunk(R"(><tbody><tr><td align="center" valign="top">)");
    QOVI_TRY(qovi_core::render::render_child(cx, children));
    cx.chunk("</td></tr></tbody></table></body>");
    return {};
  }
};

}  // namespace qovi_ui::email::components::body
