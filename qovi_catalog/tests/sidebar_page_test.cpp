// The Sidebar page: the projects entries byte for byte, the user menu, the collapsible
// navigation items (escaped titles) and the page body around the application frame (the
// sidebar's application sample). The expected markup is the components' own output.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/sidebar_page.hpp"
#include "qovi_ui/src/components/sidebar/sidebar_samples.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "qovi_ui/src/components/dropdown_menu/dropdown_menu.hpp"
#include "qovi_ui/src/components/samples.hpp"
#include "qovi_ui/src/components/sidebar/sidebar.hpp"

namespace sidebar_page_test {

namespace sp = qovi_catalog::pages::sidebar_page;
namespace app = qovi_ui::samples::sidebar::app_frame;
using namespace qovi_catalog_test::page_test;

namespace dm = qovi_ui::dropdown_menu;
namespace sb = qovi_ui::sidebar;
using qovi_ui::samples::Markup;

// A container's start tag, as the component writes it.
template <class T>
std::string open_tag(const T& container) {
  // Writes just the start tag, leaving out children and end tag, so the tests can put the expected
  // first child directly behind it.
  return html([&container](auto& cx) { container.open_tag(cx); });
}
// The start tag of an element written with no children, closed by `end`.
std::string opening(const std::string& empty, std::string_view end = "</div>") {
  // The cut goes by length and compares nothing, so end must be the tag the element really closes
  // with: 6 characters for </div>, 7 for </span>, 9 for </button>. The element must also be
  // rendered without children, or they would stay in the result.
  return empty.substr(0, empty.size() - end.size());
}
// A closed dropdown's root and its trigger's box (the full width), up to the trigger's button.
std::string dropdown_start(dm::DropdownMenuSide side) {
  // The root closes with the default </div>, but the trigger's box is a span and needs its own end
  // tag named. Both elements are left open, so the button's markup can follow at once.
  return opening(html(dm::DropdownMenu<>{.side = side, .align = dm::DropdownMenuAlign::Start})) +
         opening(html(dm::DropdownMenuTrigger<>{.class_ = "w-full"}), "</span>");
}

std::string icon(std::string_view shapes) {
  // The shapes go in unescaped because they are SVG elements. The attribute order is part of the
  // comparison, and there is no class here, unlike the menu's arrow icon further down.
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">)" +
         std::string(shapes) + "</svg>";
}

std::string project(std::string_view shapes, std::string_view label, std::optional<std::string_view> class_ = {}) {
  // The label is inserted as finished HTML, so callers must write entities themselves, as in
  // "Sales &amp; Marketing".
  const std::string face = icon(shapes) + "<span>" + std::string(label) + "</span>";
  using Button = sb::SidebarMenuButton<Markup>;
  // With class_ left out the optional is empty and the button gets no class from the page; of the
  // four entries, just More passes one.
  return html(sb::SidebarMenuItem<Button>{.children = Button{.class_ = class_, .children = Markup{face}}});
}

TEST(SidebarProjectsMenu, WritesFourEntriesExactly) {
  const std::string expected =
      project(R"(<line x1="22" x2="2" y1="6" y2="6"/><line x1="22" x2="2" y1="18" y2="18"/><line x1="6" x2="6" y1="2" y2="22"/><line x1="18" x2="18" y1="2" y2="22"/>)",
              "Design Engineering") +
      project(R"(<path d="M21.21 15.89A10 10 0 1 1 8 2.83"/><path d="M22 12A10 10 0 0 0 12 2v10z"/>)",
              "Sales &amp; Marketing") +
      project(R"(<polygon points="3 6 9 3 15 6 21 3 21 18 15 21 9 18 3 21"/><line x1="9" x2="9" y1="3" y2="18"/><line x1="15" x2="15" y1="6" y2="21"/>)",
              "Travel") +
      project(R"(<circle cx="12" cy="12" r="1"/><circle cx="19" cy="12" r="1"/><circle cx="5" cy="12" r="1"/>)", "More",
              "text-sidebar-foreground/70");
  // An equality check on the four joined entries, so an extra entry, a changed path or a different
  // order fails it.
  EXPECT_EQ(qovi_test::html([](auto& cx) { return app::projects_menu(cx); }), expected);
}

TEST(SidebarUserMenu, OpensUpwardsWithThreeSeparatorsAndFiveItems) {
  const std::string menu = qovi_test::html([](auto& cx) { return app::user_menu(cx); });
  // The start tag of the large button, with the classes that keep it highlighted while the menu is
  // open. The end tag is cut off because the user block follows inside.
  const std::string large_button =
      opening(html(sb::SidebarMenuButton<>{
                  .size = sb::SidebarMenuButtonSize::Lg,
                  .class_ = "data-[state=open]:bg-sidebar-accent data-[state=open]:text-sidebar-accent-foreground"}),
              "</button>");
  // The Top side makes the menu open upwards. Since this is a prefix check, nothing may come
  // before the dropdown's root.
  EXPECT_THAT(menu, StartsWith(dropdown_start(dm::DropdownMenuSide::Top) + large_button +
                               R"(<div class="flex aspect-square size-8)"));
  // Covers the seam between the two halves of the dropdown: the arrow icon ends the button,
  // </button></span> closes the trigger, and the content with its label must start right after.
  EXPECT_THAT(menu,
              HasSubstr(
                  R"(</div><svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" class="ml-auto"><path d="m7 15 5 5 5-5"/><path d="m7 9 5-5 5 5"/></svg></button></span>)" +
                  opening(html(dm::DropdownMenuContent<>{
                      .class_ = "w-[--radix-dropdown-menu-trigger-width] min-w-56 rounded-lg"})) +
                  opening(html(dm::DropdownMenuLabel<>{})) +
                  R"(<div class="flex items-center gap-2"><div class="flex aspect-square size-8)"));
  // Counts complete separator elements as the component writes them, so one with an added class
  // would not be included.
  EXPECT_EQ(count(menu, html(dm::DropdownMenuSeparator{})), 3u);
  EXPECT_EQ(count(menu, "data-dropdown-item="), 5u);
  EXPECT_EQ(count(menu, "data-disabled"), 0u);
  constexpr std::string_view kSeparator = "<div data-dropdown-separator";
  // The alternation collects separators and item labels into one list in document order, which
  // shows the grouping: Upgrade to Pro, then the three account entries, then Log out, each group
  // led by a separator. Three separators and five items give eight matches.
  EXPECT_THAT(qovi_catalog_test::all_matches(menu, R"re((<div data-dropdown-separator|<span class="ml-2">[^<]*))re"),
              ElementsAre(kSeparator, R"(<span class="ml-2">Upgrade to Pro)", kSeparator,
                          R"(<span class="ml-2">Account)", R"(<span class="ml-2">Billing)",
                          R"(<span class="ml-2">Notifications)", kSeparator, R"(<span class="ml-2">Log out)"));
  // The user block twice: in the button, and in the label's row.
  EXPECT_EQ(count(menu, R"(<span class="truncate font-semibold">pelrix</span>)"), 2u);
  EXPECT_EQ(count(menu, R"(text-xs font-medium">PX</div>)"), 2u);
  // After the last label's span the item, the content and the root close, so nothing follows Log
  // out in the menu.
  EXPECT_THAT(menu, EndsWith("</span></div></div></div>"));
}

TEST(SidebarNavItem, EscapesTitlesButCopiesTheIcon) {
  // Both sub-item titles contain characters that HTML text has to escape.
  constexpr std::array<std::string_view, 2> subs{"A & B", "<i>"};
  const std::string item = qovi_test::html(app::nav_item("<svg></svg>", "Fish & <Chips>", false, subs));
  // The icon argument comes out unchanged while the title is escaped: "Fish & <Chips>" becomes
  // "Fish &amp; &lt;Chips&gt;". The second <svg after the title is the item's own arrow.
  EXPECT_THAT(item, StartsWith(open_tag(sb::SidebarMenuItem<>{.collapsible = true}) +
                               open_tag(sb::SidebarMenuButton<>{.collapsible_trigger = true}) +
                               "<svg></svg><span>Fish &amp; &lt;Chips&gt;</span><svg "));
  // A closed item still writes its sub-items; the data-[state=closed]:hidden class hides them, so
  // they are not missing from the markup.
  EXPECT_THAT(
      item,
      HasSubstr(
          R"(</button><div data-collapsible-content data-state="closed" class="overflow-hidden data-[state=closed]:hidden"><ul data-slot="sidebar-menu-sub")"));
  // The </a></li> ending limits the captures to sub-items. The item's own title is followed by an
  // icon and so is left out.
  EXPECT_THAT(qovi_catalog_test::all_matches(item, R"re(<span>([^<]*)</span></a></li>)re"),
              ElementsAre("A &amp; B", "&lt;i&gt;"));
  EXPECT_THAT(item, EndsWith("</ul></div></li>"));
}

TEST(SidebarPanel, OnlyPlaygroundIsOpenAndSubMenusHaveTheirItems) {
  const std::string panel = qovi_test::html([](auto& cx) { return app::panel(cx); });
  EXPECT_THAT(qovi_catalog_test::all_matches(panel, R"re(data-collapsible-root="" data-state="([a-z]+)")re"),
              ElementsAre("open", "closed", "closed", "closed"));
  // The same four states as on the roots, in the same order: an item and its content have to
  // agree, or the arrow and the list would show different things.
  EXPECT_THAT(qovi_catalog_test::all_matches(panel, R"re(<div data-collapsible-content data-state="([a-z]+)")re"),
              ElementsAre("open", "closed", "closed", "closed"));
  std::vector<std::size_t> sub_counts;
  // The lazy match stops at the first </ul>, which gives one capture for each sub-menu. A greedy
  // one would run on to the last </ul> in the panel.
  for (const std::string& sub :
       qovi_catalog_test::all_matches(panel, R"re(<ul data-slot="sidebar-menu-sub"[^>]*>(.*?)</ul>)re"))
    sub_counts.push_back(count(sub, R"(<a data-slot="sidebar-menu-sub-button" data-active="false" href="#")"));
  // The links are counted within each sub-menu, not over the panel, so moving one from Settings to
  // Models would fail although the sum stays 14.
  EXPECT_THAT(sub_counts, ElementsAre(3u, 3u, 4u, 4u));
  // Requires an icon with the open-state class right after the text. Project entries have their
  // icon before the text and are therefore not captured.
  EXPECT_THAT(qovi_catalog_test::all_matches(panel, R"re(<span>([A-Za-z ]+)</span><svg [^>]*group-data-\[state=open\])re"),
              ElementsAre("Playground", "Models", "Documentation", "Settings"));
  EXPECT_EQ(count(panel, "data-collapsible-trigger"), 4u);
  // The switcher: opens downwards, holds the label, one separator and two teams.
  EXPECT_THAT(panel,
              StartsWith(
                  open_tag(sb::SidebarHeader<>{}) + open_tag(sb::SidebarMenu<>{}) + open_tag(sb::SidebarMenuItem<>{}) +
                  dropdown_start(dm::DropdownMenuSide::Bottom) +
                  R"(<button type="button" data-slot="sidebar-menu-button" data-active="false" data-size="lg" class=")"));
  // Label, separator and first team must adjoin, with nothing in between.
  EXPECT_THAT(panel, HasSubstr(html(dm::DropdownMenuLabel<>{.children = "Teams"}) + html(dm::DropdownMenuSeparator{}) +
                               R"(<div data-dropdown-item="")"));
  EXPECT_THAT(panel, HasSubstr(R"(<span class="ml-2">Acme Inc</span></div><div data-dropdown-item="")"));
  EXPECT_THAT(panel, HasSubstr(R"(<span class="ml-2">Acme Corp.</span></div></div></div></li></ul></div>)"));
  // The user menu in the footer is the one dropdown that opens upwards; the team switcher opens to
  // the bottom.
  EXPECT_EQ(count(panel, R"(data-side="top")"), 1u);
  EXPECT_EQ(count(panel, open_tag(sb::SidebarGroup<>{})), 2u);
  EXPECT_THAT(qovi_catalog_test::all_matches(panel,
                                             R"re(<div data-slot="sidebar-group-label" class="[^"]*">([A-Za-z]+)</div>)re"),
              ElementsAre("Platform", "Projects"));
  // Puts the projects menu's own rendering into the expected text, so its details stay covered by
  // the first test and this one just checks its place: under the Projects label and right before
  // the footer.
  EXPECT_THAT(panel, HasSubstr(">Projects</div>" + open_tag(sb::SidebarMenu<>{}) +
                               qovi_test::html([](auto& cx) { return app::projects_menu(cx); }) + "</ul></div></div>" +
                               open_tag(sb::SidebarFooter<>{})));
  // The rail has to come last, after the footer has closed.
  EXPECT_THAT(panel, EndsWith("</li></ul></div>" + html(sb::SidebarRail{})));
}

TEST(SidebarPage, FrameWithoutSections) {
  const std::string body = qovi_test::html([](auto& cx) { sp::content(cx); });
  // Unlike the demo pages built from sections, this body has just a title, a description and one
  // framed application.
  EXPECT_EQ(count(body, "<section"), 0u);
  EXPECT_EQ(count(body, "<h2"), 0u);
  // A CSS transform on the frame makes it the containing block for fixed-position descendants, so
  // such parts of the sidebar stay within the 600px box instead of attaching to the window. The
  // style is therefore part of the exact prefix.
  EXPECT_THAT(body,
              StartsWith(
                  R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Sidebar</h1><p class="text-lg text-muted-foreground mb-8">A composable, themeable, collapsible sidebar component.</p><div class="bg-card border border-border rounded-lg overflow-hidden" style="height: 600px; transform: translateZ(0);">)" +
                  open_tag(sb::SidebarProvider<>{.state = "expanded", .class_ = "h-full min-h-0"}) +
                  open_tag(sb::Sidebar<>{.side = sb::SidebarSide::Left,
                                         .variant = sb::SidebarVariant::Sidebar,
                                         .collapsible = sb::SidebarCollapsible::Icon,
                                         .class_ = "!h-full"})));
  // The panel ends with the rail's button, so this fixes the step from the sidebar to the main
  // area, which must begin with its header.
  EXPECT_THAT(body, HasSubstr(R"(sm:flex"></button></div></div>)" + open_tag(sb::SidebarInset<>{.class_ = "!min-h-0"}) +
                              "<header "));
  EXPECT_THAT(body, HasSubstr(R"(<div class="flex items-center gap-2 px-4">)" + html(sb::SidebarTrigger<>{}) +
                              R"(<div class="mx-1 h-4 w-px bg-border"></div>)"));
  EXPECT_THAT(
      body,
      EndsWith(
          R"(<div class="min-h-[100vh] flex-1 rounded-xl bg-muted/50 md:min-h-min"></div></div></main></div></div></div>)"));
  EXPECT_EQ(count(body, R"(<div class="aspect-video rounded-xl bg-muted/50"></div>)"), 3u);
  EXPECT_EQ(count(body, "data-sidebar-trigger"), 1u);
}

TEST(SidebarPage, GenericChecks) { qovi_catalog_test::expect_generic_page_checks("sidebar", &sp::render); }

}  // namespace sidebar_page_test
