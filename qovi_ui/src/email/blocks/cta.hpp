// A closing call to action: a line of text above a link button, in a one-cell table.
#pragma once

#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/email/blocks/cell_table.hpp"

namespace qovi_ui::email::blocks::cta {

struct EmailCTA {
  std::string_view text{};  // written above the button when not empty
  std::string_view href{};
  std::string_view label{};
  std::optional<std::string_view> align = "center";
  std::string_view button_style =
      "display: inline-block; padding: 12px 24px; background-color: #0070f3; color: #ffffff; border-radius: 4px; "
      "font-size: 14px; text-decoration: none;";

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    detail::one_cell_table(cx, align, [&](auto& c) {
      if (!text.empty()) {
        c.chunk(R"(<p style="margin: 0 0 16px;">)");
        c.text(text);
        c.chunk("</p>");
      }
      detail::link_button(c, href, button_style, label);
    });
    return {};
  }
};

}  // namespace qovi_ui::email::blocks::cta
