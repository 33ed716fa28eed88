// The sidebar's application sample: a whole application frame, a sidebar that collapses to
// its icons beside an inset main area. The sidebar holds a team switcher, the "Platform"
// group of collapsible navigation items, the "Projects" group, a user menu that opens
// upwards and the rail; the inset a header with the trigger and a breadcrumb, then
// placeholder boxes. Its parts are named for the tests that read them one by one.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_ui/src/components/dropdown_menu/dropdown_menu.hpp"
#include "qovi_ui/src/components/samples.hpp"
#include "qovi_ui/src/components/sidebar/sidebar.hpp"

namespace qovi_ui::samples::sidebar::app_frame {

using namespace qovi_ui::sidebar;

namespace icons {

using qovi_core::shared::joined;
using qovi_core::shared::Piece;

// A 16-pixel outline icon, with or without a class.
inline constexpr Piece kSvgOpen =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round")";
template <Piece Shapes>
inline constexpr std::string_view plain = joined<kSvgOpen, ">", Shapes, "</svg>">;
template <Piece Class, Piece Shapes>
inline constexpr std::string_view classed = joined<kSvgOpen, R"( class=")", Class, R"(">)", Shapes, "</svg>">;

inline constexpr std::string_view kLogo =
    plain<R"(<path d="M7 2h10"/><path d="M5 6h14"/><rect width="18" height="12" x="3" y="10" rx="2"/>)">;
inline constexpr std::string_view kUpDown = classed<"ml-auto", R"(<path d="m7 15 5 5 5-5"/><path d="m7 9 5-5 5 5"/>)">;
inline constexpr std::string_view kOpenChevron =
    classed<"ml-auto transition-transform duration-200 group-data-[state=open]/collapsible:rotate-90",
            R"(<path d="m9 18 6-6-6-6"/>)">;

// The "Platform" items.
inline constexpr std::string_view kTerminal =
    plain<R"(<path d="m7 11 2-2-2-2"/><path d="M11 13h4"/><rect width="18" height="18" x="3" y="3" rx="2" ry="2"/>)">;
inline constexpr std::string_view kRobot =
    plain<R"(<path d="M12 8V4H8"/><rect width="16" height="12" x="4" y="8" rx="2"/><path d="M2 14h2"/><path d="M20 14h2"/><path d="M15 13v2"/><path d="M9 13v2"/>)">;
inline constexpr std::string_view kBook =
    plain<R"(<path d="M2 3h6a4 4 0 0 1 4 4v14a3 3 0 0 0-3-3H2z"/><path d="M22 3h-6a4 4 0 0 0-4 4v14a3 3 0 0 1 3-3h7z"/>)">;
inline constexpr std::string_view kSliders =
    plain<R"(<path d="M20 7h-9"/><path d="M14 17H5"/><circle cx="17" cy="17" r="3"/><circle cx="7" cy="7" r="3"/>)">;

}  // namespace icons

inline constexpr std::array<std::string_view, 3> kPlaygroundItems{"History", "Starred", "Settings"};
inline constexpr std::array<std::string_view, 3> kModelsItems{"Genesis", "Explorer", "Quantum"};
inline constexpr std::array<std::string_view, 4> kDocumentationItems{"Introduction", "Get Started", "Tutorials",
                                                                     "Changelog"};
inline constexpr std::array<std::string_view, 4> kSettingsItems{"General", "Team", "Billing", "Limits"};

// The "Projects" entries: icon, then the label as markup ("&amp;" is the sample's own).
struct Project {
  std::string_view icon;
  std::string_view label;
  std::optional<std::string_view> class_;
};
inline constexpr std::array<Project, 4> kProjects{{
    {icons::plain<R"(<line x1="22" x2="2" y1="6" y2="6"/><line x1="22" x2="2" y1="18" y2="18"/><line x1="6" x2="6" y1="2" y2="22"/><line x1="18" x2="18" y1="2" y2="22"/>)">,
     "Design Engineering", std::nullopt},
    {icons::plain<R"(<path d="M21.21 15.89A10 10 0 1 1 8 2.83"/><path d="M22 12A10 10 0 0 0 12 2v10z"/>)">,
     "Sales &amp; Marketing", std::nullopt},
    {icons::plain<R"(<polygon points="3 6 9 3 15 6 21 3 21 18 15 21 9 18 3 21"/><line x1="9" x2="9" y1="3" y2="18"/><line x1="15" x2="15" y1="6" y2="21"/>)">,
     "Travel", std::nullopt},
    {icons::plain<R"(<circle cx="12" cy="12" r="1"/><circle cx="19" cy="12" r="1"/><circle cx="5" cy="12" r="1"/>)">,
     "More", "text-sidebar-foreground/70"},
}};

// The user menu's rows: an item's icon and text, or a separator.
struct UserRow {
  std::string_view icon;  // empty for a separator
  std::string_view text;
};
inline constexpr std::array<UserRow, 8> kUserRows{{
    {},
    {icons::plain<R"(<path d="M9.937 15.5A2 2 0 0 0 8.5 14.063l-6.135-1.582a.5.5 0 0 1 0-.962L8.5 9.936A2 2 0 0 0 9.937 8.5l1.582-6.135a.5.5 0 0 1 .963 0L14.063 8.5A2 2 0 0 0 15.5 9.937l6.135 1.581a.5.5 0 0 1 0 .964L15.5 14.063a2 2 0 0 0-1.437 1.437l-1.582 6.135a.5.5 0 0 1-.963 0z"/><path d="M20 3v4"/><path d="M22 5h-4"/>)">,
     "Upgrade to Pro"},
    {},
    {icons::plain<R"(<path d="M12 2c1 .5 3 2 3 5v1"/><path d="m15 8 .9.4a5 5 0 0 1 2.5 3.3l.1.6"/><path d="m22 12-.4.9a5 5 0 0 1-3.3 2.5l-.6.1"/><path d="m19 15-.5 1a5 5 0 0 1-3 2.5H15"/><path d="m12 22-1-.5a5 5 0 0 1-2.5-3V18"/><path d="m9 18-.4-.9a5 5 0 0 1-.5-3.6l.1-.5"/><path d="m2 12 .4-.9a5 5 0 0 1 3.3-2.5l.6-.1"/><path d="m5 9 .5-1a5 5 0 0 1 3-2.5H9"/>)">,
     "Account"},
    {icons::plain<R"(<rect width="20" height="14" x="2" y="5" rx="2"/><line x1="2" x2="22" y1="10" y2="10"/>)">, "Billing"},
    {icons::plain<R"(<path d="M6 8a6 6 0 0 1 12 0c0 7 3 9 3 9H3s3-2 3-9"/><path d="M10.3 21a1.94 1.94 0 0 0 3.4 0"/>)">,
     "Notifications"},
    {},
    {icons::plain<R"(<path d="M9 21H5a2 2 0 0 1-2-2V5a2 2 0 0 1 2-2h4"/><polyline points="16 17 21 12 16 7"/><line x1="21" x2="9" y1="12" y2="12"/>)">,
     "Log out"},
}};

// The sample user, shown in the button and again in the menu's label.
inline constexpr std::string_view kUserBlock =
    R"(<div class="flex aspect-square size-8 items-center justify-center rounded-lg bg-muted text-muted-foreground text-xs font-medium">PX</div><div class="grid flex-1 text-left text-sm leading-tight"><span class="truncate font-semibold">pelrix</span><span class="truncate text-xs">pelrix@example.com</span></div>)";

inline constexpr std::string_view kMenuContentClass = "w-[--radix-dropdown-menu-trigger-width] min-w-56 rounded-lg";
inline constexpr std::string_view kLargeButtonClass =
    "data-[state=open]:bg-sidebar-accent data-[state=open]:text-sidebar-accent-foreground";

namespace detail {

// A menu item of the switcher or the user menu: icon, then its text.
template <class W>
RenderResult menu_item(WebContext<W>& cx, std::string_view item_icon, std::string_view text) {
  auto row = [item_icon, text](WebContext<W>& in_item) {
    in_item.chunk(item_icon);
    in_item.chunk(R"(<span class="ml-2">)");
    in_item.text(text);
    in_item.chunk("</span>");
  };
  return qovi_ui::dropdown_menu::DropdownMenuItem<decltype(row)>{.children = row}.render(cx);
}

// A dropdown whose trigger is a large sidebar menu button around `button_content`.
template <class W, class ButtonContent, class Rows>
RenderResult large_button_menu(WebContext<W>& cx, qovi_ui::dropdown_menu::DropdownMenuSide side,
                               ButtonContent button_content, Rows rows) {
  using Button = SidebarMenuButton<ButtonContent>;
  using Trigger = qovi_ui::dropdown_menu::DropdownMenuTrigger<Button>;
  using Content = qovi_ui::dropdown_menu::DropdownMenuContent<Rows>;
  return qovi_ui::dropdown_menu::DropdownMenu<Trigger, Content>{
      .trigger =
          Trigger{.children =
                      Button{.size = SidebarMenuButtonSize::Lg, .class_ = kLargeButtonClass, .children = button_content},
                  .class_ = "w-full"},
      .content = Content{.class_ = kMenuContentClass, .children = rows},
      .side = side,
      .align = qovi_ui::dropdown_menu::DropdownMenuAlign::Start}
      .render(cx);
}

// A group of the content area: its label, then its menu list.
template <class W, class Entries>
RenderResult menu_group(WebContext<W>& cx, std::string_view label, Entries entries) {
  auto parts = [label, &entries](WebContext<W>& in_group) -> RenderResult {
    QOVI_TRY(SidebarGroupLabel<>{.children = label}.render(in_group));
    return SidebarMenu<Entries>{.children = entries}.render(in_group);
  };
  return SidebarGroup<decltype(parts)>{.children = parts}.render(cx);
}

// A list holding one plain menu item around `inner`, as the header and footer have.
template <class W, class Inner>
RenderResult single_item_menu(WebContext<W>& cx, Inner inner) {
  auto item = [&inner](WebContext<W>& in_menu) { return SidebarMenuItem<Inner>{.children = inner}.render(in_menu); };
  return SidebarMenu<decltype(item)>{.children = item}.render(cx);
}

}  // namespace detail

// What a navigation item holds: its trigger button (icon, title, chevron) and its sub-menu.
// The icon is trusted svg markup, copied as it stands; the titles are text and escaped.
struct NavItemParts {
  std::string_view icon{};
  std::string_view title{};
  bool open = false;
  std::span<const std::string_view> sub_items{};

  template <class W>
  RenderResult render(WebContext<W>& cx) const {
    auto label = [this](WebContext<W>& in_button) {
      in_button.chunk(icon);
      in_button.chunk("<span>");
      in_button.text(title);
      in_button.chunk("</span>");
      in_button.chunk(icons::kOpenChevron);
    };
    QOVI_TRY((SidebarMenuButton<decltype(label)>{.collapsible_trigger = true, .children = label}.render(cx)));
    cx.chunk(
        open ? R"(<div data-collapsible-content data-state="open" class="overflow-hidden data-[state=closed]:hidden">)"
             : R"(<div data-collapsible-content data-state="closed" class="overflow-hidden data-[state=closed]:hidden">)");
    auto subs = [this](WebContext<W>& in_sub) -> RenderResult {
      for (const std::string_view sub_title : sub_items) {
        auto link_text = [sub_title](WebContext<W>& in_link) {
          in_link.chunk("<span>");
          in_link.text(sub_title);
          in_link.chunk("</span>");
        };
        using Link = SidebarMenuSubButton<decltype(link_text)>;
        QOVI_TRY((SidebarMenuSubItem<Link>{.children = Link{.href = "#", .children = link_text}}.render(in_sub)));
      }
      return {};
    };
    QOVI_TRY(SidebarMenuSub<decltype(subs)>{.children = subs}.render(cx));
    cx.chunk("</div>");
    return {};
  }
};

using NavItem = SidebarMenuItem<NavItemParts>;

// A collapsible navigation item of the "Platform" group, open or closed at page load.
inline NavItem nav_item(std::string_view icon, std::string_view title, bool open,
                        std::span<const std::string_view> sub_items) {
  return NavItem{.collapsible = true,
                 .open = open,
                 .children = NavItemParts{.icon = icon, .title = title, .open = open, .sub_items = sub_items}};
}

// The content of the team switcher's button: logo, team name and plan, chevrons.
template <class W>
RenderResult team_switcher_header(WebContext<W>& cx) {
  cx.chunk(
      R"(<div class="flex aspect-square size-8 items-center justify-center rounded-lg bg-sidebar-primary text-sidebar-primary-foreground">)");
  cx.chunk(icons::kLogo);
  cx.chunk(
      R"(</div><div class="grid flex-1 text-left text-sm leading-tight"><span class="truncate font-semibold">Acme Inc</span><span class="truncate text-xs">Enterprise</span></div>)");
  cx.chunk(icons::kUpDown);
  return {};
}

// The four entries of the "Projects" list (the list element is the caller's).
template <class W>
RenderResult projects_menu(WebContext<W>& cx) {
  for (const Project& project : kProjects) {
    auto entry = [&project](WebContext<W>& in_button) {
      in_button.chunk(project.icon);
      in_button.chunk("<span>");
      in_button.chunk(project.label);  // the sample's own markup
      in_button.chunk("</span>");
    };
    using Button = SidebarMenuButton<decltype(entry)>;
    QOVI_TRY((SidebarMenuItem<Button>{.children = Button{.class_ = project.class_, .children = entry}}.render(cx)));
  }
  return {};
}

// The user menu of the sidebar's footer: a dropdown that opens upwards.
template <class W>
RenderResult user_menu(WebContext<W>& cx) {
  auto button_content = [](WebContext<W>& in_button) {
    in_button.chunk(kUserBlock);
    in_button.chunk(icons::kUpDown);
  };
  auto rows = [](WebContext<W>& in_menu) -> RenderResult {
    auto label = [](WebContext<W>& in_label) {
      in_label.chunk(R"(<div class="flex items-center gap-2">)");
      in_label.chunk(kUserBlock);
      in_label.chunk("</div>");
    };
    QOVI_TRY(qovi_ui::dropdown_menu::DropdownMenuLabel<decltype(label)>{.children = label}.render(in_menu));
    for (const UserRow& row : kUserRows)
      QOVI_TRY(row.icon.empty() ? qovi_ui::dropdown_menu::DropdownMenuSeparator{}.render(in_menu)
                                : detail::menu_item(in_menu, row.icon, row.text));
    return {};
  };
  return detail::large_button_menu(cx, qovi_ui::dropdown_menu::DropdownMenuSide::Top, button_content, rows);
}

// The sidebar's content: team switcher, "Platform" and "Projects" groups, user menu, rail.
template <class W>
RenderResult panel(WebContext<W>& cx) {
  auto switcher = [](WebContext<W>& in_item) {
    auto rows = [](WebContext<W>& in_menu) -> RenderResult {
      QOVI_TRY(qovi_ui::dropdown_menu::DropdownMenuLabel<>{.children = "Teams"}.render(in_menu));
      QOVI_TRY(qovi_ui::dropdown_menu::DropdownMenuSeparator{}.render(in_menu));
      for (const std::string_view team : {"Acme Inc", "Acme Corp."})
        QOVI_TRY(detail::menu_item(in_menu, icons::kLogo, team));
      return {};
    };
    return detail::large_button_menu(in_item, qovi_ui::dropdown_menu::DropdownMenuSide::Bottom, team_switcher_header<W>,
                                     rows);
  };
  auto header = [&switcher](WebContext<W>& in_header) { return detail::single_item_menu(in_header, switcher); };
  QOVI_TRY(SidebarHeader<decltype(header)>{.children = header}.render(cx));

  auto groups = [](WebContext<W>& in_content) -> RenderResult {
    auto platform = [](WebContext<W>& in_menu) -> RenderResult {
      QOVI_TRY(nav_item(icons::kTerminal, "Playground", true, kPlaygroundItems).render(in_menu));
      QOVI_TRY(nav_item(icons::kRobot, "Models", false, kModelsItems).render(in_menu));
      QOVI_TRY(nav_item(icons::kBook, "Documentation", false, kDocumentationItems).render(in_menu));
      return nav_item(icons::kSliders, "Settings", false, kSettingsItems).render(in_menu);
    };
    QOVI_TRY(detail::menu_group(in_content, "Platform", platform));
    return detail::menu_group(in_content, "Projects", projects_menu<W>);
  };
  QOVI_TRY(SidebarContent<decltype(groups)>{.children = groups}.render(cx));

  auto footer = [](WebContext<W>& in_footer) { return detail::single_item_menu(in_footer, user_menu<W>); };
  QOVI_TRY(SidebarFooter<decltype(footer)>{.children = footer}.render(cx));
  return SidebarRail{}.render(cx);
}

// The inset's content: header with the trigger and a breadcrumb, then placeholder boxes.
template <class W>
RenderResult inset_content(WebContext<W>& cx) {
  cx.chunk(
      R"(<header class="flex h-16 shrink-0 items-center gap-2 border-b border-border transition-[width,height] ease-linear group-has-[[data-collapsible=icon]]/sidebar-wrapper:h-12"><div class="flex items-center gap-2 px-4">)");
  QOVI_TRY(SidebarTrigger<>{}.render(cx));
  cx.chunk(
      R"(<div class="mx-1 h-4 w-px bg-border"></div><nav class="flex items-center gap-1 text-sm"><a href="#" class="text-muted-foreground hover:text-foreground transition-colors">Building Your Application</a><span class="text-muted-foreground">/</span><span class="font-medium text-foreground">Data Fetching</span></nav></div></header>)");
  cx.chunk(
      R"(<div class="flex flex-1 flex-col gap-4 p-4 pt-0"><div class="grid auto-rows-min gap-4 md:grid-cols-3 mt-4"><div class="aspect-video rounded-xl bg-muted/50"></div><div class="aspect-video rounded-xl bg-muted/50"></div><div class="aspect-video rounded-xl bg-muted/50"></div></div><div class="min-h-[100vh] flex-1 rounded-xl bg-muted/50 md:min-h-min"></div></div>)");
  return {};
}

}  // namespace qovi_ui::samples::sidebar::app_frame

namespace qovi_ui::samples::sidebar {

// The application frame: the provider, expanded and filling its box, around the sidebar
// (on the left, collapsing to its icons) and the inset.
template <class W>
RenderResult application(WebContext<W>& cx) {
  using namespace qovi_ui::sidebar;
  auto frame = [](WebContext<W>& in_provider) -> RenderResult {
    QOVI_TRY((Sidebar<RenderResult (*)(WebContext<W>&)>{.side = SidebarSide::Left,
                                                        .variant = SidebarVariant::Sidebar,
                                                        .collapsible = SidebarCollapsible::Icon,
                                                        .class_ = "!h-full",
                                                        .children = app_frame::panel<W>}
                  .render(in_provider)));
    return SidebarInset<RenderResult (*)(WebContext<W>&)>{.class_ = "!min-h-0", .children = app_frame::inset_content<W>}
        .render(in_provider);
  };
  return SidebarProvider<decltype(frame)>{.state = "expanded", .class_ = "h-full min-h-0", .children = frame}.render(cx);
}

}  // namespace qovi_ui::samples::sidebar
