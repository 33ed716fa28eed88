// A row of columns: a presentation table whose one row holds the column cells.
#pragma once

#include <optional>
#include <string_view>

#include "qovi_ui/src/email/components/attrs.hpp"

namespace qovi_ui::email::components::row {

template <class Child>
struct EmailRow {
  std::optional<std::string_view> style{};
  Child children{};  // the columns

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    return detail::wrap(cx, R"(<table role="presentation" width="100%" cellpadding="0" cellspacing="0" border="0")",
                        {{R"( style=")", style}}, "><tbody><tr>", children, "</tr></tbody></table>");
  }
};

}  // namespace qovi_ui::email::components::row
