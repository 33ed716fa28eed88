// Every disclosure and navigation component, nested as pages nest them, shared by the
// HTML check and the runtime's browser tests.
#pragma once

#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/accordion/accordion.hpp"
#include "qovi_ui/src/components/accordion/css_only.hpp"
#include "qovi_ui/src/components/breadcrumb/breadcrumb.hpp"
#include "qovi_ui/src/components/carousel/carousel.hpp"
#include "qovi_ui/src/components/collapsible/collapsible.hpp"
#include "qovi_ui/src/components/resizable/resizable.hpp"
#include "qovi_ui/src/components/scroll_area/scroll_area.hpp"
#include "qovi_ui/src/components/sidebar/sidebar.hpp"
#include "qovi_ui/src/components/tabs/tabs.hpp"

namespace disclosure_sample {

using Cx = qovi_core::web::WebContext<qovi_core::shared::ByteBuf>;
using qovi_core::RenderResult;

// A single accordion of the items "a", "b" and "c" (disabled); "a" opens at load.
inline RenderResult accordion(Cx& cx) {
  // Callables serve as children throughout: the component calls them with the context at the point
  // where its content belongs, so nesting in the HTML follows nesting of the lambdas.
  auto items = [](Cx& c) -> RenderResult {
    // std::pair deduces a const char pointer and a bool for each entry. The entries need one
    // common type to form the list the loop runs over.
    for (auto [value, disabled] : {std::pair{"a", false}, std::pair{"b", false}, std::pair{"c", true}}) {
      // Captures value by reference, so the item has to be rendered within the same loop step.
      auto parts = [&](Cx& x) -> RenderResult {
        QOVI_TRY((qovi_ui::accordion::AccordionTrigger<>{.children = value}.render(x)));
        return qovi_ui::accordion::AccordionContent<>{.children = "Body"}.render(x);
      };
      // Each lambda has a type of its own, which the component takes as its template argument
      // through decltype. The outer parentheses keep the commas in the braces from splitting the
      // macro's argument.
      QOVI_TRY((qovi_ui::accordion::AccordionItem<decltype(parts)>{.value = value, .disabled = disabled, .children = parts}.render(c)));
    }
    return {};
  };
  // The value must equal that of one item for it to open; here it is the first.
  return qovi_ui::accordion::Accordion<decltype(items)>{.value = "a", .children = items}.render(cx);
}

// Two radio items of one group, the first open, the second disabled.
inline RenderResult css_accordion(Cx& cx) {
  auto css_items = [](Cx& c) -> RenderResult {
    for (auto [value, open] : {std::pair{"css-1", true}, std::pair{"css-2", false}}) {
      // disabled is the inverse of open, so css-1 is open and enabled and css-2 closed and
      // disabled. The name is the same for both items, which is what makes them one radio group.
      QOVI_TRY((qovi_ui::accordion::css_only::AccordionCSSOnlyItem<>{.value = value, .title = "Title", .content = "Body", .open = open,
                                            .disabled = !open, .mode = qovi_ui::accordion::css_only::AccordionCSSOnlyMode::Single,
                                            .name = "css"}
                    .render(c)));
    }
    return {};
  };
  // Mode and name are repeated from the items and have to be kept equal to theirs.
  return qovi_ui::accordion::css_only::AccordionCSSOnly<decltype(css_items)>{.mode = qovi_ui::accordion::css_only::AccordionCSSOnlyMode::Single, .name = "css",
                                                    .children = css_items}
      .render(cx);
}

// Tabs "a", "b" (disabled) and "c", looping, with their panels; "a" is active at load.
inline RenderResult tabs(Cx& cx) {
  // Static, so that the lambda without captures below can read it too. Triggers and panels both
  // loop over this one table, which keeps their values paired.
  static constexpr std::pair<const char*, bool> kTabs[] = {{"a", false}, {"b", true}, {"c", false}};
  auto triggers = [](Cx& c) -> RenderResult {
    // The value also serves as the visible label.
    for (auto [value, disabled] : kTabs)
      QOVI_TRY((qovi_ui::tabs::TabsTrigger<>{.value = value, .disabled = disabled, .children = value}.render(c)));
    return {};
  };
  auto body = [&](Cx& c) -> RenderResult {
    QOVI_TRY((qovi_ui::tabs::TabsList<decltype(triggers)>{.loop = true, .children = triggers}.render(c)));
    // force_mount follows the disabled flag, so only the panel of b, which cannot be chosen by its
    // trigger, asks to be mounted regardless.
    for (auto [value, disabled] : kTabs)
      QOVI_TRY((qovi_ui::tabs::TabsContent<>{.value = value, .force_mount = disabled, .children = "Panel"}.render(c)));
    return {};
  };
  return qovi_ui::tabs::Tabs<decltype(body)>{.value = "a", .children = body}.render(cx);
}

// An open collapsible with an id, its trigger and its content.
inline RenderResult collapsible(Cx& cx) {
  auto parts = [](Cx& c) -> RenderResult {
    QOVI_TRY((qovi_ui::collapsible::CollapsibleTrigger<>{.children = "Toggle"}.render(c)));
    return qovi_ui::collapsible::CollapsibleContent<>{.children = "More"}.render(c);
  };
  // The id is fixed, so the output stays the same from run to run.
  return qovi_ui::collapsible::Collapsible<decltype(parts)>{.open = true, .id = "c1", .children = parts}.render(cx);
}

// A trail with a link whose target would run script, an ellipsis and the current page.
inline RenderResult breadcrumb(Cx& cx) {
  auto entries = [](Cx& c) -> RenderResult {
    auto link = [](Cx& x) { return qovi_ui::breadcrumb::BreadcrumbLink<>{.href = "javascript:alert(1)", .children = "Home"}.render(x); };
    QOVI_TRY(qovi_ui::breadcrumb::BreadcrumbItem<decltype(link)>{.children = link}.render(c));
    // Covers the separator without children, where the component supplies its own content; the
    // next separator passes a slash instead.
    QOVI_TRY(qovi_ui::breadcrumb::BreadcrumbSeparator<>{}.render(c));
    auto more = [](Cx& x) { return qovi_ui::breadcrumb::BreadcrumbEllipsis{}.render(x); };
    QOVI_TRY(qovi_ui::breadcrumb::BreadcrumbItem<decltype(more)>{.children = more}.render(c));
    QOVI_TRY(qovi_ui::breadcrumb::BreadcrumbSeparator<>{.children = "/"}.render(c));
    auto page = [](Cx& x) { return qovi_ui::breadcrumb::BreadcrumbPage<>{.children = "Here"}.render(x); };
    return qovi_ui::breadcrumb::BreadcrumbItem<decltype(page)>{.children = page}.render(c);
  };
  // Wraps the entries in the list element, so the nesting is breadcrumb, list, then items and
  // separators as siblings.
  auto list = [&](Cx& c) { return qovi_ui::breadcrumb::BreadcrumbList<decltype(entries)>{.children = entries}.render(c); };
  return qovi_ui::breadcrumb::Breadcrumb<decltype(list)>{.children = list}.render(cx);
}

// A provider with a panel in icon mode (an open collapsible navigation item, a loading row,
// header, footer and rail) and an inset holding the trigger; then a fixed panel.
inline RenderResult sidebar(Cx& cx) {
  // The tree is built from the inside out: sub, nav_item, menu, group, panel, then frame. Each
  // lambda names the type of the one before it through decltype, so this order of declaration is
  // required. They capture each other by reference and stay valid because all rendering happens
  // before the function returns.
  auto sub = [](Cx& c) -> RenderResult {
    auto link = [](Cx& x) { return qovi_ui::sidebar::SidebarMenuSubButton<>{.href = "#", .children = "History"}.render(x); };
    return qovi_ui::sidebar::SidebarMenuSubItem<decltype(link)>{.children = link}.render(c);
  };
  auto nav_item = [&](Cx& c) -> RenderResult {
    // Three parts work together: this button is marked as the trigger, the content written last in
    // this lambda is what it toggles, and the item around both is marked collapsible in menu.
    QOVI_TRY((qovi_ui::sidebar::SidebarMenuButton<>{.collapsible_trigger = true, .children = "Playground"}.render(c)));
    QOVI_TRY((qovi_ui::sidebar::SidebarMenuBadge<>{.children = "3"}.render(c)));
    QOVI_TRY((qovi_ui::sidebar::SidebarMenuAction<>{.children = "+"}.render(c)));
    auto sub_menu = [&](Cx& x) { return qovi_ui::sidebar::SidebarMenuSub<decltype(sub)>{.children = sub}.render(x); };
    // Uses the general collapsible content, not a sidebar type, to hold the submenu.
    return qovi_ui::collapsible::CollapsibleContent<decltype(sub_menu)>{.children = sub_menu}.render(c);
  };
  auto menu = [&](Cx& c) -> RenderResult {
    // Open at load, so the submenu is in its expanded state from the start.
    QOVI_TRY((qovi_ui::sidebar::SidebarMenuItem<decltype(nav_item)>{.collapsible = true, .open = true, .children = nav_item}.render(c)));
    // The loading row gets an item of its own, beside the navigation item and not inside it.
    auto loading = [](Cx& x) { return qovi_ui::sidebar::SidebarMenuSkeleton{.show_icon = true}.render(x); };
    return qovi_ui::sidebar::SidebarMenuItem<decltype(loading)>{.children = loading}.render(c);
  };
  auto group = [&](Cx& c) -> RenderResult {
    QOVI_TRY((qovi_ui::sidebar::SidebarGroupLabel<>{.children = "Platform"}.render(c)));
    QOVI_TRY((qovi_ui::sidebar::SidebarGroupAction<>{.children = "+"}.render(c)));
    // The menu sits inside the group's content, while label and action are siblings of that
    // content.
    auto box = [&](Cx& x) { return qovi_ui::sidebar::SidebarMenu<decltype(menu)>{.children = menu}.render(x); };
    return qovi_ui::sidebar::SidebarGroupContent<decltype(box)>{.children = box}.render(c);
  };
  auto panel = [&](Cx& c) -> RenderResult {
    QOVI_TRY((qovi_ui::sidebar::SidebarHeader<>{.children = "Acme"}.render(c)));
    // Only the groups go inside the content element; header, footer and rail are written next to
    // it.
    auto groups = [&](Cx& x) { return qovi_ui::sidebar::SidebarGroup<decltype(group)>{.children = group}.render(x); };
    QOVI_TRY((qovi_ui::sidebar::SidebarContent<decltype(groups)>{.children = groups}.render(c)));
    QOVI_TRY((qovi_ui::sidebar::SidebarFooter<>{.children = "User"}.render(c)));
    return qovi_ui::sidebar::SidebarRail{}.render(c);
  };
  // Panel and inset are siblings under the provider, with the trigger in the inset and so outside
  // the panel it belongs with.
  auto frame = [&](Cx& c) -> RenderResult {
    QOVI_TRY((qovi_ui::sidebar::Sidebar<decltype(panel)>{.collapsible = qovi_ui::sidebar::SidebarCollapsible::Icon, .children = panel}.render(c)));
    auto main_area = [](Cx& x) { return qovi_ui::sidebar::SidebarTrigger<>{}.render(x); };
    return qovi_ui::sidebar::SidebarInset<decltype(main_area)>{.children = main_area}.render(c);
  };
  QOVI_TRY((qovi_ui::sidebar::SidebarProvider<decltype(frame)>{.children = frame}.render(cx)));
  // Rendered after the provider has finished, so this panel stands outside it. With the
  // collapsible mode None it takes its text directly as children.
  return qovi_ui::sidebar::Sidebar<>{.collapsible = qovi_ui::sidebar::SidebarCollapsible::None, .children = "Fixed"}.render(cx);
}

// A horizontal carousel of two slides with both buttons.
inline RenderResult carousel(Cx& cx) {
  auto slides = [](Cx& c) -> RenderResult {
    QOVI_TRY((qovi_ui::carousel::CarouselItem<>{.children = "1"}.render(c)));
    return qovi_ui::carousel::CarouselItem<>{.children = "2"}.render(c);
  };
  // The buttons follow the slides as siblings of the content, inside the carousel.
  auto parts = [&](Cx& c) -> RenderResult {
    QOVI_TRY((qovi_ui::carousel::CarouselContent<decltype(slides)>{.children = slides}.render(c)));
    QOVI_TRY((qovi_ui::carousel::CarouselPrevious{}.render(c)));
    return qovi_ui::carousel::CarouselNext{}.render(c);
  };
  // The options are passed as JSON text; the raw literal saves escaping the quotes.
  return qovi_ui::carousel::Carousel<decltype(parts)>{.opts = R"({"loop":true})", .children = parts}.render(cx);
}

// A horizontal group of 30 (minimum 15) and 70 whose second panel holds a vertical group
// of 60 and 40.
inline RenderResult resizable(Cx& cx) {
  // Sizes are shares of the group they stand in: 60 and 40 make 100 within the inner group,
  // whatever share that group has of the outer one.
  auto inner = [](Cx& c) -> RenderResult {
    QOVI_TRY((qovi_ui::resizable::ResizablePanel<>{.size = 60, .children = "Top"}.render(c)));
    // A handle goes between the two panels it divides. Its id differs from that of the outer
    // handle because both end up in one document.
    QOVI_TRY((qovi_ui::resizable::ResizableHandle{.id = "h2"}.render(c)));
    return qovi_ui::resizable::ResizablePanel<>{.size = 40, .children = "Bottom"}.render(c);
  };
  auto panels = [&](Cx& c) -> RenderResult {
    QOVI_TRY((qovi_ui::resizable::ResizablePanel<>{.size = 30, .min_size = 15, .children = "One"}.render(c)));
    QOVI_TRY((qovi_ui::resizable::ResizableHandle{.id = "h1", .with_handle = true}.render(c)));
    // The inner group is wrapped in a callable so that it can be the content of the second panel,
    // which takes the 70 left beside the first panel's 30.
    auto nested = [&](Cx& x) {
      return qovi_ui::resizable::ResizablePanelGroup<decltype(inner)>{.orientation = qovi_ui::resizable::ResizableOrientation::Vertical,
                                                      .children = inner}
          .render(x);
    };
    return qovi_ui::resizable::ResizablePanel<decltype(nested)>{.size = 70, .children = nested}.render(c);
  };
  // No orientation is given, so the outer group uses the component's default, unlike the inner
  // one.
  return qovi_ui::resizable::ResizablePanelGroup<decltype(panels)>{.children = panels}.render(cx);
}

// A scroll area and the bar element no page places.
inline RenderResult scroll_area(Cx& cx) {
  // The field is spelt class_ because class is a keyword. The bar after it is written as a sibling
  // of the area, not inside it.
  QOVI_TRY((qovi_ui::scroll_area::ScrollArea<>{.class_ = "h-48", .children = "Tags"}.render(cx)));
  return qovi_ui::scroll_area::ScrollBar{}.render(cx);
}

}  // namespace disclosure_sample
