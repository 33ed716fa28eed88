// An e-mail image: a void element, so it has no children and no closing tag.
#pragma once

#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/email/components/attrs.hpp"

namespace qovi_ui::email::components::image {

struct EmailImage {
  std::string_view src{};
  std::optional<std::string_view> width{};
  std::optional<std::string_view> height{};
  std::optional<std::string_view> style = "display: block; border: 0;";
  std::string_view alt{};  // always written: an empty alt marks a decorative image

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<img src=")");
    cx.attr(src);
    cx.chunk("\"");
    detail::optional_attr(cx, R"( width=")", width);
    detail::optional_attr(cx, R"( height=")", height);
    detail::optional_attr(cx, R"( style=")", style);
    cx.chunk(R"( alt=")");
    cx.attr(alt);
    cx.chunk(R"(">)");
    return {};
  }
};

}  // namespace qovi_ui::email::components::image
