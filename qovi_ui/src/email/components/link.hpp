// A link in e-mail text.
#pragma once

#include <optional>
#include <string_view>

#include "qovi_ui/src/email/components/attrs.hpp"

namespace qovi_ui::email::components::link {

// Writes an anchor around its child through the shared wrap helper; both attributes are optional,
// and an href holding quotes or ampersands comes out attribute-escaped.
template <class Child>
struct EmailLink {
  std::optional<std::string_view> href{};
  std::optional<std::string_view> style{};
  Child children{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    return detail::wrap(cx, "<a", {{R"( href=")", href}, {R"( style=")", style}}, ">", children, "</a>");
  }
};

}  // namespace qovi_ui::email::components::link
