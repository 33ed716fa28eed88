// The sidebar family: an application frame with a side panel that the user collapses
// (frame.hpp), the sections and menus that fill the panel (sections.hpp) and the menu
// button of a menu row (menu_button.hpp). Containers also offer open_tag(cx) and
// close_tag(cx), for callers that write their children in place between the two.
//
// Example:
//   auto inbox = SidebarMenuItem{.children = SidebarMenuButton{.active = true, .children = "Inbox"}};
//   auto panel = SidebarContent{.children = SidebarMenu{.children = inbox}};
//   auto inset = SidebarInset{.children = SidebarTrigger{.children = SidebarPanelIcon{}}};
//   return SidebarProvider{.children = qovi_ui::Seq{Sidebar{.children = panel}, inset}}.render(cx);
#pragma once

#include "qovi_ui/src/components/sidebar/frame.hpp"
#include "qovi_ui/src/components/sidebar/menu_button.hpp"
#include "qovi_ui/src/components/sidebar/sections.hpp"
