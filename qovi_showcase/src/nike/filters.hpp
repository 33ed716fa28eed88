// The filter panel of the product grid: a title-only "Shoes" group, the checkbox groups
// and the colour swatches. It is fixed data and filters nothing on the server; the closing
// script makes the groups collapse and the checkboxes toggle in the browser.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_core/src/web/cursor.hpp"

namespace qovi_showcase::nike {

using qovi_core::web::WebContext;

struct NikeFilterItem {
  std::string_view label = {};
  bool checked = false;
};

struct NikeFilterGroup {
  std::string_view title = {};
  std::span<const NikeFilterItem> items;
};

struct NikeFilterColor {
  std::string_view name = {};   // shown as the swatch's tooltip
  std::string_view style = {};  // inline CSS that paints the swatch
};

extern const std::array<NikeFilterGroup, 6> FILTER_GROUPS;
extern const std::array<NikeFilterColor, 12> FILTER_COLORS;

namespace detail {

// A downward chevron; the stylesheet turns it when its group is collapsed.
inline constexpr std::string_view kChevron =
    R"(<svg aria-hidden="true" focusable="false" viewBox="0 0 24 24" role="img" width="12" height="12" fill="none"><path stroke="currentColor" stroke-width="1.5" d="M5 9l7 7 7-7"/></svg>)";

}  // namespace detail

template <class W>
void render_filter_group(const NikeFilterGroup& group, WebContext<W>& page) {
  using qovi_core::shared::joined;
  using qovi_core::shared::piece;
  qovi_core::web::Cursor cx(page);
  cx.chunk(R"(<div class="nike-filter-group"><div class="nike-filter-group__title">)");
  cx.text(group.title);
  cx.chunk(joined<piece<detail::kChevron>, R"(</div>)">);
  for (const NikeFilterItem& item : group.items) {
    // The checkbox class is fixed text, written as it stands.
    if (item.checked)
      cx.chunk(R"(<label class="nike-filter-item"><span class="nike-checkbox is-checked"></span><span>)");
    else
      cx.chunk(R"(<label class="nike-filter-item"><span class="nike-checkbox"></span><span>)");
    cx.text(item.label);
    cx.chunk(R"(</span></label>)");
  }
  cx.chunk(R"(</div>)");
}

template <class W>
void render_filters(WebContext<W>& page) {
  using qovi_core::shared::joined;
  using qovi_core::shared::piece;
  // "Shoes" has no chevron and no rows, so the closing script leaves it fixed: intended.
  page.chunk(
      R"(<aside class="nike-filters"><div class="nike-filter-group"><div class="nike-filter-group__title">Shoes</div></div>)");
  for (const NikeFilterGroup& group : FILTER_GROUPS) render_filter_group(group, page);
  qovi_core::web::Cursor cx(page);
  cx.chunk(joined<R"(<div class="nike-filter-group"><div class="nike-filter-group__title">Color)",
                  piece<detail::kChevron>, R"(</div><div class="nike-filter-colors">)">);
  for (const NikeFilterColor& color : FILTER_COLORS) {
    cx.chunk(R"(<div class="nike-filter-color" style=")");
    cx.attr(color.style);
    cx.chunk(R"(" title=")");
    cx.attr(color.name);
    cx.chunk(R"("></div>)");
  }
  cx.chunk(R"(</div></div></aside>)");
}

}  // namespace qovi_showcase::nike
