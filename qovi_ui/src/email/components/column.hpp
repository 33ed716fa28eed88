// One column of an EmailRow: a table cell with the legacy layout attributes.
#pragma once

#include <optional>
#include <string_view>

#include "qovi_ui/src/email/components/attrs.hpp"

namespace qovi_ui::email::components::column {

template <class Child>
struct EmailColumn {
  std::optional<std::string_view> width{};   // "50%" or pixels
  std::optional<std::string_view> valign{};  // "top", "middle", "bottom"
  std::optional<std::string_view> bgcolor{};
  std::optional<std::string_view> style{};
  std::optional<std::string_view> align{};
  Child children{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    return detail::wrap(cx, "<td",
                        {{R"( width=")", width},
                         {R"( valign=")", valign},
                         {R"( bgcolor=")", bgcolor},
                         {R"( style=")", style},
                         {R"( align=")", align}},
                        ">", children, "</td>");
  }
};

}  // namespace qovi_ui::email::components::column
