// The sidebar's samples: a provider with a panel that collapses to icons (every kind of
// section and menu row), one that slides off the canvas, one collapsed at load, and a
// fixed panel; the catalog page's application frame (application_sample.hpp).
#pragma once

#include <string_view>

#include "qovi_ui/src/components/collapsible/collapsible.hpp"
#include "qovi_ui/src/components/samples.hpp"
#include "qovi_ui/src/components/sidebar/application_sample.hpp"
#include "qovi_ui/src/components/sidebar/sidebar.hpp"

namespace qovi_ui::samples::sidebar {

using namespace qovi_ui::sidebar;

namespace detail {

// A panel with a header, a group (an open collapsible navigation item and a loading row),
// a footer and the rail.
template <class W>
RenderResult panel_sections(WebContext<W>& cx) {
  auto sub = [](WebContext<W>& c) -> RenderResult {
    auto link = [](WebContext<W>& x) { return SidebarMenuSubButton<>{.href = "#", .children = "History"}.render(x); };
    return SidebarMenuSubItem<decltype(link)>{.children = link}.render(c);
  };
  auto nav_item = [&](WebContext<W>& c) -> RenderResult {
    QOVI_TRY((SidebarMenuButton<>{.collapsible_trigger = true, .children = "Playground"}.render(c)));
    QOVI_TRY((SidebarMenuBadge<>{.children = "3"}.render(c)));
    QOVI_TRY((SidebarMenuAction<>{.children = "+"}.render(c)));
    auto sub_menu = [&](WebContext<W>& x) { return SidebarMenuSub<decltype(sub)>{.children = sub}.render(x); };
    return qovi_ui::collapsible::CollapsibleContent<decltype(sub_menu)>{.children = sub_menu}.render(c);
  };
  auto menu = [&](WebContext<W>& c) -> RenderResult {
    QOVI_TRY((SidebarMenuItem<decltype(nav_item)>{.collapsible = true, .open = true, .children = nav_item}.render(c)));
    auto loading = [](WebContext<W>& x) { return SidebarMenuSkeleton{.show_icon = true}.render(x); };
    return SidebarMenuItem<decltype(loading)>{.children = loading}.render(c);
  };
  auto group = [&](WebContext<W>& c) -> RenderResult {
    QOVI_TRY((SidebarGroupLabel<>{.children = "Platform"}.render(c)));
    QOVI_TRY((SidebarGroupAction<>{.children = "+"}.render(c)));
    auto box = [&](WebContext<W>& x) { return SidebarMenu<decltype(menu)>{.children = menu}.render(x); };
    return SidebarGroupContent<decltype(box)>{.children = box}.render(c);
  };
  QOVI_TRY((SidebarHeader<>{.children = "Acme"}.render(cx)));
  auto groups = [&](WebContext<W>& x) { return SidebarGroup<decltype(group)>{.children = group}.render(x); };
  QOVI_TRY((SidebarContent<decltype(groups)>{.children = groups}.render(cx)));
  QOVI_TRY((SidebarFooter<>{.children = "User"}.render(cx)));
  return SidebarRail{}.render(cx);
}

// A provider in `state` around a panel that collapses as `mode` says and an inset that
// holds the trigger.
template <class W>
RenderResult provider(WebContext<W>& cx, SidebarCollapsible mode, std::string_view state = "expanded") {
  auto panel = [](WebContext<W>& c) { return panel_sections(c); };
  auto frame = [&](WebContext<W>& c) -> RenderResult {
    QOVI_TRY((Sidebar<decltype(panel)>{.collapsible = mode, .children = panel}.render(c)));
    auto main_area = [](WebContext<W>& x) { return SidebarTrigger<>{}.render(x); };
    return SidebarInset<decltype(main_area)>{.children = main_area}.render(c);
  };
  return SidebarProvider<decltype(frame)>{.state = state, .children = frame}.render(cx);
}

}  // namespace detail

// A panel that collapses to its icons, then a fixed panel outside any provider.
template <class W>
RenderResult icon(WebContext<W>& cx) {
  QOVI_TRY(detail::provider(cx, SidebarCollapsible::Icon));
  return Sidebar<>{.collapsible = SidebarCollapsible::None, .children = "Fixed"}.render(cx);
}

// A panel that slides off the canvas.
template <class W>
RenderResult offcanvas(WebContext<W>& cx) {
  return detail::provider(cx, SidebarCollapsible::Offcanvas);
}

// A panel that slides off the canvas, collapsed at load.
template <class W>
RenderResult collapsed(WebContext<W>& cx) {
  return detail::provider(cx, SidebarCollapsible::Offcanvas, "collapsed");
}

QOVI_UI_SAMPLES(icon, offcanvas, collapsed, application);

}  // namespace qovi_ui::samples::sidebar
