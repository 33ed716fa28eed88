// The hero's call to action: a large link button in a one-cell table.
#pragma once

#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/email/blocks/cell_table.hpp"

namespace qovi_ui::email::blocks::hero {

// Writes a link styled as a button inside a full-width one-cell table, with the href, style and
// label escaped on the way out.
struct HeroButton {
  std::string_view href{};
  std::string_view label{};
  // Setting this to std::nullopt leaves the align attribute off the cell.
  std::optional<std::string_view> align = "center";
  std::string_view style =
      "display: inline-block; padding: 14px 32px; background-color: #111111; color: #ffffff; border-radius: 6px; "
      "font-size: 16px; font-weight: bold; text-decoration: none;";

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    detail::one_cell_table(cx, align, [&](auto& c) { detail::link_button(c, href, style, label); });
    return {};
  }
};

}  // namespace qovi_ui::email::blocks::hero
