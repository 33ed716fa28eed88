// What fills the sidebar panel: header, footer, scrolling content, groups with their
// label, action and content box, menus of items, and the parts of an item (action, badge,
// loading skeleton, sub-menu with sub-items and sub-buttons). A menu item can also be a
// collapsible root, toggled by a menu button in trigger form. Part of the sidebar family
// (sidebar.hpp).
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/part_markup.hpp"

namespace qovi_ui::sidebar {

using qovi_core::shared::joined;
using qovi_core::shared::piece;

namespace detail {

// Each section's opening chunk, base class and closing chunk.
QOVI_UI_PART_SLOT(HeaderSlot, R"(<div data-slot="sidebar-header")", "flex flex-col gap-2 p-2", "</div>");
// Holds the same classes as the header. It ends up at the bottom because the content section
// between them grows, not through a rule of its own.
QOVI_UI_PART_SLOT(FooterSlot, R"(<div data-slot="sidebar-footer")", "flex flex-col gap-2 p-2", "</div>");
// flex-1 takes the height that header and footer leave, and overflow-auto scrolls inside it, so
// those two stay in view. The icon selector reads data-collapsible on the panel, the ancestor with
// the bare "group" class; that attribute is written empty, so the rule is off until it becomes
// "icon".
QOVI_UI_PART_SLOT(ContentSlot, R"(<div data-slot="sidebar-content")",
                  "flex min-h-0 flex-1 flex-col gap-2 overflow-auto group-data-[collapsible=icon]:overflow-hidden",
                  "</div>");
// "relative" makes the group the box that the absolutely placed group action measures its offsets
// from.
QOVI_UI_PART_SLOT(GroupSlot, R"(<div data-slot="sidebar-group")", "relative flex w-full min-w-0 flex-col p-2", "</div>");
// In icon mode the label only fades out. It keeps its h-8 height, so the rows below it do not move
// up.
QOVI_UI_PART_SLOT(
    GroupLabelSlot, R"(<div data-slot="sidebar-group-label")",
    "flex h-8 shrink-0 items-center rounded-md px-2 text-xs font-medium text-sidebar-foreground/70 outline-hidden ring-sidebar-ring transition-[margin,opacity] duration-200 ease-linear focus-visible:ring-2 group-data-[collapsible=icon]:opacity-0",
    "</div>");
QOVI_UI_PART_SLOT(GroupContentSlot, R"(<div data-slot="sidebar-group-content")", "w-full text-sm", "</div>");
// The offsets centre the button on the label. At 4px per spacing unit, the group's padding of 8
// plus half the label's 32 puts the label's middle at 24; top 14 plus half of the button's 20 is
// also 24.
QOVI_UI_PART_SLOT(
    GroupActionSlot, R"(<button type="button" data-slot="sidebar-group-action")",
    "absolute top-3.5 right-3 flex aspect-square w-5 items-center justify-center rounded-md p-0 text-sidebar-foreground outline-hidden ring-sidebar-ring transition-transform hover:bg-sidebar-accent hover:text-sidebar-accent-foreground focus-visible:ring-2 [&>svg]:size-4 [&>svg]:shrink-0 group-data-[collapsible=icon]:hidden",
    "</button>");
QOVI_UI_PART_SLOT(MenuSlot, R"(<ul data-slot="sidebar-menu")", "flex w-full min-w-0 flex-col gap-1", "</ul>");
// The menu button looks for this data-slot value inside the item and then pads its right side by
// 32px, enough for this 20px button at 4px from the edge. Renaming the slot would let long labels
// run under the action.
QOVI_UI_PART_SLOT(
    MenuActionSlot, R"(<button type="button" data-slot="sidebar-menu-action")",
    "absolute top-1.5 right-1 flex aspect-square w-5 items-center justify-center rounded-md p-0 text-sidebar-foreground outline-hidden ring-sidebar-ring transition-transform hover:bg-sidebar-accent hover:text-sidebar-accent-foreground focus-visible:ring-2 peer-hover/menu-button:text-sidebar-accent-foreground [&>svg]:size-4 [&>svg]:shrink-0 group-data-[collapsible=icon]:hidden",
    "</button>");
// pointer-events-none lets a click on the badge reach whatever lies beneath it.
QOVI_UI_PART_SLOT(
    MenuBadgeSlot, R"(<div data-slot="sidebar-menu-badge")",
    "pointer-events-none absolute right-1 flex h-5 min-w-5 items-center justify-center rounded-md px-1 text-xs font-medium tabular-nums text-sidebar-foreground select-none group-data-[collapsible=icon]:hidden",
    "</div>");
// The list moves 1px right and each sub-button moves 1px back, so only the border line is shifted
// and the links keep their place.
QOVI_UI_PART_SLOT(
    MenuSubSlot, R"(<ul data-slot="sidebar-menu-sub")",
    "mx-3.5 flex min-w-0 translate-x-px flex-col gap-1 border-l border-sidebar-border px-2.5 py-0.5 group-data-[collapsible=icon]:hidden",
    "</ul>");
QOVI_UI_PART_SLOT(MenuSubItemSlot, R"(<li data-slot="sidebar-menu-sub-item")", "group/menu-sub-item relative", "</li>");

}  // namespace detail

// Needed in both forms of the item: the menu button's padding rule looks up this group name, and
// "relative" anchors the absolutely placed action and badge.
inline constexpr std::string_view kMenuItemClass = "group/menu-item relative";
inline constexpr std::string_view kCollapsibleItemClass = "group/collapsible";
// Only a span that is the last child gets truncated, so a long label has to be wrapped in one to
// end in an ellipsis.
inline constexpr std::string_view kMenuSubButtonClass =
    "flex h-7 min-w-0 -translate-x-px items-center gap-2 overflow-hidden rounded-md px-2 text-sidebar-foreground ring-sidebar-ring outline-hidden hover:bg-sidebar-accent hover:text-sidebar-accent-foreground focus-visible:ring-2 active:bg-sidebar-accent active:text-sidebar-accent-foreground data-[active=true]:bg-sidebar-accent data-[active=true]:text-sidebar-accent-foreground [&>span:last-child]:truncate [&>svg]:size-4 [&>svg]:shrink-0 text-sm group-data-[collapsible=icon]:hidden";
inline constexpr std::string_view kSkeletonClass = "flex h-8 items-center gap-2 rounded-md px-2";
inline constexpr std::string_view kSkeletonIconClass = "size-4 rounded-md bg-sidebar-accent animate-pulse";
// The bar grows to fill the row, up to --skeleton-width, which render sets on the same element. In
// a row with 200px of content width, 60% caps it at 120px, with or without the icon, since icon
// and gap leave 176px.
inline constexpr std::string_view kSkeletonTextClass =
    "h-4 max-w-(--skeleton-width) flex-1 rounded-md bg-sidebar-accent animate-pulse";

template <class C = std::string_view>
using SidebarHeader = part_markup::ClassedPart<detail::HeaderSlot, C>;
template <class C = std::string_view>
using SidebarFooter = part_markup::ClassedPart<detail::FooterSlot, C>;
template <class C = std::string_view>
using SidebarContent = part_markup::ClassedPart<detail::ContentSlot, C>;
template <class C = std::string_view>
using SidebarGroup = part_markup::ClassedPart<detail::GroupSlot, C>;
template <class C = std::string_view>  // children: the label text; the default writes nothing
using SidebarGroupLabel = part_markup::ClassedPart<detail::GroupLabelSlot, C>;
template <class C = std::string_view>
using SidebarGroupContent = part_markup::ClassedPart<detail::GroupContentSlot, C>;
template <class C = std::string_view>
using SidebarGroupAction = part_markup::ClassedPart<detail::GroupActionSlot, C>;
template <class C = std::string_view>
using SidebarMenu = part_markup::ClassedPart<detail::MenuSlot, C>;
// Place it after the menu button as a sibling: its peer-hover colour only responds to a peer that
// comes earlier under the same parent.
template <class C = std::string_view>
using SidebarMenuAction = part_markup::ClassedPart<detail::MenuActionSlot, C>;
template <class C = std::string_view>
using SidebarMenuBadge = part_markup::ClassedPart<detail::MenuBadgeSlot, C>;
template <class C = std::string_view>
using SidebarMenuSub = part_markup::ClassedPart<detail::MenuSubSlot, C>;
template <class C = std::string_view>
using SidebarMenuSubItem = part_markup::ClassedPart<detail::MenuSubItemSlot, C>;

// One entry of a menu. The collapsible form is also a collapsible root: a menu button in
// trigger form inside it opens and closes the item's sub-menu.
template <class Children = std::string_view>
struct SidebarMenuItem {
  bool collapsible = false;
  // Has no effect unless collapsible is set, as the plain form writes no data-state.
  bool open = false;  // the collapsible form's state at page load
  std::optional<std::string_view> class_{};
  Children children{};

  template <class W>
  void open_tag(qovi_core::web::WebContext<W>& cx) const {
    // Room for the two fixed parts and the caller's class. Another fixed part needs a larger
    // count.
    qovi_core::shared::ClassParts<3> parts;
    if (collapsible) {
      cx.chunk(R"(<li data-slot="sidebar-menu-item" data-collapsible-root="" data-state=")");
      cx.attr(open ? "open" : "closed");
      // Closes the data-state value; the class attribute must not start before this quote is
      // written.
      cx.chunk(R"(")");
      parts.add(kMenuItemClass).add(kCollapsibleItemClass);
    } else {
      cx.chunk(R"(<li data-slot="sidebar-menu-item")");
      parts.add(kMenuItemClass);
    }
    // Added after the branch so that the caller's class comes last in both forms.
    parts.add_user(class_);
    cx.classes(parts);
    cx.chunk(">");
  }
  QOVI_UI_CONTAINER_CLOSED_BY("</li>")
};

// A link of a sub-menu. A javascript: or vbscript: target is written as href="".
template <class Children = std::string_view>
struct SidebarMenuSubButton {
  bool active = false;  // marks the current entry
  // A view, not a copy: the text must stay alive until the link has been rendered.
  std::string_view href{};
  std::optional<std::string_view> class_{};
  Children children{};

  template <class W>
  void open_tag(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<a data-slot="sidebar-menu-sub-button" data-active=")");
    cx.attr(part_markup::flag_word(active));
    cx.chunk(R"(")");
    // Written through safe_href and not cx.attr, because escaping alone would leave a script
    // scheme intact.
    part_markup::safe_href(cx, href);
    part_markup::class_attr(cx, kMenuSubButtonClass, class_);
    cx.chunk(">");
  }
  QOVI_UI_CONTAINER_CLOSED_BY("</a>")
};

// A menu row's placeholder while it loads: an optional icon and a text bar 60% wide.
struct SidebarMenuSkeleton {
  bool show_icon = false;
  std::optional<std::string_view> class_{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<div data-slot="sidebar-menu-skeleton")");
    part_markup::class_attr(cx, kSkeletonClass, class_);
    cx.chunk(">");
    // The icon is a complete element, so leaving it out keeps the tags balanced.
    if (show_icon) cx.chunk(joined<R"(<div class=")", piece<kSkeletonIconClass>, R"("></div>)">);
    // The last closing tag ends the row opened at the top of render, not the bar.
    cx.chunk(joined<R"(<div class=")", piece<kSkeletonTextClass>, R"(" style="--skeleton-width: 60%"></div></div>)">);
    return {};
  }
};

}  // namespace qovi_ui::sidebar
