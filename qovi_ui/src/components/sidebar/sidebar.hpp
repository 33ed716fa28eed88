// The sidebar family: an application frame with a side panel that the user collapses
// (frame.hpp), the sections and menus that fill the panel (sections.hpp) and the menu
// button of a menu row (menu_button.hpp). Containers also offer open_tag(cx) and
// close_tag(cx), for callers that write their children in place between the two.
//
// Example:
//   auto panel = [](auto& c) -> RenderResult {
//     using Button = SidebarMenuButton<>;
//     using Item = SidebarMenuItem<Button>;
//     return SidebarContent<SidebarMenu<Item>>{
//         .children = SidebarMenu<Item>{.children = Item{.children = Button{.active = true, .children = "Inbox"}}}}
//         .render(c);
//   };
//   auto frame = [&](auto& c) -> RenderResult {
//     QOVI_TRY(Sidebar<decltype(panel)>{.children = panel}.render(c));
//     return SidebarInset<SidebarTrigger<>>{.children = SidebarTrigger<>{}}.render(c);
//   };
//   return SidebarProvider{.children = frame}.render(cx);
#pragma once

#include "qovi_ui/src/components/sidebar/frame.hpp"
#include "qovi_ui/src/components/sidebar/menu_button.hpp"
#include "qovi_ui/src/components/sidebar/sections.hpp"
