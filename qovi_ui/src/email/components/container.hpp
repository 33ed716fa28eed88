// A centred full-width presentation table holding the content in one cell.
#pragma once

#include <optional>
#include <string_view>

#include "qovi_ui/src/email/components/attrs.hpp"

namespace qovi_ui::email::components::container {

template <class Child>
struct EmailContainer {
  std::optional<std::string_view> bgcolor{};
  std::optional<std::string_view> style{};  // e.g. "max-width: 600px;"
  Child children{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    return detail::wrap(cx,
                        R"(<table role="presentation" align="center" width="100%" cellpadding="0" cellspacing="0" border="0")",
                        {{R"( bgcolor=")", bgcolor}, {R"( style=")", style}}, "><tbody><tr><td>", children,
                        "</td></tr></tbody></table>");
  }
};

}  // namespace qovi_ui::email::components::container
