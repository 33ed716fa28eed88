// One column of an EmailRow: a table cell with the legacy layout attributes.
#pragma once

#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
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
    cx.chunk("<td");
    detail::optional_attr(cx, R"( width=")", width);
    detail::optional_attr(cx, R"( valign=")", valign);
    detail::optional_attr(cx, R"( bgcolor=")", bgcolor);
    detail::optional_attr(cx, R"( style=")", style);
    detail::optional_attr(cx, R"( align=")", align);
    cx.chunk(">");
    QOVI_TRY(qovi_core::render::render_child(cx, children));
    cx.chunk("</td>");
    return {};
  }
};

}  // namespace qovi_ui::email::components::column
