// The icon's samples: every icon of the Lucide set, the brand logos pages use, and an
// icon whose data holds hostile texts.
#pragma once

#include <string_view>

#include "qovi_ui/src/components/icon/icon.hpp"
#include "qovi_ui/src/components/icon/icon_sets.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::icon {

using namespace qovi_ui::icon;

// Every Lucide icon, small, so that each record's markup parses as it should (the brand
// logos are one path each, which the icon tests check).
template <class W>
RenderResult lucide(WebContext<W>& cx) {
  for (const auto& row : qovi_ui::icon::lucide::all())
    QOVI_TRY((Icon{.icon = &row.icon, .size = IconSize::Sm}.render(cx)));
  return {};
}

// The two logos pages use.
template <class W>
RenderResult brands(WebContext<W>& cx) {
  for (std::string_view slug : {"github", "google"})
    QOVI_TRY((Icon{.icon = qovi_ui::icon::brands::find(slug), .class_ = "text-foreground"}.render(cx)));
  return {};
}

// Hostile texts as the view box, the fill and the stroke.
template <class W>
RenderResult hostile(WebContext<W>& cx) {
  static constexpr IconData kData{.view_box = kHostileMarkup, .fill = kHostileMarkup, .stroke = kHostileMarkup};
  return Icon{.icon = &kData}.render(cx);
}

QOVI_UI_SAMPLES(lucide, brands, hostile);

}  // namespace qovi_ui::samples::icon
