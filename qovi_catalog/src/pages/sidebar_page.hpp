// The catalog's Sidebar page: a whole application frame (a collapsible sidebar beside an
// inset main area) in a card of fixed height, and the parts of its demo sidebar.
#pragma once

#include <span>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/sidebar/sections.hpp"

namespace qovi_catalog::pages::sidebar_page {

// The page body: title, lead and the example card (no sections), appended to the writer.
template <class W>
void content(qovi_core::web::WebContext<W>& cx);

// The whole page: the body in the catalog frame, with the page's own navigation item active.
qovi_core::shared::ByteBuf render();

// The demo sidebar's content: team switcher, "Platform" and "Projects" groups, user menu, rail.
template <class W>
void sidebar_panel(qovi_core::web::WebContext<W>& cx);
// The content of the team switcher's button: logo, team name and plan, chevrons.
template <class W>
void team_switcher_header(qovi_core::web::WebContext<W>& cx);
// The four entries of the "Projects" list (the list element is the caller's).
template <class W>
void nav_projects_menu(qovi_core::web::WebContext<W>& cx);
// The user menu of the sidebar's footer: a dropdown that opens upwards.
template <class W>
void user_footer(qovi_core::web::WebContext<W>& cx);
// The inset's content: header with the trigger and a breadcrumb, then placeholder boxes.
template <class W>
void sidebar_inset_content(qovi_core::web::WebContext<W>& cx);

// What a navigation item holds: its trigger button (icon, title, chevron) and its sub-menu.
// The icon is trusted svg markup, copied as it stands; the titles are text and escaped.
struct NavItemParts {
  std::string_view icon{};
  std::string_view title{};
  bool open = false;
  std::span<const std::string_view> sub_items{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const;
};

using NavItem = qovi_ui::sidebar::SidebarMenuItem<NavItemParts>;

// A collapsible navigation item of the "Platform" group, open or closed at page load.
NavItem collapsible_nav_item(std::string_view icon, std::string_view title, bool open,
                             std::span<const std::string_view> sub_items);

#define QOVI_CATALOG_SIDEBAR_DECLARE(W) \
  extern template void content(qovi_core::web::WebContext<W>&); \
  extern template void sidebar_panel(qovi_core::web::WebContext<W>&); \
  extern template void team_switcher_header(qovi_core::web::WebContext<W>&); \
  extern template void nav_projects_menu(qovi_core::web::WebContext<W>&); \
  extern template void user_footer(qovi_core::web::WebContext<W>&); \
  extern template void sidebar_inset_content(qovi_core::web::WebContext<W>&); \
  extern template qovi_core::RenderResult NavItemParts::render(qovi_core::web::WebContext<W>&) const;
QOVI_CATALOG_SIDEBAR_DECLARE(qovi_core::shared::ByteBuf)
QOVI_CATALOG_SIDEBAR_DECLARE(qovi_core::shared::PageWriter)
#undef QOVI_CATALOG_SIDEBAR_DECLARE

}  // namespace qovi_catalog::pages::sidebar_page
