// The preview line that inboxes show beside the subject, hidden in the message itself.
#pragma once

#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/email/components/attrs.hpp"

namespace qovi_ui::email::components::preview {

struct EmailPreview {
  std::string_view text{};
  std::optional<std::string_view> style =
      "display: none; max-height: 0; overflow: hidden; mso-hide: all; font-size: 1px; line-height: 1px;";

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk("<div");
    detail::optional_attr(cx, R"( style=")", style);
    cx.chunk(">");
    cx.text(text);
    cx.chunk("</div>");
    return {};
  }
};

}  // namespace qovi_ui::email::components::preview
