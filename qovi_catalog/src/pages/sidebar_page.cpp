// The Sidebar page body and its demo sidebar, in document order.
#include "qovi_catalog/src/pages/sidebar_page.hpp"

#include <array>
#include <optional>
#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_ui/src/components/dropdown_menu/dropdown_menu.hpp"
#include "qovi_ui/src/components/sidebar/frame.hpp"
#include "qovi_ui/src/components/sidebar/menu_button.hpp"

namespace qovi_catalog::pages::sidebar_page {

namespace {

using live_example::Markup;
using live_example::show;
using qovi_core::shared::joined;
using qovi_core::shared::Piece;

// A 16-pixel outline icon, with or without a class.
inline constexpr Piece kSvgOpen =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round")";
template <Piece Shapes>
inline constexpr std::string_view icon = joined<kSvgOpen, ">", Shapes, "</svg>">;
template <Piece Class, Piece Shapes>
inline constexpr std::string_view classed_icon = joined<kSvgOpen, R"( class=")", Class, R"(">)", Shapes, "</svg>">;

constexpr std::string_view kLogo =
    icon<R"(<path d="M7 2h10"/><path d="M5 6h14"/><rect width="18" height="12" x="3" y="10" rx="2"/>)">;
constexpr std::string_view kUpDown = classed_icon<"ml-auto", R"(<path d="m7 15 5 5 5-5"/><path d="m7 9 5-5 5 5"/>)">;
constexpr std::string_view kOpenChevron =
    classed_icon<"ml-auto transition-transform duration-200 group-data-[state=open]/collapsible:rotate-90",
                 R"(<path d="m9 18 6-6-6-6"/>)">;

// The "Platform" items.
constexpr std::string_view kTerminal =
    icon<R"(<path d="m7 11 2-2-2-2"/><path d="M11 13h4"/><rect width="18" height="18" x="3" y="3" rx="2" ry="2"/>)">;
constexpr std::string_view kRobot =
    icon<R"(<path d="M12 8V4H8"/><rect width="16" height="12" x="4" y="8" rx="2"/><path d="M2 14h2"/><path d="M20 14h2"/><path d="M15 13v2"/><path d="M9 13v2"/>)">;
constexpr std::string_view kBook =
    icon<R"(<path d="M2 3h6a4 4 0 0 1 4 4v14a3 3 0 0 0-3-3H2z"/><path d="M22 3h-6a4 4 0 0 0-4 4v14a3 3 0 0 1 3-3h7z"/>)">;
constexpr std::string_view kSliders =
    icon<R"(<path d="M20 7h-9"/><path d="M14 17H5"/><circle cx="17" cy="17" r="3"/><circle cx="7" cy="7" r="3"/>)">;

constexpr std::array<std::string_view, 3> kPlaygroundItems{"History", "Starred", "Settings"};
constexpr std::array<std::string_view, 3> kModelsItems{"Genesis", "Explorer", "Quantum"};
constexpr std::array<std::string_view, 4> kDocumentationItems{"Introduction", "Get Started", "Tutorials", "Changelog"};
constexpr std::array<std::string_view, 4> kSettingsItems{"General", "Team", "Billing", "Limits"};

// The "Projects" entries: icon, then the label as markup ("&amp;" is the page's own).
struct Project {
  std::string_view icon;
  std::string_view label;
  std::optional<std::string_view> class_;
};
constexpr std::array<Project, 4> kProjects{{
    {icon<R"(<line x1="22" x2="2" y1="6" y2="6"/><line x1="22" x2="2" y1="18" y2="18"/><line x1="6" x2="6" y1="2" y2="22"/><line x1="18" x2="18" y1="2" y2="22"/>)">,
     "Design Engineering", std::nullopt},
    {icon<R"(<path d="M21.21 15.89A10 10 0 1 1 8 2.83"/><path d="M22 12A10 10 0 0 0 12 2v10z"/>)">,
     "Sales &amp; Marketing", std::nullopt},
    {icon<R"(<polygon points="3 6 9 3 15 6 21 3 21 18 15 21 9 18 3 21"/><line x1="9" x2="9" y1="3" y2="18"/><line x1="15" x2="15" y1="6" y2="21"/>)">,
     "Travel", std::nullopt},
    {icon<R"(<circle cx="12" cy="12" r="1"/><circle cx="19" cy="12" r="1"/><circle cx="5" cy="12" r="1"/>)">, "More",
     "text-sidebar-foreground/70"},
}};

// The user menu's rows: an item's icon and text, or a separator.
struct UserRow {
  std::string_view icon;  // empty for a separator
  std::string_view text;
};
constexpr std::array<UserRow, 8> kUserRows{{
    {},
    {icon<R"(<path d="M9.937 15.5A2 2 0 0 0 8.5 14.063l-6.135-1.582a.5.5 0 0 1 0-.962L8.5 9.936A2 2 0 0 0 9.937 8.5l1.582-6.135a.5.5 0 0 1 .963 0L14.063 8.5A2 2 0 0 0 15.5 9.937l6.135 1.581a.5.5 0 0 1 0 .964L15.5 14.063a2 2 0 0 0-1.437 1.437l-1.582 6.135a.5.5 0 0 1-.963 0z"/><path d="M20 3v4"/><path d="M22 5h-4"/>)">,
     "Upgrade to Pro"},
    {},
    {icon<R"(<path d="M12 2c1 .5 3 2 3 5v1"/><path d="m15 8 .9.4a5 5 0 0 1 2.5 3.3l.1.6"/><path d="m22 12-.4.9a5 5 0 0 1-3.3 2.5l-.6.1"/><path d="m19 15-.5 1a5 5 0 0 1-3 2.5H15"/><path d="m12 22-1-.5a5 5 0 0 1-2.5-3V18"/><path d="m9 18-.4-.9a5 5 0 0 1-.5-3.6l.1-.5"/><path d="m2 12 .4-.9a5 5 0 0 1 3.3-2.5l.6-.1"/><path d="m5 9 .5-1a5 5 0 0 1 3-2.5H9"/>)">,
     "Account"},
    {icon<R"(<rect width="20" height="14" x="2" y="5" rx="2"/><line x1="2" x2="22" y1="10" y2="10"/>)">, "Billing"},
    {icon<R"(<path d="M6 8a6 6 0 0 1 12 0c0 7 3 9 3 9H3s3-2 3-9"/><path d="M10.3 21a1.94 1.94 0 0 0 3.4 0"/>)">,
     "Notifications"},
    {},
    {icon<R"(<path d="M9 21H5a2 2 0 0 1-2-2V5a2 2 0 0 1 2-2h4"/><polyline points="16 17 21 12 16 7"/><line x1="21" x2="9" y1="12" y2="12"/>)">,
     "Log out"},
}};

// The demo user, shown in the button and again in the menu's label.
constexpr std::string_view kUserBlock =
    R"(<div class="flex aspect-square size-8 items-center justify-center rounded-lg bg-muted text-muted-foreground text-xs font-medium">PX</div><div class="grid flex-1 text-left text-sm leading-tight"><span class="truncate font-semibold">pelrix</span><span class="truncate text-xs">pelrix@example.com</span></div>)";

constexpr std::string_view kMenuContentClass = "w-[--radix-dropdown-menu-trigger-width] min-w-56 rounded-lg";
constexpr std::string_view kLargeButtonClass =
    "data-[state=open]:bg-sidebar-accent data-[state=open]:text-sidebar-accent-foreground";

// A menu item of the switcher or the user menu: icon, then its text.
template <class W>
void menu_item(qovi_core::web::WebContext<W>& cx, std::string_view item_icon, std::string_view text) {
  auto row = [item_icon, text](auto& in_item) {
    in_item.chunk(item_icon);
    in_item.chunk(R"(<span class="ml-2">)");
    in_item.text(text);
    in_item.chunk("</span>");
  };
  show(cx, qovi_ui::dropdown_menu::DropdownMenuItem<decltype(row)>{.children = row});
}

// A dropdown whose trigger is a large sidebar menu button around `button_content`.
template <class W, class ButtonContent, class Rows>
void large_button_menu(qovi_core::web::WebContext<W>& cx, qovi_ui::dropdown_menu::DropdownMenuSide side,
                       ButtonContent button_content, Rows rows) {
  using Button = qovi_ui::sidebar::SidebarMenuButton<ButtonContent>;
  show(cx,
       qovi_ui::dropdown_menu::DropdownMenu<qovi_ui::dropdown_menu::DropdownMenuTrigger<Button>,
                                            qovi_ui::dropdown_menu::DropdownMenuContent<Rows>>{
           .trigger =
               qovi_ui::dropdown_menu::DropdownMenuTrigger<Button>{
                   .children = Button{.size = qovi_ui::sidebar::SidebarMenuButtonSize::Lg,
                                      .class_ = kLargeButtonClass,
                                      .children = button_content},
                   .class_ = "w-full"},
           .content = qovi_ui::dropdown_menu::DropdownMenuContent<Rows>{.class_ = kMenuContentClass, .children = rows},
           .side = side,
           .align = qovi_ui::dropdown_menu::DropdownMenuAlign::Start});
}

// A group of the content area: its label, then its menu list.
template <class W, class Entries>
void menu_group(qovi_core::web::WebContext<W>& cx, std::string_view label, Entries entries) {
  auto parts = [label, &entries](auto& in_group) {
    show(in_group, qovi_ui::sidebar::SidebarGroupLabel<>{.children = label});
    show(in_group, qovi_ui::sidebar::SidebarMenu<Entries>{.children = entries});
  };
  show(cx, qovi_ui::sidebar::SidebarGroup<decltype(parts)>{.children = parts});
}

// A list holding one plain menu item around `inner`, as the header and footer have.
template <class W, class Inner>
void single_item_menu(qovi_core::web::WebContext<W>& cx, Inner inner) {
  auto item = [&inner](auto& in_menu) { show(in_menu, qovi_ui::sidebar::SidebarMenuItem<Inner>{.children = inner}); };
  show(cx, qovi_ui::sidebar::SidebarMenu<decltype(item)>{.children = item});
}

}  // namespace

template <class W>
qovi_core::RenderResult NavItemParts::render(qovi_core::web::WebContext<W>& cx) const {
  auto label = [this](auto& in_button) {
    in_button.chunk(icon);
    in_button.chunk("<span>");
    in_button.text(title);
    in_button.chunk("</span>");
    in_button.chunk(kOpenChevron);
  };
  show(cx, qovi_ui::sidebar::SidebarMenuButton<decltype(label)>{.collapsible_trigger = true, .children = label});
  cx.chunk(
      open ? R"(<div data-collapsible-content data-state="open" class="overflow-hidden data-[state=closed]:hidden">)"
           : R"(<div data-collapsible-content data-state="closed" class="overflow-hidden data-[state=closed]:hidden">)");
  auto subs = [this](auto& in_sub) {
    for (const std::string_view sub_title : sub_items) {
      auto link_text = [sub_title](auto& in_link) {
        in_link.chunk("<span>");
        in_link.text(sub_title);
        in_link.chunk("</span>");
      };
      using Link = qovi_ui::sidebar::SidebarMenuSubButton<decltype(link_text)>;
      show(in_sub, qovi_ui::sidebar::SidebarMenuSubItem<Link>{.children = Link{.href = "#", .children = link_text}});
    }
  };
  show(cx, qovi_ui::sidebar::SidebarMenuSub<decltype(subs)>{.children = subs});
  cx.chunk("</div>");
  return {};
}

NavItem collapsible_nav_item(std::string_view icon, std::string_view title, bool open,
                             std::span<const std::string_view> sub_items) {
  return NavItem{.collapsible = true,
                 .open = open,
                 .children = NavItemParts{.icon = icon, .title = title, .open = open, .sub_items = sub_items}};
}

template <class W>
void team_switcher_header(qovi_core::web::WebContext<W>& cx) {
  cx.chunk(
      R"(<div class="flex aspect-square size-8 items-center justify-center rounded-lg bg-sidebar-primary text-sidebar-primary-foreground">)");
  cx.chunk(kLogo);
  cx.chunk(
      R"(</div><div class="grid flex-1 text-left text-sm leading-tight"><span class="truncate font-semibold">Acme Inc</span><span class="truncate text-xs">Enterprise</span></div>)");
  cx.chunk(kUpDown);
}

template <class W>
void nav_projects_menu(qovi_core::web::WebContext<W>& cx) {
  for (const Project& project : kProjects) {
    auto entry = [&project](auto& in_button) {
      in_button.chunk(project.icon);
      in_button.chunk("<span>");
      in_button.chunk(project.label);  // the page's own markup
      in_button.chunk("</span>");
    };
    using Button = qovi_ui::sidebar::SidebarMenuButton<decltype(entry)>;
    show(cx, qovi_ui::sidebar::SidebarMenuItem<Button>{.children = Button{.class_ = project.class_, .children = entry}});
  }
}

template <class W>
void user_footer(qovi_core::web::WebContext<W>& cx) {
  auto button_content = [](auto& in_button) {
    in_button.chunk(kUserBlock);
    in_button.chunk(kUpDown);
  };
  auto rows = [](auto& in_menu) {
    auto label = [](auto& in_label) {
      in_label.chunk(R"(<div class="flex items-center gap-2">)");
      in_label.chunk(kUserBlock);
      in_label.chunk("</div>");
    };
    show(in_menu, qovi_ui::dropdown_menu::DropdownMenuLabel<decltype(label)>{.children = label});
    for (const UserRow& row : kUserRows) {
      if (row.icon.empty()) {
        show(in_menu, qovi_ui::dropdown_menu::DropdownMenuSeparator{});
      } else {
        menu_item(in_menu, row.icon, row.text);
      }
    }
  };
  large_button_menu(cx, qovi_ui::dropdown_menu::DropdownMenuSide::Top, button_content, rows);
}

template <class W>
void sidebar_panel(qovi_core::web::WebContext<W>& cx) {
  auto switcher = [](auto& in_item) {
    auto rows = [](auto& in_menu) {
      show(in_menu, qovi_ui::dropdown_menu::DropdownMenuLabel<>{.children = "Teams"});
      show(in_menu, qovi_ui::dropdown_menu::DropdownMenuSeparator{});
      for (const std::string_view team : {"Acme Inc", "Acme Corp."}) menu_item(in_menu, kLogo, team);
    };
    large_button_menu(
        in_item, qovi_ui::dropdown_menu::DropdownMenuSide::Bottom,
        [](auto& in_button) { team_switcher_header(in_button); }, rows);
  };
  auto header = [&switcher](auto& in_header) { single_item_menu(in_header, switcher); };
  show(cx, qovi_ui::sidebar::SidebarHeader<decltype(header)>{.children = header});

  auto groups = [](auto& in_content) {
    menu_group(in_content, "Platform", [](auto& in_menu) {
      show(in_menu, collapsible_nav_item(kTerminal, "Playground", true, kPlaygroundItems));
      show(in_menu, collapsible_nav_item(kRobot, "Models", false, kModelsItems));
      show(in_menu, collapsible_nav_item(kBook, "Documentation", false, kDocumentationItems));
      show(in_menu, collapsible_nav_item(kSliders, "Settings", false, kSettingsItems));
    });
    menu_group(in_content, "Projects", [](auto& in_menu) { nav_projects_menu(in_menu); });
  };
  show(cx, qovi_ui::sidebar::SidebarContent<decltype(groups)>{.children = groups});

  auto footer = [](auto& in_footer) { single_item_menu(in_footer, [](auto& in_item) { user_footer(in_item); }); };
  show(cx, qovi_ui::sidebar::SidebarFooter<decltype(footer)>{.children = footer});
  show(cx, qovi_ui::sidebar::SidebarRail{});
}

template <class W>
void sidebar_inset_content(qovi_core::web::WebContext<W>& cx) {
  cx.chunk(
      R"(<header class="flex h-16 shrink-0 items-center gap-2 border-b border-border transition-[width,height] ease-linear group-has-[[data-collapsible=icon]]/sidebar-wrapper:h-12"><div class="flex items-center gap-2 px-4">)");
  show(cx, qovi_ui::sidebar::SidebarTrigger<>{});
  cx.chunk(
      R"(<div class="mx-1 h-4 w-px bg-border"></div><nav class="flex items-center gap-1 text-sm"><a href="#" class="text-muted-foreground hover:text-foreground transition-colors">Building Your Application</a><span class="text-muted-foreground">/</span><span class="font-medium text-foreground">Data Fetching</span></nav></div></header>)");
  cx.chunk(
      R"(<div class="flex flex-1 flex-col gap-4 p-4 pt-0"><div class="grid auto-rows-min gap-4 md:grid-cols-3 mt-4"><div class="aspect-video rounded-xl bg-muted/50"></div><div class="aspect-video rounded-xl bg-muted/50"></div><div class="aspect-video rounded-xl bg-muted/50"></div></div><div class="min-h-[100vh] flex-1 rounded-xl bg-muted/50 md:min-h-min"></div></div>)");
}

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  // No sections: the example card follows the lead directly.
  demo_frame::header(cx, "Sidebar", "A composable, themeable, collapsible sidebar component.");
  cx.chunk(
      R"(<div class="bg-card border border-border rounded-lg overflow-hidden" style="height: 600px; transform: translateZ(0);">)");
  auto frame = [](auto& in_provider) {
    auto panel = [](auto& in_sidebar) { sidebar_panel(in_sidebar); };
    show(in_provider, qovi_ui::sidebar::Sidebar<decltype(panel)>{.side = qovi_ui::sidebar::SidebarSide::Left,
                                                                 .variant = qovi_ui::sidebar::SidebarVariant::Sidebar,
                                                                 .collapsible = qovi_ui::sidebar::SidebarCollapsible::Icon,
                                                                 .class_ = "!h-full",
                                                                 .children = panel});
    auto inset = [](auto& in_inset) { sidebar_inset_content(in_inset); };
    show(in_provider, qovi_ui::sidebar::SidebarInset<decltype(inset)>{.class_ = "!min-h-0", .children = inset});
  };
  show(cx, qovi_ui::sidebar::SidebarProvider<decltype(frame)>{.state = "expanded",
                                                              .class_ = "h-full min-h-0",
                                                              .children = frame});
  cx.chunk("</div></div>");
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Sidebar", "sidebar", SectionKind::Components}, [](auto& cx) { content(cx); });
}

#define QOVI_CATALOG_SIDEBAR_INSTANTIATE(W) \
  template void content(qovi_core::web::WebContext<W>&); \
  template void sidebar_panel(qovi_core::web::WebContext<W>&); \
  template void team_switcher_header(qovi_core::web::WebContext<W>&); \
  template void nav_projects_menu(qovi_core::web::WebContext<W>&); \
  template void user_footer(qovi_core::web::WebContext<W>&); \
  template void sidebar_inset_content(qovi_core::web::WebContext<W>&); \
  template qovi_core::RenderResult NavItemParts::render(qovi_core::web::WebContext<W>&) const;
QOVI_CATALOG_SIDEBAR_INSTANTIATE(qovi_core::shared::ByteBuf)
QOVI_CATALOG_SIDEBAR_INSTANTIATE(qovi_core::shared::PageWriter)
#undef QOVI_CATALOG_SIDEBAR_INSTANTIATE

}  // namespace qovi_catalog::pages::sidebar_page
