// A link in e-mail text.
#pragma once

#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_ui/src/email/components/attrs.hpp"

namespace qovi_ui::email::components::link {

template <class Child>
struct EmailLink {
  std::optional<std::string_view> href{};
  std::optional<std::string_view> style{};
  Child children{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk("<a");
    detail::optional_attr(cx, R"( href=")", href);
    detail::optional_attr(cx, R"( style=")", style);
    cx.chunk(">");
    QOVI_TRY(qovi_core::render::render_child(cx, children));
    cx.chunk("</a>");
    return {};
  }
};

}  // namespace qovi_ui::email::components::link
