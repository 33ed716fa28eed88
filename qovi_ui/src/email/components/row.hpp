// A row of columns: a presentation table whose one row holds the column cells.
#pragma once

#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_ui/src/email/components/attrs.hpp"

namespace qovi_ui::email::components::row {

template <class Child>
struct EmailRow {
  std::optional<std::string_view> style{};
  Child children{};  // the columns

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<table role="presentation" width="100%" cellpadding="0" cellspacing="0" border="0")");
    detail::optional_attr(cx, R"( style=")", style);
    cx.chunk("><tbody><tr>");
    QOVI_TRY(qovi_core::render::render_child(cx, children));
    cx.chunk("</tr></tbody></table>");
    return {};
  }
};

}  // namespace qovi_ui::email::components::row
