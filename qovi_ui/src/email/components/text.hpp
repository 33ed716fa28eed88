// A paragraph of e-mail text.
#pragma once

#include <optional>
#include <string_view>

#include "qovi_ui/src/email/components/attrs.hpp"

namespace qovi_ui::email::components::text {

// Writes a paragraph around its child through the shared wrap helper; without a style the p
// element carries no attribute.
template <class Child>
struct EmailText {
  std::optional<std::string_view> style{};
  Child children{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    return detail::wrap(cx, "<p", {{R"( style=")", style}}, ">", children, "</p>");
  }
};

}  // namespace qovi_ui::email::components::text
