// The Sidebar page: the projects entries byte for byte, the user menu, the collapsible
// navigation items (escaped titles) and the page body around the application frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/sidebar_page.hpp"
#include "qovi_ui/src/components/sidebar/sidebar_samples.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace sidebar_page_test {

namespace sp = qovi_catalog::pages::sidebar_page;
namespace app = qovi_ui::samples::sidebar::app_frame;
using namespace qovi_catalog_test::page_test;

constexpr std::string_view kButtonBase =
    "peer/menu-button flex w-full items-center gap-2 overflow-hidden rounded-md p-2 text-left text-sm outline-hidden ring-sidebar-ring transition-[width,height,padding] hover:bg-sidebar-accent hover:text-sidebar-accent-foreground focus-visible:ring-2 active:bg-sidebar-accent active:text-sidebar-accent-foreground disabled:pointer-events-none disabled:opacity-50 group-has-[[data-slot=sidebar-menu-action]]/menu-item:pr-8 aria-disabled:pointer-events-none aria-disabled:opacity-50 data-[active=true]:bg-sidebar-accent data-[active=true]:font-medium data-[active=true]:text-sidebar-accent-foreground data-[state=open]:hover:bg-sidebar-accent data-[state=open]:hover:text-sidebar-accent-foreground group-data-[collapsible=icon]:size-8! group-data-[collapsible=icon]:p-2! [&>span:last-child]:truncate [&>svg]:size-4 [&>svg]:shrink-0";

std::string icon(std::string_view shapes) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">)" +
         std::string(shapes) + "</svg>";
}

std::string project(std::string_view shapes, std::string_view label, std::string_view class_tail) {
  return R"(<li data-slot="sidebar-menu-item" class="group/menu-item relative"><button type="button" data-slot="sidebar-menu-button" data-active="false" data-size="default" class=")" +
         std::string(kButtonBase) + std::string(class_tail) + R"(">)" + icon(shapes) + "<span>" + std::string(label) +
         "</span></button></li>";
}

TEST(SidebarProjectsMenu, WritesFourEntriesExactly) {
  const std::string expected =
      project(R"(<line x1="22" x2="2" y1="6" y2="6"/><line x1="22" x2="2" y1="18" y2="18"/><line x1="6" x2="6" y1="2" y2="22"/><line x1="18" x2="18" y1="2" y2="22"/>)",
              "Design Engineering", "  ") +
      project(R"(<path d="M21.21 15.89A10 10 0 1 1 8 2.83"/><path d="M22 12A10 10 0 0 0 12 2v10z"/>)",
              "Sales &amp; Marketing", "  ") +
      project(R"(<polygon points="3 6 9 3 15 6 21 3 21 18 15 21 9 18 3 21"/><line x1="9" x2="9" y1="3" y2="18"/><line x1="15" x2="15" y1="6" y2="21"/>)",
              "Travel", "  ") +
      project(R"(<circle cx="12" cy="12" r="1"/><circle cx="19" cy="12" r="1"/><circle cx="5" cy="12" r="1"/>)", "More",
              "   text-sidebar-foreground/70");
  EXPECT_EQ(qovi_test::html([](auto& cx) { return app::projects_menu(cx); }), expected);
}

TEST(SidebarUserMenu, OpensUpwardsWithThreeSeparatorsAndFiveItems) {
  const std::string menu = qovi_test::html([](auto& cx) { return app::user_menu(cx); });
  EXPECT_THAT(
      menu,
      StartsWith(
          R"(<div data-dropdown-root="" data-state="closed" data-side="top" data-align="start" style="position: relative; display: inline-block;"><span data-dropdown-trigger="" aria-haspopup="menu" aria-expanded="false" class="w-full"><button type="button" data-slot="sidebar-menu-button" data-active="false" data-size="lg" class=")" +
          std::string(kButtonBase) +
          R"( h-12 text-sm group-data-[collapsible=icon]:p-0!  data-[state=open]:bg-sidebar-accent data-[state=open]:text-sidebar-accent-foreground"><div class="flex aspect-square size-8)"));
  EXPECT_THAT(
      menu,
      HasSubstr(
          R"(</div><svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" class="ml-auto"><path d="m7 15 5 5 5-5"/><path d="m7 9 5-5 5 5"/></svg></button></span><div data-dropdown-content="" data-state="closed" role="menu" tabindex="-1" class="z-50 min-w-[8rem] overflow-visible rounded-md border border-border bg-popover text-popover-foreground shadow-md p-1 data-[state=open]:animate-in data-[state=closed]:animate-out data-[state=closed]:fade-out-0 data-[state=open]:fade-in-0 data-[state=closed]:zoom-out-95 data-[state=open]:zoom-in-95 data-[side=bottom]:slide-in-from-top-2 data-[side=left]:slide-in-from-right-2 data-[side=right]:slide-in-from-left-2 data-[side=top]:slide-in-from-bottom-2 w-[--radix-dropdown-menu-trigger-width] min-w-56 rounded-lg" style="display: none;"><div data-dropdown-label="" class="px-2 py-1.5 text-sm font-semibold"><div class="flex items-center gap-2"><div class="flex aspect-square size-8)"));
  EXPECT_EQ(count(menu, R"(<div data-dropdown-separator="" role="separator" class="-mx-1 my-1 h-px bg-muted"></div>)"),
            3u);
  EXPECT_EQ(count(menu, "data-dropdown-item="), 5u);
  EXPECT_EQ(count(menu, "data-disabled"), 0u);
  constexpr std::string_view kSeparator = "<div data-dropdown-separator";
  EXPECT_THAT(qovi_catalog_test::all_matches(menu, R"re((<div data-dropdown-separator|<span class="ml-2">[^<]*))re"),
              ElementsAre(kSeparator, R"(<span class="ml-2">Upgrade to Pro)", kSeparator,
                          R"(<span class="ml-2">Account)", R"(<span class="ml-2">Billing)",
                          R"(<span class="ml-2">Notifications)", kSeparator, R"(<span class="ml-2">Log out)"));
  // The user block twice: in the button, and in the label's row.
  EXPECT_EQ(count(menu, R"(<span class="truncate font-semibold">pelrix</span>)"), 2u);
  EXPECT_EQ(count(menu, R"(text-xs font-medium">PX</div>)"), 2u);
  EXPECT_THAT(menu, EndsWith("</span></div></div></div>"));
}

TEST(SidebarNavItem, EscapesTitlesButCopiesTheIcon) {
  constexpr std::array<std::string_view, 2> subs{"A & B", "<i>"};
  const std::string item = qovi_test::html(app::nav_item("<svg></svg>", "Fish & <Chips>", false, subs));
  EXPECT_THAT(item,
              StartsWith(
                  R"(<li data-slot="sidebar-menu-item" data-collapsible-root="" data-state="closed" class="group/menu-item relative group/collapsible"><button type="button" data-slot="sidebar-menu-button" data-collapsible-trigger="" data-active="false" data-size="default" class=")" +
                  std::string(kButtonBase) + R"(  "><svg></svg><span>Fish &amp; &lt;Chips&gt;</span><svg )"));
  EXPECT_THAT(
      item,
      HasSubstr(
          R"(</button><div data-collapsible-content data-state="closed" class="overflow-hidden data-[state=closed]:hidden"><ul data-slot="sidebar-menu-sub")"));
  EXPECT_THAT(qovi_catalog_test::all_matches(item, R"re(<span>([^<]*)</span></a></li>)re"),
              ElementsAre("A &amp; B", "&lt;i&gt;"));
  EXPECT_THAT(item, EndsWith("</ul></div></li>"));
}

TEST(SidebarPanel, OnlyPlaygroundIsOpenAndSubMenusHaveTheirItems) {
  const std::string panel = qovi_test::html([](auto& cx) { return app::panel(cx); });
  EXPECT_THAT(qovi_catalog_test::all_matches(panel, R"re(data-collapsible-root="" data-state="([a-z]+)")re"),
              ElementsAre("open", "closed", "closed", "closed"));
  EXPECT_THAT(qovi_catalog_test::all_matches(panel, R"re(<div data-collapsible-content data-state="([a-z]+)")re"),
              ElementsAre("open", "closed", "closed", "closed"));
  std::vector<std::size_t> sub_counts;
  for (const std::string& sub :
       qovi_catalog_test::all_matches(panel, R"re(<ul data-slot="sidebar-menu-sub"[^>]*>(.*?)</ul>)re"))
    sub_counts.push_back(count(sub, R"(<a data-slot="sidebar-menu-sub-button" data-active="false" href="#")"));
  EXPECT_THAT(sub_counts, ElementsAre(3u, 3u, 4u, 4u));
  EXPECT_THAT(qovi_catalog_test::all_matches(panel, R"re(<span>([A-Za-z ]+)</span><svg [^>]*group-data-\[state=open\])re"),
              ElementsAre("Playground", "Models", "Documentation", "Settings"));
  EXPECT_EQ(count(panel, "data-collapsible-trigger"), 4u);
  // The switcher: opens downwards, holds the label, one separator and two teams.
  EXPECT_THAT(
      panel,
      StartsWith(
          R"(<div data-slot="sidebar-header" class="flex flex-col gap-2 p-2"><ul data-slot="sidebar-menu" class="flex w-full min-w-0 flex-col gap-1"><li data-slot="sidebar-menu-item" class="group/menu-item relative"><div data-dropdown-root="" data-state="closed" data-side="bottom" data-align="start" style="position: relative; display: inline-block;"><span data-dropdown-trigger="" aria-haspopup="menu" aria-expanded="false" class="w-full"><button type="button" data-slot="sidebar-menu-button" data-active="false" data-size="lg" class=")"));
  EXPECT_THAT(
      panel,
      HasSubstr(
          R"(<div data-dropdown-label="" class="px-2 py-1.5 text-sm font-semibold">Teams</div><div data-dropdown-separator="" role="separator" class="-mx-1 my-1 h-px bg-muted"></div><div data-dropdown-item="")"));
  EXPECT_THAT(panel, HasSubstr(R"(<span class="ml-2">Acme Inc</span></div><div data-dropdown-item="")"));
  EXPECT_THAT(panel, HasSubstr(R"(<span class="ml-2">Acme Corp.</span></div></div></div></li></ul></div>)"));
  EXPECT_EQ(count(panel, R"(data-side="top")"), 1u);
  EXPECT_EQ(count(panel, R"(<div data-slot="sidebar-group" class="relative flex w-full min-w-0 flex-col p-2">)"), 2u);
  EXPECT_THAT(qovi_catalog_test::all_matches(panel,
                                             R"re(<div data-slot="sidebar-group-label" class="[^"]*">([A-Za-z]+)</div>)re"),
              ElementsAre("Platform", "Projects"));
  EXPECT_THAT(panel,
              HasSubstr(R"(>Projects</div><ul data-slot="sidebar-menu" class="flex w-full min-w-0 flex-col gap-1">)" +
                        qovi_test::html([](auto& cx) { return app::projects_menu(cx); }) + "</ul></div></div>" +
                        R"(<div data-slot="sidebar-footer" class="flex flex-col gap-2 p-2">)"));
  EXPECT_THAT(
      panel,
      EndsWith(
          R"(</li></ul></div><button type="button" data-slot="sidebar-rail" data-sidebar-rail="" aria-label="Toggle Sidebar" tabindex="-1" class="absolute inset-y-0 z-20 hidden w-4 -translate-x-1/2 transition-all ease-linear after:absolute after:inset-y-0 after:left-1/2 after:w-[2px] hover:after:bg-sidebar-border group-data-[side=left]:-right-4 group-data-[side=right]:left-0 in-data-[side=left]:cursor-w-resize in-data-[side=right]:cursor-e-resize [[data-side=left][data-state=collapsed]_&]:cursor-e-resize [[data-side=right][data-state=collapsed]_&]:cursor-w-resize group-data-[collapsible=offcanvas]:translate-x-0 group-data-[collapsible=offcanvas]:after:left-full hover:group-data-[collapsible=offcanvas]:bg-sidebar [[data-side=left][data-collapsible=offcanvas]_&]:-right-2 [[data-side=right][data-collapsible=offcanvas]_&]:-left-2 sm:flex"></button>)"));
}

TEST(SidebarPage, FrameWithoutSections) {
  const std::string body = qovi_test::html([](auto& cx) { sp::content(cx); });
  EXPECT_EQ(count(body, "<section"), 0u);
  EXPECT_EQ(count(body, "<h2"), 0u);
  EXPECT_THAT(
      body,
      StartsWith(
          R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Sidebar</h1><p class="text-lg text-muted-foreground mb-8">A composable, themeable, collapsible sidebar component.</p><div class="bg-card border border-border rounded-lg overflow-hidden" style="height: 600px; transform: translateZ(0);"><div data-sidebar-provider="" data-state="expanded" style="--sidebar-width: 16rem; --sidebar-width-icon: 3rem;" class="group/sidebar-wrapper flex min-h-svh w-full has-[[data-variant=inset]]:bg-sidebar h-full min-h-0"><div data-slot="sidebar-gap" data-state="expanded" class=")"));
  EXPECT_THAT(
      body,
      HasSubstr(
          R"( data-[collapsible=icon]:w-(--sidebar-width-icon) data-[collapsible=icon]:overflow-hidden !h-full"><div data-sidebar="sidebar" class=")"));
  EXPECT_THAT(
      body,
      HasSubstr(
          R"(sm:flex"></button></div></div><main data-slot="sidebar-inset" class="relative flex min-h-svh flex-1 flex-col bg-background peer-data-[variant=inset]:min-h-[calc(100svh-var(--spacing)*4)] md:peer-data-[variant=inset]:m-2 md:peer-data-[state=collapsed]:peer-data-[variant=inset]:ml-2 md:peer-data-[variant=inset]:ml-0 md:peer-data-[variant=inset]:rounded-xl md:peer-data-[variant=inset]:shadow-sm !min-h-0"><header )"));
  EXPECT_THAT(
      body,
      HasSubstr(
          R"(<div class="flex items-center gap-2 px-4"><button type="button" data-slot="sidebar-trigger" data-sidebar-trigger="" class="inline-flex items-center justify-center gap-2 whitespace-nowrap rounded-md text-sm font-medium transition-colors hover:bg-accent hover:text-accent-foreground focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring disabled:pointer-events-none disabled:opacity-50 h-7 w-7"><svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><rect width="18" height="18" x="3" y="3" rx="2"/><path d="M9 3v18"/></svg><span class="sr-only">Toggle Sidebar</span></button><div class="mx-1 h-4 w-px bg-border"></div>)"));
  EXPECT_THAT(
      body,
      EndsWith(
          R"(<div class="min-h-[100vh] flex-1 rounded-xl bg-muted/50 md:min-h-min"></div></div></main></div></div></div>)"));
  EXPECT_EQ(count(body, R"(<div class="aspect-video rounded-xl bg-muted/50"></div>)"), 3u);
  EXPECT_EQ(count(body, "data-sidebar-trigger"), 1u);
}

TEST(SidebarPage, GenericChecks) { qovi_catalog_test::expect_generic_page_checks("sidebar", &sp::render); }

}  // namespace sidebar_page_test
