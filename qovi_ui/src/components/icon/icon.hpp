// The icon: one inline `svg` for an icon record, square at one of six sizes, with the
// record's presentation attributes (defaults where it leaves them out) and "shrink-0"
// plus the caller's class. Static decoration: no hook, no ARIA, no script.
//
// Example:
//   #include "qovi_ui/src/components/icon/icon_sets.hpp"
//   return Icon{.icon = lucide::find("Mail"), .size = IconSize::Lg, .class_ = "text-primary"}.render(cx);
//
// The record's stroke width, line cap and line join are written only when it carries all
// three (the full form); otherwise none of them (the short form).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/icon/icon_data.hpp"

namespace qovi_ui::icon {

enum class IconSize : std::uint8_t { Xs, Sm, Md, Lg, Xl, Default };

// Width and height in pixels, per size; Default draws as Md.
inline constexpr std::array<std::string_view, 6> kSizeTexts{"12", "16", "20", "24", "32", "20"};

struct Icon {
  // Not owned; static data. Null (what a set's find answers for an unknown name) draws
  // nothing: there is no icon to draw.
  const IconData* icon = &EMPTY_ICON;
  IconSize size = IconSize::Default;
  std::optional<std::string_view> class_{};  // extra classes after "shrink-0", attribute-escaped

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    if (icon == nullptr) return {};
    const IconData& d = *icon;
    const std::string_view size_text = kSizeTexts[static_cast<std::size_t>(size)];
    cx.chunk(R"(<svg xmlns="http://www.w3.org/2000/svg" width=")");
    cx.attr(size_text);
    cx.chunk(R"(" height=")");
    cx.attr(size_text);
    cx.chunk(R"(" viewBox=")");
    cx.attr(d.view_box.value_or("0 0 24 24"));
    cx.chunk(R"(" fill=")");
    cx.attr(d.fill.value_or("none"));
    cx.chunk(R"(" stroke=")");
    cx.attr(d.stroke.value_or("currentColor"));
    if (d.stroke_width && d.stroke_linecap && d.stroke_linejoin) {
      cx.chunk(R"(" stroke-width=")");
      cx.attr(*d.stroke_width);
      cx.chunk(R"(" stroke-linecap=")");
      cx.attr(*d.stroke_linecap);
      cx.chunk(R"(" stroke-linejoin=")");
      cx.attr(*d.stroke_linejoin);
    }
    cx.chunk(R"(" class="shrink-0)");
    cx.user_class(class_);
    cx.chunk(R"(">)");
    cx.chunk(d.inner);  // trusted markup from the icon sets
    cx.chunk("</svg>");
    return {};
  }
};

}  // namespace qovi_ui::icon
