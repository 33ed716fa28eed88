// The separator: a thin horizontal or vertical rule. Its orientation is written as
// `data-orientation`; its role says whether it is only visual ("none") or a real
// separator.
//
// Example:
//   return Separator{.orientation = SeparatorOrientation::Vertical, .decorative = false}.render(cx);
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/variant_rows.hpp"

namespace qovi_ui::separator {

enum class SeparatorOrientation : std::uint8_t { Horizontal, Vertical };

inline constexpr std::string_view kBaseClass = "shrink-0 bg-border";

inline constexpr variant_rows::VariantRows<SeparatorOrientation, 2> kOrientations{{
    {SeparatorOrientation::Horizontal, "Horizontal", "horizontal", "h-px w-full"},
    {SeparatorOrientation::Vertical, "Vertical", "vertical", "h-full w-px"},
}};
static_assert(variant_rows::in_member_order(kOrientations));

struct Separator {
  SeparatorOrientation orientation = SeparatorOrientation::Horizontal;
  bool decorative = true;  // only visual: role="none"
  std::optional<std::string_view> class_{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    const auto& row = variant_rows::row(kOrientations, orientation);
    cx.chunk(R"(<div data-separator="" data-orientation=")");
    cx.attr(row.text);
    cx.chunk(R"(" role=")");
    cx.attr(decorative ? "none" : "separator");
    cx.chunk(R"(")");
    cx.classes(qovi_core::shared::ClassParts<3>{}.add(kBaseClass).add(row.classes).add_user(class_));
    cx.chunk("></div>");
    return {};
  }
};

}  // namespace qovi_ui::separator
