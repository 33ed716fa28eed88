// The catalog site's sidebar: one entry per page of a section, the current page's marked.
// The three tables (components, blocks, showcase) are fixed; each call builds a fresh list
// in which the entry whose match slug equals the current slug is active.
#pragma once

#include <string_view>
#include <vector>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::layout {

struct NavItem {
  std::string_view label{};  // static text
  std::string_view href{};   // static text
  bool active = false;

  // One list item: `<li><a href=".." class="..">label</a></li>`, the class by the active mark.
  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<li><a href=")");
    cx.attr(href);
    cx.chunk(R"(" class=")");
    cx.attr(active ? kActiveClass : kInactiveClass);
    cx.chunk(R"(">)");
    cx.text(label);
    cx.chunk("</a></li>");
    return {};
  }

  static constexpr std::string_view kActiveClass =
      "block px-3 py-2 rounded-md text-sm font-medium bg-accent text-accent-foreground";
  static constexpr std::string_view kInactiveClass =
      "block px-3 py-2 rounded-md text-sm font-medium text-muted-foreground hover:bg-accent "
      "hover:text-accent-foreground";
};

// Each returns its table (50, 3 and 2 entries) with the entry of `current_slug` active.
// The slug is compared byte for byte as given: no trimming, no case folding.
std::vector<NavItem> component_nav_items(std::string_view current_slug);
std::vector<NavItem> block_nav_items(std::string_view current_slug);
std::vector<NavItem> showcase_nav_items(std::string_view current_slug);

}  // namespace qovi_catalog::layout
