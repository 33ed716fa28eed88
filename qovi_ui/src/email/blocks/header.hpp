// The message header: the sender's logo, or its name as a heading when there is no logo.
#pragma once

#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/email/blocks/cell_table.hpp"
#include "qovi_ui/src/email/components/image.hpp"

namespace qovi_ui::email::blocks::header {

struct EmailHeader {
  std::string_view logo_src{};  // empty: the title is shown instead
  std::string_view logo_alt{};
  std::optional<std::string_view> logo_width{};
  std::string_view title{};
  std::optional<std::string_view> align = "left";

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    if (logo_src.empty())
      render_title(cx);
    else
      render_logo(cx);
    return {};
  }

  template <class W>
  void render_logo(qovi_core::web::WebContext<W>& cx) const {
    detail::one_cell_table(cx, align, [&](auto& c) {
      (void)components::image::EmailImage{.src = logo_src, .width = logo_width, .alt = logo_alt}.render(c);
    });
  }

  template <class W>
  void render_title(qovi_core::web::WebContext<W>& cx) const {
    detail::one_cell_table(cx, align, [&](auto& c) {
      c.chunk(R"(<h1 style="margin: 0; font-size: 24px;">)");
      c.text(title);
      c.chunk("</h1>");
    });
  }
};

}  // namespace qovi_ui::email::blocks::header
